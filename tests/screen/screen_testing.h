// Helpers of the location and screen-read tests: every value those steps
// keep set back to its start, and practice pages placed in a browser-like
// window picture that stands for the window capture.
#pragma once

#include <string>
#include <vector>

#include "base/wintypes.h"
#include "practice/practice_board.h"
#include "screen/image/picture.h"

namespace screen_testing {

// The location step's, the screen read's and the finder's program-wide
// values, the click points, the counters and the capture slots as at start;
// ColorTolerance 0 and the platform's clock and mouse button.
void ResetScreenState();

// Where the page lies in the window picture: Chrome's frame around its
// render area, toolbar strip on top.
constexpr int kFrameLeft = 8;
constexpr int kFrameTop = 85;
constexpr int kFrameEdge = 8;
POINT ToWindow(POINT page);
// The page in such a window; with the capture's extra column and row, so
// the picture stands for WindowCapture as it is.
Picture InChromeWindow(const Picture& page);
Picture RenderInWindow(const practice::PracticeBoard& b);

// Copies templ onto the picture with its centre pixel (width / 2,
// height / 2) at `centre`; what falls beyond the picture is left out.
void Paste(Picture& on, const Picture& templ, POINT centre);

// The template with its first `count` pixels (row order) moved by `by` on
// the green channel: up, or down where up would leave 0-255.
Picture Shifted(const Picture& templ, int count, int by);

// The template changed just inside and just outside what a search at this
// tolerance and percentage (0: exact) still takes: every pixel moved by the
// tolerance, and by one more; as many pixels as the percentage allows moved
// beyond the tolerance, and one more.
struct SpoiltTemplate {
  std::string what;
  Picture picture;
  bool found;  // what the search must answer
};
std::vector<SpoiltTemplate> AtTheEdgesOf(const Picture& templ, int tolerance, int percent);

// Rectangles and points as "(l,t,r,b)" and "(x,y)" for failure messages,
// and their comparison.
std::string Str(RECT r);
std::string Str(POINT p);
bool Same(RECT a, RECT b);
bool Same(POINT a, POINT b);

// A handle that stands for the game window in the native build.
HWND FakeWindow(int n = 1);

}  // namespace screen_testing
