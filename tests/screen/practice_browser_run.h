// The practice browser window run as its own process for tests under Wine:
// started with options, found by its title, read back through its truth
// file, clicked with mouse messages on its page, and closed with its
// holder. Windows build only.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace practice_run {

// What the truth file says of the frame shown.
struct Truth {
  int frame = -1;
  int zoom = 0;
  int render_width = 0;
  int render_height = 0;
  POINT page{0, 0};  // page pixel (0, 0) in game-window coordinates
  int screen = 0;
  int deal = 0;
  bool dealt = false;
  POINT origin{0, 0};  // page coordinates
  int marker = 0;
  std::string flags;
  bool shows[19] = {};
  int template_id[19] = {};
  POINT centre[19] = {};  // page coordinates
  // In game-window coordinates.
  POINT WindowOrigin() const { return POINT{origin.x + page.x, origin.y + page.y}; }
};

class PracticeBrowser {
 public:
  // Starts the program with these options (besides --title and --truth,
  // which it sets) and waits for its window. ok() tells whether it came.
  explicit PracticeBrowser(const std::vector<std::string>& options);
  ~PracticeBrowser();
  PracticeBrowser(const PracticeBrowser&) = delete;
  PracticeBrowser& operator=(const PracticeBrowser&) = delete;

  bool ok() const { return top_ != nullptr && page_ != nullptr; }
  // Why not, when not.
  const std::string& error() const { return error_; }
  HWND top() const { return top_; }
  HWND page() const { return page_; }

  // The truth as it stands; the frame number tells rewrites apart.
  Truth ReadTruth() const;
  // A click at a game-window point: press and release on the page child.
  // Waits until the truth was rewritten (or a second has passed) and the
  // page has been painted.
  Truth ClickAt(POINT window_point);
  // Waits for a truth newer than frame `after`.
  Truth WaitForTruth(int after) const;
  // Asks for the truth to be written again, and waits for it.
  Truth FreshTruth();

 private:
  PROCESS_INFORMATION process_{};
  HWND top_ = nullptr;
  HWND page_ = nullptr;
  std::string truth_path_;
  std::string error_;
};

// Z:-prefixed Windows form of a path of the build machine.
std::string WindowsPath(const std::string& unix_path);

}  // namespace practice_run
