#include "screen/image/color_pixel.h"

#include <algorithm>

#include "screen/image/capture.h"
#include "screen/image/color_match.h"
#include "screen/image/search_marks.h"

namespace {

// The region, cut to the picture: x0 <= x < x1, y0 <= y < y1.
struct Region {
  int x0, y0, x1, y1;
};

bool FindInRows(const Picture& p, COLORREF color, int t, const Region& r, bool from_bottom,
                POINT& out) {
  for (int n = 0; n < r.y1 - r.y0; ++n) {
    int y = from_bottom ? r.y1 - 1 - n : r.y0 + n;
    const uint8_t* px = p.row(y) + r.x0 * 3;
    for (int x = r.x0; x < r.x1; ++x, px += 3) {
      if (PixelMatches(px, color, t)) {
        out = POINT{x, y};
        return true;
      }
    }
  }
  return false;
}

bool FindInColumns(const Picture& p, COLORREF color, int t, const Region& r, bool from_right,
                   POINT& out) {
  for (int n = 0; n < r.x1 - r.x0; ++n) {
    int x = from_right ? r.x1 - 1 - n : r.x0 + n;
    for (int y = r.y0; y < r.y1; ++y) {
      if (PixelMatches(p.row(y) + x * 3, color, t)) {
        out = POINT{x, y};
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool FindColorPixel(const Picture& picture, COLORREF color, POINT& out, int x0, int y0, int x1,
                    int y1, int mode, int direction, bool inclusive) {
  const int w = picture.width();
  const int h = picture.height();
  long long end_x = static_cast<long long>(x1) + (inclusive ? 1 : 0);
  long long end_y = static_cast<long long>(y1) + (inclusive ? 1 : 0);
  Region r{std::max(std::min(x0, w), 0), std::max(std::min(y0, h), 0),
           static_cast<int>(std::min<long long>(end_x, w)),
           static_cast<int>(std::min<long long>(end_y, h))};
  if (r.x0 == w || r.y0 == h) return false;
  out = POINT{-1, -1};
  if ((mode != kColumnScan && mode != kRowScan) || (direction != kForward && direction != kBackward)) {
    return false;
  }
  // A palette picture takes no tolerance.
  const Picture true_color = picture.has_palette() ? ToTrueColor(picture) : Picture();
  const Picture& p = picture.has_palette() ? true_color : picture;
  const int t = picture.has_palette() ? 0 : ColorTolerance;
  if (mode == kRowScan) return FindInRows(p, color, t, r, direction == kBackward, out);
  return FindInColumns(p, color, t, r, direction == kBackward, out);
}

bool FindColorPixelInBitmap(const Picture& picture, COLORREF color, POINT& out, int mode,
                            int direction) {
  return FindColorPixel(picture, color, out, 0, 0, picture.width(), picture.height(), mode,
                        direction, false);
}

bool FindColorPixelInWindow(HWND window, COLORREF color, POINT& out, int left, int top,
                            int right, int bottom, int mode, int direction, bool show_area) {
  Picture crop;
  CaptureRect(window, left, top, right, bottom, crop, false);
  bool found = FindColorPixelInBitmap(crop, color, out, mode, direction);
  if (found) {
    out.x += left;
    out.y += top;
  }
  if (show_area) MarkSearchArea(window, left, top, right, bottom);
  return found;
}

bool FindLeftmostColorInWindow(HWND window, COLORREF color, POINT& out, int left, int top,
                               int right, int bottom, bool show_area) {
  return FindColorPixelInWindow(window, color, out, left, top, right, bottom, kColumnScan,
                                kForward, show_area);
}
