#include "screen/image/window_aside.h"

bool MoveWindowAside(HWND window, HWND reference, int left, int top, int right, int bottom,
                     int side) {
  RECT ref = {0, 0, 0, 0};
  GetWindowRect(reference, &ref);
  const RECT r = {left + ref.left, top + ref.top, right + ref.left, bottom + ref.top};
  RECT w = {0, 0, 0, 0};
  GetWindowRect(window, &w);
  RECT meet;
  if (!IntersectRect(&meet, &r, &w)) return false;
  const int width = w.right - w.left, height = w.bottom - w.top;
  int x = w.left, y = w.top;
  switch (side) {
    case kAsideLeft: x = r.left - width; break;
    case kAsideAbove: y = r.top - height; break;
    case kAsideRight: x = r.right; break;
    case kAsideBelow: y = r.bottom; break;
    default: return false;
  }
  MoveWindow(window, x, y, width, height, TRUE);
  return true;
}
