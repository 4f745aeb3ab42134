// The location step's program-wide state and its pure arithmetic: which
// region of the window a call searches, and how a Chrome window is resized
// so that its render area is 848 x 600. User-interface thread only.
//
// Points and regions are game-window coordinates (from the window's outer
// top-left pixel), rectangles inclusive; window rectangles are screen
// rectangles as GetWindowRect gives them.
#pragma once

#include "base/wintypes.h"

// The game screens the location step tells apart.
enum GameScreenState : int {
  kScreenNone = 0,         // before the first location
  kScreenDialog = 1,       // grey frame corners; buttons 2, 7 and 9
  kScreenScorePanel = 2,   // blue rounded corner; button 5
  kScreenResults = 3,      // blue panel corner; button 9
  kScreenBoard = 4,        // the card board
  kScreenHome = 8,         // a Chrome window without a marker, home marker showing
  kScreenSitePage = 9,     // the same without the home marker
};

// The game screen last located; left as it was by a call that locates
// nothing. The screen reader also knows 5, 6 and 7, which nothing sets.
extern int ScreenState;
// The last call located the game and the window's size has not changed.
extern bool GameLocated;
// Centre of the last marker found.
extern POINT MarkerPoint;
// 1 to 6 while searching region by region; 7 while located.
extern int SearchRegion;
// The home marker was found by the last call, and where.
extern bool HomeMarkerSeen;
extern POINT HomeMarkerPoint;
// The game window once it was seen to be Chrome with a render child.
extern HWND ChromeWindow;
// A newly seen game window still waits for its zoom reset, since when.
extern bool ZoomResetPending;
extern DWORD ZoomResetTick;
// The game window's screen rectangle at this call and the previous one.
extern RECT GameWindowRect;
extern RECT PreviousGameWindowRect;
// The game window of the previous call.
extern HWND LastGameWindow;

// The tick count and the primary mouse button as the location step and the
// screen read see them. The program reads the platform's; tests put their
// own in place to drive time and a held button without waiting or touching
// the mouse.
using TickCountSource = DWORD (*)();
using ButtonSource = bool (*)();
extern TickCountSource ScreenTickCount;
extern ButtonSource PrimaryButtonDown;

// How long a new game window waits for its zoom reset, in ms.
constexpr DWORD kZoomResetDelay = 3000;
// The render area the game is laid out for.
constexpr int kRenderWidth = 848;
constexpr int kRenderHeight = 600;
// Half the side of the square searched around the last marker.
constexpr int kLocatedSlack = 25;

// The region searched by an unlocated call in a window w x h: 1 to 4 the
// quarters (upper left, upper right, lower left, lower right), 5 a vertical
// and 6 a horizontal strip 60 px wide through the middle. Halves truncate.
RECT SearchRegionRect(int region, int w, int h);
// The square searched around the last marker once located.
RECT LocatedRegion(POINT marker);

// What the game shows of a screen, as offsets from that screen's origin,
// inclusive: the card board's frame around its lower left corner, on the
// board and on the dialog that takes the board's place between deals; the
// score panel and the results panel around their top left corners; on a
// site page that hides the game, its buttons (elements 1 and 3) around the
// home marker. A screen nothing locates gets the board's frame.
RECT GameExtent(int screen);

struct WindowSize {
  int width;
  int height;
};
// The new outer size of a Chrome window (rectangle `window`) whose render
// child has the rectangle `render`, or false when the render area is 848 x
// 600 already. A render area too wide or of the wrong height is corrected
// to 5 px narrower than the fit first, one too narrow to the exact fit.
bool ChromeResizeTarget(RECT window, RECT render, WindowSize* out);
