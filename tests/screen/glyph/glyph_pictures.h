// Small glyph pictures drawn as text in the tests: '#' is ink (black), any
// other character background (white), one string per row from the top.
#pragma once

#include <string>
#include <vector>

#include "screen/image/picture.h"
#include "tests/screen/image/test_support.h"

constexpr COLORREF kInk = 0x000000;
constexpr COLORREF kPaper = 0xFFFFFF;

inline Picture DrawGlyph(const std::vector<std::string>& rows, COLORREF ink = kInk,
                         COLORREF paper = kPaper) {
  return PictureFromText(rows, {{'#', ink}}, paper);
}
