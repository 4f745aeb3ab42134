#include <windows.h>

#include "base/gdi_holders.h"
#include "screen/image/outline.h"

HPEN GreenPen = CreatePen(PS_SOLID, 1, kGreenPenColor);
HPEN RedPen = CreatePen(PS_SOLID, 1, kRedPenColor);

void DrawOutline(HDC dc, int left, int top, int right, int bottom, HPEN pen) {
  // A polyline leaves out its last point; the closing segment ends on the
  // first, which the first segment drew.
  Selection with_pen(dc, pen);
  if (left == right && top == bottom) {
    // Every segment would have no length, and none would draw the pixel.
    POINT one[2] = {{left, top}, {left + 1, top}};
    Polyline(dc, one, 2);
    return;
  }
  POINT corners[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  Polyline(dc, corners, 5);
}
