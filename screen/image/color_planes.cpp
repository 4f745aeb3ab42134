#include "screen/image/color_planes.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define TW_SPLIT_WITH_SSSE3 1
#include <tmmintrin.h>
#endif

namespace {

void SplitPlain(const uint8_t* s, int count, uint8_t* b, uint8_t* g, uint8_t* r) {
  for (int x = 0; x < count; ++x, s += 3) {
    b[x] = s[0];
    g[x] = s[1];
    r[x] = s[2];
  }
}

#ifdef TW_SPLIT_WITH_SSSE3
// Sixteen pixels at a time: three 16-byte loads, and each plane gathers its
// bytes from the three with one byte shuffle each (-1 lanes come out 0).
// Byte shuffles need SSSE3, which not every processor the program may meet
// has, so this is chosen at run time.
__attribute__((target("ssse3"))) void SplitSsse3(const uint8_t* s, int count, uint8_t* b,
                                                  uint8_t* g, uint8_t* r) {
  const __m128i b0 = _mm_setr_epi8(0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i b1 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14, -1, -1, -1, -1, -1);
  const __m128i b2 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 4, 7, 10, 13);
  const __m128i g0 = _mm_setr_epi8(1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i g1 = _mm_setr_epi8(-1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1);
  const __m128i g2 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14);
  const __m128i r0 = _mm_setr_epi8(2, 5, 8, 11, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i r1 = _mm_setr_epi8(-1, -1, -1, -1, -1, 1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1);
  const __m128i r2 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15);
  int x = 0;
  for (; x + 16 <= count; x += 16, s += 48) {
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16));
    const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 32));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(b + x),
                     _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(v0, b0), _mm_shuffle_epi8(v1, b1)),
                                  _mm_shuffle_epi8(v2, b2)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(g + x),
                     _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(v0, g0), _mm_shuffle_epi8(v1, g1)),
                                  _mm_shuffle_epi8(v2, g2)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(r + x),
                     _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(v0, r0), _mm_shuffle_epi8(v1, r1)),
                                  _mm_shuffle_epi8(v2, r2)));
  }
  SplitPlain(s, count - x, b + x, g + x, r + x);
}

bool HasSsse3() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
  }();
  return has;
}
#endif

}  // namespace

void SplitIntoPlanes(const uint8_t* row, int count, uint8_t* b, uint8_t* g, uint8_t* r) {
#ifdef TW_SPLIT_WITH_SSSE3
  if (HasSsse3()) {
    SplitSsse3(row, count, b, g, r);
    return;
  }
#endif
  SplitPlain(row, count, b, g, r);
}
