// The window calls of the location step, one set per build. On Windows they
// are the platform's; the native build has no windows and stands in for
// them so that the location step runs on a picture a test sets:
// - a window exists when its handle is set;
// - the game window's rectangle is that of WindowCapture less its extra
//   column and row (the capture holds one of each beyond the window);
// - capturing keeps WindowCapture as it is and fails when it is empty.
#pragma once

#include "base/wintypes.h"

bool GameWindowExists(HWND window);
// The window's screen rectangle; all zero for a window that is gone.
RECT GameWindowRectOf(HWND window);
// WindowCapture := the window's current screen pixels. False when the copy
// failed.
bool CaptureGameWindow(HWND window);
