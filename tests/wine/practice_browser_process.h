// The practice browser window program run as a separate process for tests
// under Wine: started with its move log and truth files in a fresh folder,
// found by its window, read back through those files, clicked with mouse
// messages on its page, and closed with its holder. Windows build only.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace practice_process {

// A card as the truth file gives it: rank and suit letters and the centre
// of the reader's rank box, in page coordinates.
struct TruthCard {
  char rank = '.';
  char suit = '.';
  POINT at{-1, -1};
};

// A shown element: the template its detector finds and its centre (page).
struct TruthElement {
  int template_id = 0;
  POINT centre{0, 0};
};

// The truth file of one frame.
struct Truth {
  int frame = -1;
  int zoom = 0;
  int render_width = 0;  // the page child's client size
  int render_height = 0;
  POINT page{0, 0};  // page pixel (0, 0) in game-window coordinates
  int screen = 0;
  int deal = -1;
  bool dealt = false;
  int moves = 0;
  POINT origin{0, 0};  // the game origin the location step finds (page)
  int marker = 0;
  std::string flags;
  std::map<int, TruthElement> elements;  // the shown ones
  std::vector<TruthCard> waste;          // the playable card first
  std::vector<TruthCard> foundations[4];
  std::vector<TruthCard> columns[7];  // base card first
  bool dragging = false;

  POINT ToWindow(POINT page_point) const {
    return POINT{page_point.x + page.x, page_point.y + page.y};
  }
};

// False when the text is not a whole truth file (it ends with "end").
bool ParseTruth(const std::string& text, Truth* out);

class PracticeBrowser {
 public:
  // Starts practice_browser.exe with these options (--log and --truth are
  // added) and waits for its window and its first truth. ok() tells.
  explicit PracticeBrowser(const std::vector<std::string>& options);
  // Closes the window, or ends the process when it does not close.
  ~PracticeBrowser();
  PracticeBrowser(const PracticeBrowser&) = delete;
  PracticeBrowser& operator=(const PracticeBrowser&) = delete;

  bool ok() const { return window_ != nullptr && page_ != nullptr; }
  // Why not, when not.
  const std::string& error() const { return error_; }
  // The top-level window and the page child.
  HWND window() const { return window_; }
  HWND page() const { return page_; }

  // The truth as it stands now; frame -1 while it cannot be read. The frame
  // number tells rewrites apart.
  Truth ReadTruth() const;
  // Waits, dispatching this thread's messages, for a truth newer than frame
  // `after`, up to a second; the truth read last.
  Truth WaitForTruth(int after) const;
  // Asks for the truth to be written again, and waits for it.
  Truth FreshTruth() const;
  // A click at a game-window point: press and release posted to the page
  // child. Waits until the truth was rewritten (or a second has passed) and
  // settles, and the page has been painted.
  Truth ClickAt(POINT window_point) const;

  // Waits until the log has more than `log_lines` lines, up to limit_ms,
  // then until the window has handled what came before (its truth is then
  // written) and painted it. True when the log grew.
  bool WaitForLog(size_t log_lines, DWORD limit_ms);
  // Lets the window finish the message it handles and paint what it shows,
  // so that a capture sees the current frame.
  void Settle() const;
  // Every line of the move log so far.
  std::vector<std::string> LogLines() const;

 private:
  std::string folder_;
  std::string log_path_;
  std::string truth_path_;
  std::string error_;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  HWND page_ = nullptr;
};

}  // namespace practice_process
