#include "screen/image/capture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "screen/image/screen_copy.h"

Picture WindowCapture;

namespace {

// A new picture of source's kind: 24-bit, or palette with source's palette
// and every index at the entry nearest black.
Picture BlankLike(const Picture& source, int width, int height) {
  if (!source.has_palette()) return Picture(width, height);
  Picture p = Picture::WithPalette(width, height, source.bits_per_pixel(), source.palette());
  p.Fill(RGB(0, 0, 0));
  return p;
}

}  // namespace

bool CropBitmap(const Picture& source, int left, int top, int right, int bottom, Picture& out) {
  long long width = static_cast<long long>(right) - left + 1;
  long long height = static_cast<long long>(bottom) - top + 1;
  if (width <= 0 || height <= 0 || width > Picture::kMaxSide ||
      height > Picture::kMaxSide) {
    out = Picture();
    return true;
  }
  Picture crop = BlankLike(source, static_cast<int>(width), static_cast<int>(height));
  if (crop.empty()) {  // larger than any picture may be
    out = Picture();
    return true;
  }
  // The part of the rectangle that lies on the source, in source coordinates.
  int x0 = std::max(left, 0);
  int y0 = std::max(top, 0);
  int x1 = static_cast<int>(std::min<long long>(right, source.width() - 1LL));
  int y1 = static_cast<int>(std::min<long long>(bottom, source.height() - 1LL));
  if (x0 <= x1 && y0 <= y1) {
    int bytes_per_pixel = source.has_palette() ? 1 : 3;
    size_t count = static_cast<size_t>(x1 - x0 + 1) * bytes_per_pixel;
    for (int y = y0; y <= y1; ++y) {
      std::memcpy(crop.row(y - top) + static_cast<size_t>(x0 - left) * bytes_per_pixel,
                  source.row(y) + static_cast<size_t>(x0) * bytes_per_pixel, count);
    }
  }
  out = std::move(crop);
  return true;
}

bool CaptureRect(HWND window, int left, int top, int right, int bottom, Picture& out,
                 bool outline) {
  if (IsDesktopWindow(window)) {
    return CaptureScreenRect(window, left, top, right, bottom, out, outline);
  }
  return CropBitmap(WindowCapture, left, top, right, bottom, out);
}

const Picture& CaptureSource(HWND window, RECT& rect, Picture& screen_copy) {
  if (!IsDesktopWindow(window)) return WindowCapture;
  CaptureScreenRect(window, rect.left, rect.top, rect.right, rect.bottom, screen_copy, false);
  rect = RECT{0, 0, screen_copy.width() - 1, screen_copy.height() - 1};
  return screen_copy;
}
