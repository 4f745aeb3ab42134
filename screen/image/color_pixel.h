// Finding a pixel of a colour (each channel within ColorTolerance).
#pragma once

#include "base/wintypes.h"
#include "screen/image/picture.h"

// Scan modes and directions of FindColorPixel.
enum ColorPixelMode {
  kColumnScan = 0,  // direction 0: the leftmost match, 1: the rightmost; topmost in its column
  kRowScan = 1,     // direction 0: rows from the top, 1: from the bottom; each row left to right
};
enum ColorPixelDirection { kForward = 0, kBackward = 1 };

// Looks for a pixel matching the colour within ColorTolerance in the region
// x0 <= x < x1, y0 <= y < y1 (with the inclusive flag x1 and y1 belong to it
// too), cut to the picture. True with the pixel found in out. False with
// (-1, -1) in out when none matches or the mode is neither of the above;
// false with out untouched when the region starts at or beyond the
// picture's right or bottom edge. A negative x0 or y0 counts as 0. A
// palette picture is matched exactly.
bool FindColorPixel(const Picture& picture, COLORREF color, POINT& out, int x0, int y0, int x1,
                    int y1, int mode, int direction, bool inclusive);

// FindColorPixel over the whole picture.
bool FindColorPixelInBitmap(const Picture& picture, COLORREF color, POINT& out, int mode,
                            int direction);
// FindColorPixelInBitmap over the rectangle of the window's picture
// (CaptureRect); the point found is in game-window coordinates. With
// show_area the rectangle is outlined on the screen.
bool FindColorPixelInWindow(HWND window, COLORREF color, POINT& out, int left, int top,
                            int right, int bottom, int mode, int direction, bool show_area);
// The leftmost match of the rectangle (column scan, forward).
bool FindLeftmostColorInWindow(HWND window, COLORREF color, POINT& out, int left, int top,
                               int right, int bottom, bool show_area);

#ifdef _WIN32
// The same over the window's client area, in game-window coordinates.
bool FindColorPixelInClient(HWND window, COLORREF color, POINT& out, int mode, int direction,
                            bool show_area);
bool FindLeftmostColorInClient(HWND window, COLORREF color, POINT& out, bool show_area);
#endif
