#include "screen/image/color_count.h"

#include "screen/image/capture.h"
#include "screen/image/color_match.h"

int CountColorPixels(const Picture& picture, COLORREF color, int tolerance) {
  int count = 0;
  if (picture.has_palette()) {
    bool matches[256] = {};
    for (size_t i = 0; i < picture.palette().size(); ++i) {
      matches[i] = ColorsMatch(picture.palette()[i], color, tolerance);
    }
    for (int y = 0; y < picture.height(); ++y) {
      const uint8_t* p = picture.row(y);
      for (int x = 0; x < picture.width(); ++x) count += matches[p[x]];
    }
    return count;
  }
  for (int y = 0; y < picture.height(); ++y) {
    const uint8_t* p = picture.row(y);
    for (int x = 0; x < picture.width(); ++x, p += 3) count += PixelMatches(p, color, tolerance);
  }
  return count;
}

int CountColorPixelsInBitmap(const Picture& picture, COLORREF color, int left, int top,
                             int right, int bottom, int tolerance) {
  Picture crop;
  CropBitmap(picture, left, top, right, bottom, crop);
  return CountColorPixels(crop, color, tolerance);
}

int CountColorPixelsInWindow(HWND window, COLORREF color, int left, int top, int right,
                             int bottom, int tolerance) {
  Picture crop;
  CaptureRect(window, left, top, right, bottom, crop, false);
  return CountColorPixels(crop, color, tolerance);
}

int CountPixelsLike(const Picture& picture, int x, int y, int tolerance) {
  if (picture.has_palette() || !picture.contains(x, y)) return 0;
  return CountColorPixels(picture, picture.GetPixel(x, y), tolerance);
}
