#include "screen/image/template_scan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "screen/image/color_match.h"
#include "screen/image/color_planes.h"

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
// consecutive bytes.
//
// A place is out once its mismatches exceed the allowance, so none is out
// before allowance + 1 template pixels: a group of places first only counts
// its mismatches, lane by lane, over the first `allowance` pixels (for an
// allowance past what a byte holds, 255 at a time, until every lane is
// within a byte of being out). From there each lane keeps the mismatches it
// may still take in a byte (down to 0: out), and the group ends as soon as
// every lane is out. The first lane still in when the template is done is
// the first match.
namespace {

typedef uint8_t Lanes __attribute__((vector_size(16)));
constexpr int kLanes = 16;
constexpr int kMaxByteCount = 255;
const Lanes kLaneIndex = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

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

Lanes AbsDiff(Lanes a, Lanes b) { return (a > b ? a : b) - (a > b ? b : a); }

Lanes Max(Lanes a, Lanes b) { return a > b ? a : b; }

// One template pixel's colour, spread over the lanes.
// The pixels live in a std::vector, whose memory the 32-bit runtime aligns
// to 8 bytes only while the compiler would take 16 for granted: they are
// kept as lanes that may lie anywhere, so every read of them is an
// unaligned load.
typedef uint8_t StoredLanes __attribute__((vector_size(16), aligned(1)));
struct TemplatePixel {
  StoredLanes blue, green, red;
};

// Each row of the searched area as three planes of `stride` bytes: blue,
// green, red. The stride leaves room for the last group's lanes beyond the
// row's end. The bytes are kept from call to call (the searches run on
// every screen read), so a search allocates nothing once warm.
class Planes {
 public:
  // The area lies within the picture's margin (its size is checked by
  // Fits); what it holds beyond the picture has the colour `outside`.
  Planes(const Picture& p, RECT area, COLORREF outside)
      : width_(area.right - area.left + 1), height_(area.bottom - area.top + 1),
        stride_(width_ + kLanes) {
    std::vector<uint8_t>& bytes = Scratch();
    const size_t size = static_cast<size_t>(Bytes(width_, height_));
    if (bytes.size() < size) bytes.resize(size);
    base_ = bytes.data();
    const uint8_t fill[3] = {GetBValue(outside), GetGValue(outside), GetRValue(outside)};
    // The columns of the area that lie on the picture.
    const int x0 = std::max<int>(area.left, 0), x1 = std::min<int>(area.right, p.width() - 1);
    for (int y = 0; y < height_; ++y) {
      uint8_t* b = row(y);
      const int sy = area.top + y;
      const bool on_picture = sy >= 0 && sy < p.height() && x0 <= x1;
      const int lead = on_picture ? x0 - area.left : width_;
      const int count = on_picture ? x1 - x0 + 1 : 0;
      for (int plane = 0; plane < 3; ++plane) {
        uint8_t* d = b + static_cast<size_t>(plane) * stride_;
        std::memset(d, fill[plane], static_cast<size_t>(lead));
        std::memset(d + lead + count, fill[plane], static_cast<size_t>(width_ - lead - count));
        std::memset(d + width_, 0, kLanes);
      }
      if (count > 0) {
        SplitIntoPlanes(p.row(sy) + static_cast<size_t>(x0) * 3, count, b + lead,
                        b + stride_ + lead, b + 2 * static_cast<size_t>(stride_) + lead);
      }
    }
  }

  // Bytes that an area of this size takes, in 64 bits so that nothing wraps.
  static uint64_t Bytes(int64_t width, int64_t height) {
    return static_cast<uint64_t>(width + kLanes) * 3 * static_cast<uint64_t>(height);
  }
  static bool Fits(int64_t width, int64_t height) {
    return Bytes(width, height) <= Picture::kMaxBytes;
  }

  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const { return stride_; }
  const uint8_t* row(int y) const {
    return base_ + static_cast<size_t>(y) * 3 * static_cast<size_t>(stride_);
  }

 private:
  static std::vector<uint8_t>& Scratch() {
    thread_local std::vector<uint8_t> bytes;
    return bytes;
  }
  uint8_t* row(int y) { return base_ + static_cast<size_t>(y) * 3 * static_cast<size_t>(stride_); }

  int width_, height_, stride_;
  uint8_t* base_;
};

// The scan of every place of the planes for one template.
class GroupScan {
 public:
  GroupScan(const Planes& planes, const Picture& templ, int t, int allowance)
      : planes_(planes), w_(templ.width()), h_(templ.height()), area_(w_ * h_),
        allowance_(allowance), tolerance_(Splat(static_cast<uint8_t>(t))),
        full_(Splat(static_cast<uint8_t>(std::min(allowance, kMaxByteCount - 1) + 1))) {
    thread_local std::vector<TemplatePixel> pixels;
    pixels.clear();
    for (int r = 0; r < h_; ++r) {
      const uint8_t* p = templ.row(r);
      for (int i = 0; i < w_; ++i, p += 3) {
        pixels.push_back({Splat(p[0]), Splat(p[1]), Splat(p[2])});
      }
    }
    pixels_ = pixels.data();
  }

  bool Find(POINT& top_left) const {
    const int last_x0 = planes_.width() - w_;
    for (int y0 = 0; y0 <= planes_.height() - h_; ++y0) {
      for (int gx = 0; gx <= last_x0; gx += kLanes) {
        const int lanes = std::min(kLanes, last_x0 - gx + 1);  // places that exist
        int lane = FirstMatch(gx, y0, lanes);
        if (lane >= 0) {
          top_left = POINT{gx + lane, y0};
          return true;
        }
      }
    }
    return false;
  }

 private:
  // 0xFF in the lanes whose source pixel at column i of the planes' row b
  // lies outside the tolerance of template pixel q.
  Lanes Miss(const uint8_t* b, int i, const TemplatePixel& q) const {
    const int stride = planes_.stride();
    Lanes d = Max(AbsDiff(Load(b + i), q.blue),
                  Max(AbsDiff(Load(b + stride + i), q.green), AbsDiff(Load(b + 2 * stride + i), q.red)));
    return (Lanes)(d > tolerance_);
  }

  // The mismatches of each lane over template pixels [from, to), to - from
  // at most 255.
  Lanes CountMisses(int gx, int y0, int from, int to) const {
    Lanes count = Splat(0);
    int r = 0, i = from;
    if (from >= w_) r = from / w_, i = from % w_;  // a division only where needed
    const TemplatePixel* q = pixels_ + from;
    for (int n = from; n < to; ++r, i = 0) {
      const uint8_t* b = planes_.row(y0 + r) + gx;
      const int end = std::min(w_, i + (to - n));
      n += end - i;
      for (; i < end; ++i, ++q) count -= Miss(b, i, *q);  // a miss is -1
    }
    return count;
  }

  // Takes the misses of template pixels from `from` on off each lane's
  // budget; false as soon as every lane is out.
  bool Spend(int gx, int y0, int from, Lanes& budget) const {
    int r = 0, i = from;
    if (from >= w_) r = from / w_, i = from % w_;  // a division only where needed
    const TemplatePixel* q = pixels_ + from;
    for (; r < h_; ++r, i = 0) {
      const uint8_t* b = planes_.row(y0 + r) + gx;
      for (; i < w_; ++i, ++q) {
        budget += Miss(b, i, *q) & (Lanes)(budget != 0);  // one off each lane still in
        if (AllZero(budget)) return false;
      }
    }
    return true;
  }

  // The first lane of the group at (gx, y0) that matches, or -1.
  int FirstMatch(int gx, int y0, int lanes) const {
    const Lanes valid = (Lanes)(kLaneIndex < Splat(static_cast<uint8_t>(lanes)));
    int done = 0;
    Lanes budget = full_ & valid;
    if (allowance_ >= kMaxByteCount) {
      if (!CountDown(gx, y0, valid, done, budget)) return -1;
    } else if (allowance_ > 0) {
      // No lane can be out before it has met allowance + 1 pixels: the
      // first allowance of them are only counted.
      done = std::min(allowance_, area_);
      budget = (full_ - CountMisses(gx, y0, 0, done)) & valid;
    }
    if (done < area_ && !Spend(gx, y0, done, budget)) return -1;
    for (int k = 0; k < lanes; ++k) {
      if (budget[k] != 0) return k;
    }
    return -1;
  }

  // For an allowance that no byte holds: counts the group's mismatches 255
  // pixels at a time, as far as no lane can be out (a lane may take
  // allowance + 1 less its mismatches so far, and none is out before the
  // largest of those have been met), until every lane's budget fits a byte.
  // False when every lane is out; else the pixels done and the budgets,
  // which are not 0 for the lanes still in.
  bool CountDown(int gx, int y0, Lanes valid, int& done, Lanes& budget) const {
    uint32_t left[kLanes];
    for (int k = 0; k < kLanes; ++k) left[k] = valid[k] ? static_cast<uint32_t>(allowance_) + 1 : 0;
    uint32_t most = static_cast<uint32_t>(allowance_) + 1;
    while (done < area_ && most > kMaxByteCount) {
      const int step = static_cast<int>(std::min<uint32_t>(
          {most - 1, kMaxByteCount, static_cast<uint32_t>(area_ - done)}));
      const Lanes count = CountMisses(gx, y0, done, done + step);
      done += step;
      most = 0;
      for (int k = 0; k < kLanes; ++k) {
        left[k] -= std::min<uint32_t>(left[k], count[k]);
        most = std::max(most, left[k]);
      }
      if (most == 0) return false;
    }
    for (int k = 0; k < kLanes; ++k) {
      budget[k] = static_cast<uint8_t>(std::min<uint32_t>(left[k], kMaxByteCount));
    }
    return true;
  }

  const Planes& planes_;
  const int w_, h_, area_;
  const int allowance_;
  const Lanes tolerance_;
  const Lanes full_;  // allowance + 1, where a byte holds it
  const TemplatePixel* pixels_;
};

// Template pixels that a pixel of colour c does not match within t.
int64_t MismatchesOn(const Picture& templ, COLORREF c, int t) {
  int64_t n = 0;
  for (int y = 0; y < templ.height(); ++y) {
    const uint8_t* p = templ.row(y);
    for (int x = 0; x < templ.width(); ++x, p += 3) n += !PixelMatches(p, c, t);
  }
  return n;
}

// Whether place a comes before place b in row order.
bool Before(int64_t ax, int64_t ay, int64_t bx, int64_t by) {
  return ay < by || (ay == by && ax < bx);
}

}  // namespace

bool ScanForTemplate(const Picture& picture, RECT area, const Picture& templ, int t,
                     int allowance, POINT& top_left, COLORREF outside) {
  const int w = templ.width(), h = templ.height();
  const int64_t area_w = static_cast<int64_t>(area.right) - area.left + 1;
  const int64_t area_h = static_cast<int64_t>(area.bottom) - area.top + 1;
  if (templ.empty() || allowance < 0 || w > area_w || h > area_h ||
      area_w > Picture::kMaxSide || area_h > Picture::kMaxSide) {
    return false;
  }
  // Where no pixel can match (t < 0) or every pixel does (t >= 255), or the
  // allowance covers the whole template, every place is alike: the first
  // stands for all.
  const int64_t templ_area = static_cast<int64_t>(w) * h;
  if (t < 0 || t >= 255 || allowance >= templ_area) {
    if (t < 0 && allowance < templ_area) return false;
    top_left = POINT{0, 0};
    return true;
  }

  // Places run from (0, 0) to (last_x, last_y), relative to the area. Those
  // in [x_lo, x_hi] x [y_lo, y_hi] meet the picture; every other place sees
  // only the outside colour.
  const int64_t last_x = area_w - w, last_y = area_h - h;
  const int64_t x_lo = std::max<int64_t>(0, -static_cast<int64_t>(area.left) - w + 1);
  const int64_t x_hi = std::min<int64_t>(last_x, picture.width() - 1LL - area.left);
  const int64_t y_lo = std::max<int64_t>(0, -static_cast<int64_t>(area.top) - h + 1);
  int64_t y_hi = std::min<int64_t>(last_y, picture.height() - 1LL - area.top);
  const bool meets = !picture.empty() && x_lo <= x_hi && y_lo <= y_hi;

  // The first place that sees only the outside colour, when such a place
  // matches: none of the places before it in row order, or a meeting place
  // before it, can be the first match then.
  bool outside_match = MismatchesOn(templ, outside, t) <= allowance;
  int64_t first_x = 0, first_y = 0;
  if (outside_match && meets && y_lo == 0 && x_lo == 0) {
    if (x_hi < last_x) {
      first_x = x_hi + 1;
    } else if (y_hi < last_y) {
      first_y = y_hi + 1;
    } else {
      outside_match = false;  // every place meets the picture
    }
  }
  if (outside_match && first_x == 0 && first_y == 0) {
    top_left = POINT{0, 0};
    return true;
  }
  if (!meets) return false;
  if (outside_match) y_hi = std::min(y_hi, first_y);

  // The meeting places, scanned over the part of the area that they cover:
  // the picture and at most a template's size around it.
  const RECT part{static_cast<LONG>(area.left + x_lo), static_cast<LONG>(area.top + y_lo),
                  static_cast<LONG>(area.left + x_hi + w - 1),
                  static_cast<LONG>(area.top + y_hi + h - 1)};
  if (!Planes::Fits(part.right - part.left + 1, part.bottom - part.top + 1)) return false;
  const Planes planes(picture, part, outside);
  POINT hit{};
  const bool found = GroupScan(planes, templ, t, allowance).Find(hit);
  const int64_t hit_x = x_lo + hit.x, hit_y = y_lo + hit.y;
  if (found && (!outside_match || Before(hit_x, hit_y, first_x, first_y))) {
    top_left = POINT{static_cast<LONG>(hit_x), static_cast<LONG>(hit_y)};
    return true;
  }
  if (!outside_match) return false;
  top_left = POINT{static_cast<LONG>(first_x), static_cast<LONG>(first_y)};
  return true;
}
