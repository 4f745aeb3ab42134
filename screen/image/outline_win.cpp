#include <windows.h>

#include "screen/image/gdi_handles.h"
#include "screen/image/outline.h"

HPEN GreenPen = CreatePen(PS_SOLID, 1, kGreenPenColor);
HPEN RedPen = CreatePen(PS_SOLID, 1, kRedPenColor);

void DrawOutline(HDC dc, int left, int top, int right, int bottom, HPEN pen) {
  // A polyline leaves out its last point; the closing segment ends on the
  // first, which the first segment drew.
  POINT corners[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  Selection with_pen(dc, pen);
  Polyline(dc, corners, 5);
}
