// Rectangle outlines: drawn into a picture, or with a pen on a device
// context. Rectangles are inclusive; every border pixel is drawn, the
// corners included.
#pragma once

#include "base/wintypes.h"
#include "screen/image/picture.h"

// The colours of the two pens: searched areas and outlines green, matches
// red.
constexpr COLORREF kGreenPenColor = 0x00FF00;
constexpr COLORREF kRedPenColor = 0x0000FF;

// The border pixels of the rectangle that lie on the picture become green.
void OutlineInBitmap(Picture& picture, int left, int top, int right, int bottom);

#ifdef _WIN32
// Solid one-pixel pens, made before anything runs and kept for the whole run.
extern HPEN GreenPen;
extern HPEN RedPen;

void DrawOutline(HDC dc, int left, int top, int right, int bottom, HPEN pen);
#endif
