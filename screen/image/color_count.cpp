#include "screen/image/color_count.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "screen/image/bit_count.h"
#include "screen/image/capture.h"
#include "screen/image/color_match.h"

namespace {

// A colour's tolerance window, [colour - t, colour + t] per channel cut to
// 0..255, tested on 24-bit rows where they lie: one pixel at a time without
// a branch, or, where the processor has SSE2 (every x86-64, and the 32-bit
// build asks for it), sixteen pixels at a time.
class ColorWindow {
 public:
  // t in 0..255; a negative tolerance matches nothing and is its callers'
  // to handle.
  ColorWindow(COLORREF color, int t) {
    const int c[3] = {GetBValue(color), GetGValue(color), GetRValue(color)};
    for (int i = 0; i < 3; ++i) {
      lo_[i] = static_cast<uint8_t>(std::max(c[i] - t, 0));
      span_[i] = static_cast<unsigned>(std::min(c[i] + t, 255) - lo_[i]);
    }
#ifdef __SSE2__
    uint8_t lo[48], hi[48];
    const uint8_t top[3] = {static_cast<uint8_t>(lo_[0] + span_[0]),
                            static_cast<uint8_t>(lo_[1] + span_[1]),
                            static_cast<uint8_t>(lo_[2] + span_[2])};
    RepeatPixel(lo_, lo);
    RepeatPixel(top, hi);
    for (int k = 0; k < 3; ++k) {
      lo16_[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lo + 16 * k));
      hi16_[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hi + 16 * k));
    }
#endif
  }

  // The pixel of blue, green and red bytes at p.
  bool Matches(const uint8_t* p) const {
    return ((static_cast<unsigned>(p[0] - lo_[0]) <= span_[0]) &
            (static_cast<unsigned>(p[1] - lo_[1]) <= span_[1]) &
            (static_cast<unsigned>(p[2] - lo_[2]) <= span_[2])) != 0;
  }

#ifdef __SSE2__
  // Sixteen pixels at p (48 bytes): bit 3k set where pixel k matches. Each
  // byte is tested against its channel's window, and a pixel matches where
  // all three of its bytes do.
  uint64_t Block(const uint8_t* p) const {
    uint64_t m = 0;
    for (int k = 0; k < 3; ++k) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
      const __m128i out = _mm_or_si128(_mm_subs_epu8(lo16_[k], v), _mm_subs_epu8(v, hi16_[k]));
      const uint64_t in =
          static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(out, _mm_setzero_si128())));
      m |= in << (16 * k);
    }
    return m & (m >> 1) & (m >> 2) & kPixelBits;
  }
#else
  uint64_t Block(const uint8_t* p) const {
    uint64_t m = 0;
    for (int k = 0; k < 16; ++k) m |= static_cast<uint64_t>(Matches(p + 3 * k)) << (3 * k);
    return m;
  }
#endif

  // Bit 3k for each of sixteen pixels.
  static constexpr uint64_t kPixelBits = 0x249249249249ull;

 private:
  // out := sixteen copies of the three bytes of a pixel (48 bytes).
  static void RepeatPixel(const uint8_t pixel[3], uint8_t* out) {
    std::memcpy(out, pixel, 3);
    for (int n = 3; n < 48; n *= 2) std::memcpy(out + n, out, static_cast<size_t>(std::min(n, 48 - n)));
  }

  uint8_t lo_[3];
  unsigned span_[3];
#ifdef __SSE2__
  __m128i lo16_[3], hi16_[3];
#endif
};

// The matching pixels of count pixels of a row from p: sixteen at a time
// where the row is long enough, the last sixteen less those counted. Each
// block's bits are summed per byte (at most 3 to a byte: pixel bits lie
// three apart), the bytes added up once for the row.
int CountInRow(const uint8_t* p, int count, const ColorWindow& window) {
  int n = 0, x = 0;
  if (count >= 16) {
    uint64_t bytes = 0;
    int blocks = 0;
    for (; x + 16 <= count; x += 16) {
      bytes += BitsPerByte(window.Block(p + 3 * x));
      if (++blocks == 85) {  // 85 x 3 = 255: as many as a byte sums
        n += SumOfBytes(bytes);
        bytes = 0;
        blocks = 0;
      }
    }
    if (x < count) {
      const int counted = 16 - (count - x);
      bytes += BitsPerByte(window.Block(p + 3 * (count - 16)) & ~((uint64_t{1} << (3 * counted)) - 1));
      x = count;
    }
    n += SumOfBytes(bytes);
  }
  for (; x < count; ++x) n += window.Matches(p + 3 * x);
  return n;
}

// The matching pixels of the columns x0..x1 and rows y0..y1 (inclusive),
// which lie on the picture.
int64_t CountOnPicture(const Picture& picture, COLORREF color, int tolerance, int x0, int y0, int x1,
                       int y1) {
  int64_t count = 0;
  if (picture.has_palette()) {
    bool matches[256] = {};
    for (size_t i = 0; i < picture.palette().size(); ++i) {
      matches[i] = ColorsMatch(picture.palette()[i], color, tolerance);
    }
    for (int y = y0; y <= y1; ++y) {
      const uint8_t* p = picture.row(y);
      for (int x = x0; x <= x1; ++x) count += matches[p[x]];
    }
    return count;
  }
  if (tolerance < 0) return 0;
  const ColorWindow window(color, std::min(tolerance, 255));
  for (int y = y0; y <= y1; ++y) {
    count += CountInRow(picture.row(y) + static_cast<size_t>(x0) * 3, x1 - x0 + 1, window);
  }
  return count;
}

int Saturated(uint64_t n) { return n > static_cast<uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(n); }

}  // namespace

int CountColorPixels(const Picture& picture, COLORREF color, int tolerance) {
  if (picture.empty()) return 0;
  return Saturated(static_cast<uint64_t>(CountOnPicture(
      picture, color, tolerance, 0, 0, picture.width() - 1, picture.height() - 1)));
}

int CountColorPixelsInBitmap(const Picture& picture, COLORREF color, int left, int top,
                             int right, int bottom, int tolerance) {
  const int64_t width = static_cast<int64_t>(right) - left + 1;
  const int64_t height = static_cast<int64_t>(bottom) - top + 1;
  if (width <= 0 || height <= 0) return 0;
  // The part on the picture is counted in place; every other pixel of the
  // rectangle is what a crop would hold there: black, or on a palette
  // picture the entry nearest black.
  const int x0 = std::max(left, 0), y0 = std::max(top, 0);
  const int x1 = static_cast<int>(std::min<int64_t>(right, picture.width() - 1LL));
  const int y1 = static_cast<int>(std::min<int64_t>(bottom, picture.height() - 1LL));
  uint64_t count = 0, on_picture = 0;
  if (x0 <= x1 && y0 <= y1) {
    count = static_cast<uint64_t>(CountOnPicture(picture, color, tolerance, x0, y0, x1, y1));
    on_picture = static_cast<uint64_t>(x1 - x0 + 1) * static_cast<uint64_t>(y1 - y0 + 1);
  }
  const COLORREF outside = picture.has_palette()
                               ? picture.palette()[picture.NearestPaletteIndex(RGB(0, 0, 0))]
                               : RGB(0, 0, 0);
  // Sides of at most 2^32: only the rectangle of the whole int range has
  // more pixels than 64 unsigned bits hold, and it is counted as the most
  // (the count saturates anyway).
  const uint64_t all = (width >> 32) != 0 && (height >> 32) != 0
                           ? UINT64_MAX
                           : static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  if (ColorsMatch(outside, color, tolerance)) count += all - on_picture;
  return Saturated(count);
}

int CountColorPixelsInWindow(HWND window, COLORREF color, int left, int top, int right,
                             int bottom, int tolerance) {
  RECT rect{left, top, right, bottom};
  Picture screen_copy;
  const Picture& source = CaptureSource(window, rect, screen_copy);
  return CountColorPixelsInBitmap(source, color, rect.left, rect.top, rect.right, rect.bottom,
                                  tolerance);
}

int CountPixelsLike(const Picture& picture, int x, int y, int tolerance) {
  if (picture.has_palette() || !picture.contains(x, y)) return 0;
  return CountColorPixels(picture, picture.GetPixel(x, y), tolerance);
}
