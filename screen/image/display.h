// Putting a picture on the screen for a look: it is copied straight onto
// the screen (or a window's client area) at (0, 0) and stays only until
// that area is painted again. The native build has no screen: there these
// show nothing and still answer true.
#pragma once

#include "base/wintypes.h"
#include "screen/image/picture.h"

// The whole picture onto the window's client area (no window: the screen).
// True even when the copy failed.
bool ShowBitmap(HWND window, const Picture& bitmap);
bool ShowBitmapOnScreen(const Picture& bitmap);
// A bitmap resource shown, then let go.
bool ShowResourceOnScreen(int resourceId);
bool ShowResourceOnWindow(HWND window, int resourceId);
