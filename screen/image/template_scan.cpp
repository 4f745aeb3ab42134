#include "screen/image/template_scan.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "screen/image/capture.h"
#include "screen/image/color_match.h"

bool ScanForTemplatePlain(const Picture& source, const Picture& templ, int t, int allowance,
                          POINT& top_left) {
  const int w = templ.width(), h = templ.height();
  for (int y0 = 0; y0 <= source.height() - h; ++y0) {
    for (int x0 = 0; x0 <= source.width() - w; ++x0) {
      int mismatches = 0;
      for (int r = 0; r < h && mismatches <= allowance; ++r) {
        const uint8_t* s = source.row(y0 + r) + x0 * 3;
        const uint8_t* p = templ.row(r);
        for (int i = 0; i < w * 3; i += 3) {
          bool same = ChannelNear(s[i], p[i], t) && ChannelNear(s[i + 1], p[i + 1], t) &&
                      ChannelNear(s[i + 2], p[i + 2], t);
          if (!same && ++mismatches > allowance) break;
        }
      }
      if (mismatches <= allowance) {
        top_left = POINT{x0, y0};
        return true;
      }
    }
  }
  return false;
}

// The fast scan compares sixteen neighbouring places of a row at once: one
// byte lane per place. The source is split into blue, green and red planes so
// that the sixteen source pixels under one template pixel are sixteen
// consecutive bytes. Each lane keeps the mismatches it may still take
// (allowance + 1 down to 0: out); a group of places ends as soon as every
// lane is out, and the first lane still in when the template is done is
// the first match.
namespace {

typedef uint8_t Lanes __attribute__((vector_size(16)));
constexpr int kLanes = 16;

Lanes Splat(uint8_t v) {
  Lanes l;
  std::memset(&l, v, sizeof(l));
  return l;
}

Lanes Load(const uint8_t* p) {
  Lanes l;
  std::memcpy(&l, p, sizeof(l));
  return l;
}

bool AllZero(Lanes l) {
  uint64_t halves[2];
  std::memcpy(halves, &l, sizeof(halves));
  return (halves[0] | halves[1]) == 0;
}

Lanes AbsDiff(Lanes a, Lanes b) {
  return (a > b ? a : b) - (a > b ? b : a);
}

Lanes Max(Lanes a, Lanes b) { return a > b ? a : b; }

// Each row of the searched area as three planes of `stride` bytes: blue,
// green, red. The stride leaves room for the last group's lanes beyond the
// row's end. The bytes are kept from call to call (the searches run on
// every screen read), so a search allocates nothing once warm.
class Planes {
 public:
  Planes(const Picture& p, RECT area)
      : width_(area.right - area.left + 1), height_(area.bottom - area.top + 1),
        stride_(width_ + kLanes) {
    std::vector<uint8_t>& bytes = Scratch();
    const size_t size = static_cast<size_t>(stride_) * 3 * height_;
    if (bytes.size() < size) bytes.resize(size);
    base_ = bytes.data();
    // The columns of the area that lie on the picture; the rest is black.
    const int x0 = std::max<int>(area.left, 0), x1 = std::min<int>(area.right, p.width() - 1);
    for (int y = 0; y < height_; ++y) {
      uint8_t* b = row(y);
      const int sy = area.top + y;
      if (sy < 0 || sy >= p.height() || x0 > x1) {
        std::memset(b, 0, static_cast<size_t>(stride_) * 3);
        continue;
      }
      const int lead = x0 - area.left, count = x1 - x0 + 1;
      for (int plane = 0; plane < 3; ++plane) {
        uint8_t* d = b + plane * stride_;
        std::memset(d, 0, lead);
        std::memset(d + lead + count, 0, static_cast<size_t>(stride_ - lead - count));
      }
      const uint8_t* s = p.row(sy) + x0 * 3;
      for (int x = lead; x < lead + count; ++x, s += 3) {
        b[x] = s[0];
        b[stride_ + x] = s[1];
        b[2 * stride_ + x] = s[2];
      }
    }
  }
  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const { return stride_; }
  const uint8_t* row(int y) const { return base_ + static_cast<size_t>(y) * 3 * stride_; }

 private:
  static std::vector<uint8_t>& Scratch() {
    thread_local std::vector<uint8_t> bytes;
    return bytes;
  }
  uint8_t* row(int y) { return base_ + static_cast<size_t>(y) * 3 * stride_; }

  int width_, height_, stride_;
  uint8_t* base_;
};

// One template pixel's colour, spread over the lanes. The pixels live in a
// std::vector, whose memory the 32-bit runtime aligns to 8 bytes only while
// the compiler would take 16 for granted: they are kept as lanes that may
// lie anywhere, so every read of them is an unaligned load.
typedef uint8_t StoredLanes __attribute__((vector_size(16), aligned(1)));
struct TemplatePixel {
  StoredLanes blue, green, red;
};

}  // namespace

bool ScanForTemplate(const Picture& picture, RECT area, const Picture& templ, int t,
                     int allowance, POINT& top_left) {
  const int w = templ.width(), h = templ.height();
  const long long area_w = static_cast<long long>(area.right) - area.left + 1;
  const long long area_h = static_cast<long long>(area.bottom) - area.top + 1;
  if (w > area_w || h > area_h || area_w > Picture::kMaxSide || area_h > Picture::kMaxSide) {
    return false;
  }
  if (t < 0 || allowance < 0 || allowance >= 255) {
    Picture crop;
    CropBitmap(picture, area.left, area.top, area.right, area.bottom, crop);
    return ScanForTemplatePlain(crop, templ, t, allowance, top_left);
  }
  const Planes planes(picture, area);
  thread_local std::vector<TemplatePixel> pixels;
  pixels.clear();
  for (int r = 0; r < h; ++r) {
    const uint8_t* p = templ.row(r);
    for (int i = 0; i < w; ++i, p += 3) pixels.push_back({Splat(p[0]), Splat(p[1]), Splat(p[2])});
  }
  const Lanes tolerance = Splat(static_cast<uint8_t>(t > 255 ? 255 : t));
  const Lanes full = Splat(static_cast<uint8_t>(allowance + 1));
  const int last_x0 = planes.width() - w;
  const int stride = planes.stride();

  for (int y0 = 0; y0 <= planes.height() - h; ++y0) {
    for (int gx = 0; gx <= last_x0; gx += kLanes) {
      Lanes budget = full;
      for (int k = last_x0 - gx + 1; k < kLanes; ++k) budget[k] = 0;  // no such place
      bool out = false;
      const TemplatePixel* q = pixels.data();
      // No lane can be out before it has met allowance + 1 mismatches.
      const TemplatePixel* first_exit = q + allowance;
      for (int r = 0; r < h && !out; ++r) {
        const uint8_t* b = planes.row(y0 + r) + gx;
        for (int i = 0; i < w; ++i, ++q) {
          Lanes d = Max(AbsDiff(Load(b + i), q->blue),
                        Max(AbsDiff(Load(b + stride + i), q->green),
                            AbsDiff(Load(b + 2 * stride + i), q->red)));
          Lanes miss = (Lanes)(d > tolerance);
          budget += miss & (Lanes)(budget != 0);  // one off each lane still in
          if (q >= first_exit && AllZero(budget)) {
            out = true;
            break;
          }
        }
      }
      if (out) continue;
      for (int k = 0; k < kLanes; ++k) {
        if (budget[k] != 0) {
          top_left = POINT{gx + k, y0};
          return true;
        }
      }
    }
  }
  return false;
}
