// The practice browser window (Windows build): a top-level window shaped
// like a browser's, with a strip of browser furniture of a fixed height
// above a child window in which the page is painted. The page is the
// practice board; mouse messages on the child drive it in page coordinates.
//
// Keys, taken in the message loop before they are dispatched, as a browser
// takes its accelerators while it is in front, whichever of its windows has
// the focus, or none (the keys then come to the top-level window as system
// keys):
//   Ctrl+0  zoom 100 %, the only way out of the start zoom
//   F5      reload: the deal on the board is lost and the flow starts again
//           at an undealt deck (PracticeBoard::Reload)
// While zoomed the page is drawn scaled from the render area's top left
// corner and mouse input maps through the zoom, so the board still plays.
//
// Messages to the top-level window:
//   WM_APP + 1   write the truth file now (even if the frame is unchanged)
#pragma once

#include <windows.h>

#include <string>

#include "practice/browser/browser_options.h"
#include "practice/practice_board.h"
#include "screen/image/picture.h"

namespace practice {

// The browser furniture above the page: a tab strip and a toolbar.
constexpr int kTabStripHeight = 34;
constexpr int kToolbarHeight = 76;

constexpr UINT kWriteTruthMessage = WM_APP + 1;

class BrowserWindow {
 public:
  explicit BrowserWindow(const BrowserOptions& options);
  ~BrowserWindow();
  BrowserWindow(const BrowserWindow&) = delete;
  BrowserWindow& operator=(const BrowserWindow&) = delete;

  // Registers the classes and shows the window; false with a message.
  bool Create(HINSTANCE instance, std::string* error);
  HWND top() const { return top_; }
  // The message loop's look at a message before it is dispatched: true when
  // it was a key down of the browser's accelerators, which is then done.
  bool TakeAccelerator(const MSG& msg);

 private:
  static LRESULT CALLBACK TopProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT CALLBACK PageProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT OnTop(HWND w, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT OnPage(HWND w, UINT msg, WPARAM wp, LPARAM lp);

  // Ctrl+0 and F5; true when the key was one of them.
  bool OnKey(WPARAM key);
  void OnMouse(UINT msg, LPARAM lp);
  void PaintFurniture(HDC dc);
  void PaintPage(HDC dc);
  // After anything that may change the frame: writes new log lines, redraws
  // the page when the picture changed, rewrites the truth when it changed.
  void Refresh(bool force_truth = false);
  void WriteLogLines();
  void WriteTruth(bool force);

  BrowserOptions options_;
  PracticeBoard board_;
  int zoom_;
  int render_width_;
  int render_height_;
  HWND top_ = nullptr;
  HWND page_ = nullptr;
  HANDLE log_file_ = INVALID_HANDLE_VALUE;
  // The primary button is held on the page, and the last mouse position.
  bool button_down_ = false;
  LPARAM last_mouse_ = 0;
  size_t logged_ = 0;
  // The page picture as last drawn, and what it was drawn from.
  Picture view_;
  struct Drawn {
    size_t log_size = static_cast<size_t>(-1);
    bool dragging = false;
    int dx = 0, dy = 0, zoom = 0, width = 0, height = 0;
    bool operator==(const Drawn& o) const {
      return log_size == o.log_size && dragging == o.dragging && dx == o.dx && dy == o.dy &&
             zoom == o.zoom && width == o.width && height == o.height;
    }
  } drawn_;
  int truth_frames_ = 0;
  std::string last_truth_;  // without its frame line
  bool truth_unwritten_ = false;  // the last write failed; a timer tries again
  bool paint_pending_ = false;    // a late paint's timer runs
};

}  // namespace practice
