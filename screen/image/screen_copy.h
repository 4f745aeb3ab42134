// The one place where pixels come from the screen. The native build has no
// screen: there no window is the desktop and a screen copy fails.
#pragma once

#include "base/wintypes.h"
#include "screen/image/picture.h"

bool IsDesktopWindow(HWND window);

// out := the rectangle (left, top)-(right, bottom) of the window's outer
// area (for the desktop: of the virtual screen), inclusive; black where the
// rectangle reaches past that area and where the copy failed. True when the
// part that lies on the area was copied; false when none of it lies there.
// With the outline flag the rectangle is outlined on the window after the
// copy, so the outline is not in out.
bool CaptureScreenRect(HWND window, int left, int top, int right, int bottom, Picture& out,
                       bool outline);
