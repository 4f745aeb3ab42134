#include "screen/image/picture_transforms.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// A new w x h picture whose pixel (x, y) is source pixel at(x, y).
template <typename Where>
Picture Remap(const Picture& p, int w, int h, Where at) {
  const Picture src = ToTrueColor(p);
  Picture out(w, h);
  for (int y = 0; y < h; ++y) {
    uint8_t* d = out.row(y);
    for (int x = 0; x < w; ++x, d += 3) {
      POINT s = at(x, y);
      if (!src.contains(s.x, s.y)) continue;
      const uint8_t* q = src.row(s.y) + s.x * 3;
      d[0] = q[0];
      d[1] = q[1];
      d[2] = q[2];
    }
  }
  return out;
}

}  // namespace

Picture FlipVertical(const Picture& p) {
  const int h = p.height();
  return Remap(p, p.width(), h, [h](int x, int y) { return POINT{x, h - 1 - y}; });
}

Picture Mirror(const Picture& p) {
  const int w = p.width();
  return Remap(p, w, p.height(), [w](int x, int y) { return POINT{w - 1 - x, y}; });
}

Picture Greyscale(const Picture& p) {
  std::vector<COLORREF> greys;
  for (int g = 0; g < 256; ++g) greys.push_back(RGB(g, g, g));
  Picture out = Picture::WithPalette(p.width(), p.height(), 8, greys);
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      COLORREF c = p.GetPixel(x, y);
      out.SetIndex(x, y, static_cast<uint8_t>((306 * GetRValue(c) + 601 * GetGValue(c) +
                                                117 * GetBValue(c)) >> 10));
    }
  }
  return out;
}

Picture RotateClockwise(const Picture& p) {
  const int h = p.height();
  return Remap(p, h, p.width(), [h](int x, int y) { return POINT{y, h - 1 - x}; });
}

Picture RotateCounterClockwise(const Picture& p) {
  const int w = p.width();
  return Remap(p, p.height(), w, [w](int x, int y) { return POINT{w - 1 - y, x}; });
}

Picture RotateHalf(const Picture& p) {
  const int w = p.width(), h = p.height();
  return Remap(p, w, h, [w, h](int x, int y) { return POINT{w - 1 - x, h - 1 - y}; });
}

Picture Rotate(const Picture& p, float degrees) {
  if (p.empty()) return Picture();
  const double a = degrees * 3.14159265358979323846 / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const double w = p.width(), h = p.height();
  // The turned picture's bounding box, rounded to whole pixels.
  const int ow = static_cast<int>(std::lround(std::fabs(w * c) + std::fabs(h * s)));
  const int oh = static_cast<int>(std::lround(std::fabs(w * s) + std::fabs(h * c)));
  // Each output pixel's centre, turned back onto the source (y downward, so
  // a positive angle turns clockwise as seen).
  return Remap(p, ow, oh, [&](int x, int y) {
    const double u = x + 0.5 - ow / 2.0, v = y + 0.5 - oh / 2.0;
    const double sx = u * c + v * s + w / 2.0, sy = -u * s + v * c + h / 2.0;
    return POINT{static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy))};
  });
}

Picture MixXorThreshold(const Picture& p, const Picture& second, int dx, int dy, int threshold) {
  Picture out = ToTrueColor(p);
  const Picture other = ToTrueColor(second);
  // The partner's position in 64 bits: an offset may be any int.
  for (int y = 0; y < out.height(); ++y) {
    const int64_t y2 = other.height() - 1LL - (out.height() - 1LL - y + dy);
    if (y2 < 0 || y2 >= other.height()) continue;
    uint8_t* d = out.row(y);
    for (int x = 0; x < out.width(); ++x, d += 3) {
      const int64_t x2 = int64_t{x} + dx;
      if (x2 < 0 || x2 >= other.width()) continue;
      const uint8_t* q = other.row(static_cast<int>(y2)) + x2 * 3;
      for (int k = 0; k < 3; ++k) {
        d[k] = std::abs(d[k] - q[k]) <= threshold ? 0 : static_cast<uint8_t>(d[k] ^ q[k]);
      }
    }
  }
  return out;
}
