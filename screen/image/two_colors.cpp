#include "screen/image/two_colors.h"

#include <algorithm>
#include <utility>

#include "screen/image/color_match.h"
#include "screen/image/color_window.h"

namespace {

// Writes sixteen pixels: a where bit 3k of `matched` is set, else b.
class BlockWriter {
 public:
  BlockWriter(COLORREF a, COLORREF b) {
    const uint8_t ca[3] = {GetBValue(a), GetGValue(a), GetRValue(a)};
    const uint8_t cb[3] = {GetBValue(b), GetGValue(b), GetRValue(b)};
    ColorWindow::RepeatPixel(ca, a_);
    ColorWindow::RepeatPixel(cb, b_);
#ifdef __SSE2__
    for (int k = 0; k < 3; ++k) {
      a16_[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a_ + 16 * k));
      b16_[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b_ + 16 * k));
    }
#endif
  }

  void Write(uint64_t matched, uint8_t* out) const {
    const uint64_t bytes = matched | (matched << 1) | (matched << 2);  // each pixel's three
#ifdef __SSE2__
    const __m128i bit = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
    for (int k = 0; k < 3; ++k) {
      const uint64_t lo = (bytes >> (16 * k)) & 0xFF, hi = (bytes >> (16 * k + 8)) & 0xFF;
      const __m128i spread = _mm_set_epi64x(static_cast<long long>(hi * 0x0101010101010101ull),
                                            static_cast<long long>(lo * 0x0101010101010101ull));
      const __m128i take_a = _mm_cmpeq_epi8(_mm_and_si128(spread, bit), bit);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * k),
                       _mm_or_si128(_mm_and_si128(take_a, a16_[k]), _mm_andnot_si128(take_a, b16_[k])));
    }
#else
    for (int j = 0; j < 48; ++j) out[j] = (bytes >> j) & 1 ? a_[j] : b_[j];
#endif
  }

  // One pixel.
  void WriteOne(bool matched, uint8_t* out) const {
    const uint8_t* c = matched ? a_ : b_;
    out[0] = c[0];
    out[1] = c[1];
    out[2] = c[2];
  }

 private:
  uint8_t a_[48], b_[48];
#ifdef __SSE2__
  __m128i a16_[3], b16_[3];
#endif
};

// One 24-bit row: sixteen pixels at a time where it is long enough (the last
// sixteen again, from the input, where the row is not a multiple of
// sixteen). True when some pixel matched.
bool ReduceRow(const uint8_t* in, uint8_t* out, int width, const ColorWindow& window,
               const BlockWriter& writer) {
  uint64_t any = 0;
  int x = 0;
  if (width >= 16) {
    for (; x + 16 <= width; x += 16) {
      const uint64_t m = window.Block(in + 3 * x);
      writer.Write(m, out + 3 * x);
      any |= m;
    }
    if (x < width) {
      const uint64_t m = window.Block(in + 3 * (width - 16));
      writer.Write(m, out + 3 * (width - 16));
      any |= m;
      x = width;
    }
  }
  for (; x < width; ++x) {
    const bool m = window.Matches(in + 3 * x);
    writer.WriteOne(m, out + 3 * x);
    any |= m;
  }
  return any != 0;
}

}  // namespace

bool ReduceToTwoColors(const Picture& in, COLORREF a, COLORREF b, Picture& out, int tolerance) {
  bool matched = false;
  if (in.has_palette()) {
    Picture result = in;
    for (int y = 0; y < result.height(); ++y) {
      for (int x = 0; x < result.width(); ++x) {
        bool m = ColorsMatch(result.GetPixel(x, y), a, tolerance);
        matched |= m;
        result.SetPixel(x, y, m ? a : b);
      }
    }
    out = std::move(result);
    return matched;
  }
  // Written afresh from the input, which out may be.
  Picture result(in.width(), in.height());
  if (tolerance < 0) {
    result.Fill(b);
  } else {
    const ColorWindow window(a, std::min(tolerance, 255));
    const BlockWriter writer(a, b);
    for (int y = 0; y < result.height(); ++y) {
      matched |= ReduceRow(in.row(y), result.row(y), in.width(), window, writer);
    }
  }
  out = std::move(result);
  return matched;
}
