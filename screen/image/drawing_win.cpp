#include "screen/image/drawing_win.h"

#include "base/gdi_holders.h"
#include "screen/image/display.h"
#include "screen/image/gdi_picture.h"
#include "screen/image/outline.h"
#include "screen/image/search_marks.h"

namespace {

// Runs draw(dc) on a memory context holding the picture, then takes the
// drawn pixels back into it.
template <class Draw>
void DrawInPicture(Picture& bitmap, Draw draw) {
  GdiBitmap handle = BitmapFromPicture(bitmap);
  if (!handle) return;
  {
    MemoryDC dc(nullptr);
    Selection selected(dc, handle);
    draw(dc.get());
  }
  bitmap = PictureFromBitmap(handle);
}

}  // namespace

void DrawFilledRect(HDC dc, int left, int top, int right, int bottom, HPEN pen) {
  Selection selected(dc, pen);
  const POINT corners[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  Polygon(dc, corners, 5);
}

void DrawLine(HDC dc, int x1, int y1, int x2, int y2, HPEN pen) {
  Selection selected(dc, pen);
  const POINT ends[2] = {{x1, y1}, {x2, y2}};
  Polyline(dc, ends, 2);
}

void DrawQuad(HDC dc, const POINT (&corners)[4], HPEN pen) {
  Selection selected(dc, pen);
  Polygon(dc, corners, 4);
}

void LineInBitmap(Picture& bitmap, int x1, int y1, int x2, int y2) {
  DrawInPicture(bitmap, [&](HDC dc) { DrawLine(dc, x1, y1, x2, y2, GreenPen); });
}

void LineInWindow(HWND window, int x1, int y1, int x2, int y2) {
  WindowDC dc(window);
  if (dc.get() != nullptr) DrawLine(dc, x1, y1, x2, y2, GreenPen);
}

void QuadInBitmap(Picture& bitmap, const POINT (&corners)[4]) {
  DrawInPicture(bitmap, [&](HDC dc) { DrawQuad(dc, corners, GreenPen); });
}

void OutlineInWindow(HWND window, int left, int top, int right, int bottom) {
  MarkSearchArea(window, left, top, right, bottom);
}

void FilledRectInBitmap(Picture& bitmap, int left, int top, int right, int bottom) {
  DrawInPicture(bitmap, [&](HDC dc) { DrawFilledRect(dc, left, top, right, bottom, GreenPen); });
}

void TextInWindow(HWND window, int left, int top, int right, int bottom, const char* text) {
  WindowDC dc(window);
  if (dc.get() == nullptr) return;
  RECT r{left, top, right, bottom};
  DrawTextA(dc, text, -1, &r, DT_CENTER);
}

bool CopyDCRect(HDC dc, RECT rect, Picture& out) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  GdiBitmap copy(CreateCompatibleBitmap(dc, width, height));
  if (!copy) {
    out = Picture();
    return false;
  }
  bool copied;
  {
    MemoryDC mem(dc);
    Selection selected(mem, copy);
    copied = BitBlt(mem, 0, 0, width, height, dc, rect.left, rect.top, SRCCOPY) != 0;
  }
  out = PictureFromBitmap(copy);
  return copied;
}

void ShowDCArea(HDC dc, int width, int height) {
  Picture copy;
  CopyDCRect(dc, RECT{0, 0, width, height}, copy);
  ShowBitmapOnScreen(copy);
}
