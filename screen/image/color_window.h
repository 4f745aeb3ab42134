// A colour's tolerance window, [colour - t, colour + t] per channel cut to
// 0..255, tested on 24-bit rows where they lie: one pixel at a time without
// a branch, or, where the processor has SSE2 (every x86-64, and the 32-bit
// build asks for it), sixteen pixels at a time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/wintypes.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

  // out := sixteen copies of the three bytes of a pixel (48 bytes).
  static void RepeatPixel(const uint8_t pixel[3], uint8_t* out) {
    std::memcpy(out, pixel, 3);
    for (int n = 3; n < 48; n *= 2) std::memcpy(out + n, out, static_cast<size_t>(std::min(n, 48 - n)));
  }

 private:
  uint8_t lo_[3];
  unsigned span_[3];
#ifdef __SSE2__
  __m128i lo16_[3], hi16_[3];
#endif
};
