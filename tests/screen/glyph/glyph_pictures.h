// Small glyph pictures drawn as text in the tests: '#' is ink (black), any
// other character background (white), one string per row from the top.
#pragma once

#include <string>
#include <vector>

#include "screen/image/picture.h"

constexpr COLORREF kInk = 0x000000;
constexpr COLORREF kPaper = 0xFFFFFF;

inline Picture DrawGlyph(const std::vector<std::string>& rows, COLORREF ink = kInk,
                         COLORREF paper = kPaper) {
  int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  Picture p(width, static_cast<int>(rows.size()));
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) p.SetPixel(x, y, rows[y][x] == '#' ? ink : paper);
  }
  return p;
}
