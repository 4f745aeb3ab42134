// Counting the pixels of a colour, each channel within a tolerance.
#pragma once

#include "base/wintypes.h"
#include "screen/image/picture.h"

// The pixels of the whole picture that match the colour.
int CountColorPixels(const Picture& picture, COLORREF color, int tolerance);
// The same over the rectangle (left, top)-(right, bottom), inclusive, of
// the picture, read in place; where the rectangle reaches beyond the
// picture its pixels count as black (on a palette picture: as the entry
// nearest black), as in a crop. A count beyond the largest int is given as
// the largest int.
int CountColorPixelsInBitmap(const Picture& picture, COLORREF color, int left, int top,
                             int right, int bottom, int tolerance);
// The same over the rectangle of the window's picture (CaptureRect).
int CountColorPixelsInWindow(HWND window, COLORREF color, int left, int top, int right,
                             int bottom, int tolerance);
// The pixels that match the colour of pixel (x, y), that pixel included. 0
// for a point outside the picture and for a palette picture.
int CountPixelsLike(const Picture& picture, int x, int y, int tolerance);
