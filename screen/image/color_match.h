// The colour match rule of every search: a pixel matches a colour within a
// tolerance t when its red, green and blue each differ from the colour's by
// at most t (inclusive). t = 0 is an exact match; a negative t matches
// nothing.
#pragma once

#include <cstdint>

#include "base/wintypes.h"

// The tolerance of the template searches and the colour-pixel search. Their
// callers set it before a search and set it back to 0 after it; the colour
// counts and the two-colour reduction take theirs as an argument.
extern int ColorTolerance;

inline bool ChannelNear(int a, int b, int t) {
  int d = a - b;
  return d <= t && -d <= t;
}

inline bool ColorsMatch(COLORREF a, COLORREF b, int t) {
  return ChannelNear(GetRValue(a), GetRValue(b), t) && ChannelNear(GetGValue(a), GetGValue(b), t) &&
         ChannelNear(GetBValue(a), GetBValue(b), t);
}

// A pixel of a 24-bit row (blue, green, red bytes) against a colour.
inline bool PixelMatches(const uint8_t* bgr, COLORREF c, int t) {
  return ChannelNear(bgr[0], GetBValue(c), t) && ChannelNear(bgr[1], GetGValue(c), t) &&
         ChannelNear(bgr[2], GetRValue(c), t);
}
