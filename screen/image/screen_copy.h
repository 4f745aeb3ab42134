// The one place where pixels come from the screen. The native build has no
// screen: there no window is the desktop and a screen copy fails.
#pragma once

#include "base/wintypes.h"
#include "screen/image/picture.h"

bool IsDesktopWindow(HWND window);

// out := the rectangle (left, top)-(right, bottom) of the window's outer
// area (for the desktop: of the screen), inclusive; black where the copy
// failed. True when the copy succeeded. With the outline flag the rectangle
// is outlined on the window after the copy, so the outline is not in out.
bool CaptureScreenRect(HWND window, int left, int top, int right, int bottom, Picture& out,
                       bool outline);
