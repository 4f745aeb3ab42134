#include "screen/image/two_colors.h"

#include <utility>

#include "screen/image/color_match.h"

bool ReduceToTwoColors(const Picture& in, COLORREF a, COLORREF b, Picture& out, int tolerance) {
  Picture result = in;
  bool matched = false;
  for (int y = 0; y < result.height(); ++y) {
    if (result.has_palette()) {
      for (int x = 0; x < result.width(); ++x) {
        bool m = ColorsMatch(result.GetPixel(x, y), a, tolerance);
        matched |= m;
        result.SetPixel(x, y, m ? a : b);
      }
      continue;
    }
    uint8_t* p = result.row(y);
    for (int x = 0; x < result.width(); ++x, p += 3) {
      bool m = PixelMatches(p, a, tolerance);
      matched |= m;
      COLORREF c = m ? a : b;
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
    }
  }
  out = std::move(result);
  return matched;
}
