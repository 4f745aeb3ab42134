#include <windows.h>

#include "base/gdi_holders.h"
#include "screen/image/outline.h"
#include "screen/image/search_marks.h"

void MarkSearchArea(HWND window, int left, int top, int right, int bottom) {
  WindowDC dc(window);
  if (dc.get() != nullptr) DrawOutline(dc.get(), left, top, right, bottom, GreenPen);
}

void MarkSearchHit(HWND window, int left, int top, int right, int bottom) {
  WindowDC dc(window);
  if (dc.get() != nullptr) DrawOutline(dc.get(), left, top, right, bottom, RedPen);
}
