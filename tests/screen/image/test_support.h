// Small helpers of the image and glyph tests: pictures drawn from text, and
// a tolerance that is reset on every way out.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "screen/image/color_match.h"
#include "screen/image/picture.h"

// One character per pixel, one string per row from the top; characters not
// in the map take the colour other (black unless given).
inline Picture PictureFromText(const std::vector<std::string>& rows,
                               const std::map<char, COLORREF>& colors,
                               COLORREF other = RGB(0, 0, 0)) {
  Picture p(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      auto it = colors.find(rows[y][x]);
      p.SetPixel(x, y, it == colors.end() ? other : it->second);
    }
  }
  return p;
}

class ScopedTolerance {
 public:
  explicit ScopedTolerance(int t) { ColorTolerance = t; }
  ~ScopedTolerance() { ColorTolerance = 0; }
};
