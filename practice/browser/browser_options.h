// The practice browser window's command line. Every option is
// "--name value" or "--name=value"; numbers are decimal, points and sizes
// "X,Y" and "WxH".
//
//   --seed N            the deals' seed (1)
//   --first-deal N      the number of the first deal (0); the site page comes
//                       before every third deal, so 3, 6, ... start on it
//   --board-look N      0 grey frame, 1 dark-blue frame; each of the four
//   --dialog-look N     looks is -1 (the default) to change from deal to
//   --results-look N    deal, or a fixed look: board 0-1, dialog 0-2,
//   --site-look N       results 0-4, site page 0-5
//   --origin X,Y        the game origin in page coordinates (40,570); kept
//                       within 9..60, 550..590
//   --noise N           every channel of every pixel moves by up to N (0)
//   --noise-seed N      (1)
//   --size WxH          the render area, the page's client area (900x620)
//   --zoom P            the start zoom in per cent, 25 to 500 (125); Ctrl+0
//                       sets 100
//   --pos X,Y           the window's outer top-left corner on the screen
//                       (20,20)
//   --class NAME        the top-level window's class (Chrome_WidgetWin_1)
//   --render-class NAME the page child's class (Chrome_RenderWidgetHostHWND)
//   --title TEXT        the window title (Klondike Solitaire - Practice Games)
//   --log PATH          the move log (none)
//   --truth PATH        the truth of the frame shown, rewritten whenever the
//                       frame changes (none)
//   --paint-delay MS    a change of the page shows on the screen this many ms
//                       after the log and the truth have it, and not before
//                       a press held on the page ends, as a browser on a
//                       loaded machine paints late; 0 to 10000 (0)
#pragma once

#include <string>
#include <vector>

#include "practice/practice_board.h"

namespace practice {

struct BrowserOptions {
  PracticeOptions board;
  int render_width = 900;
  int render_height = 620;
  int zoom = 125;
  int left = 20;
  int top = 20;
  std::string window_class = "Chrome_WidgetWin_1";
  std::string render_class = "Chrome_RenderWidgetHostHWND";
  std::string title = "Klondike Solitaire - Practice Games";
  std::string log_path;
  std::string truth_path;
  int paint_delay = 0;
};

// Zoom limits, as a browser has them.
constexpr int kMinZoom = 25;
constexpr int kMaxZoom = 500;

// Parses the arguments after the program name. False with a message naming
// the bad argument; `out` then holds the options read so far.
bool ParseBrowserOptions(const std::vector<std::string>& args, BrowserOptions* out,
                         std::string* error);

}  // namespace practice
