// The run-length code of a glyph picture and the overlap score of two codes.
//
// A code lists, row by row from the top, the lengths of the runs of
// background and of ink pixels from the left (beginning with whichever the
// row's first pixel is), each row closed by 0; -1 follows the last row. A
// table record has the same form with its label in place of the -1. When two
// codes are compared, every row is read as background first, so a row that
// begins with ink is misread: the recogniser's crops always begin with an
// empty column.
#pragma once

#include <string>
#include <vector>

#include "base/wintypes.h"
#include "screen/image/picture.h"

// Pixels exactly equal to background are background, all others ink. A
// palette picture is read through its palette.
std::vector<int> GlyphCode(const Picture& glyph, COLORREF background);

// The learn-mode text of a code: a comma, then every value followed by a
// comma except the last: ",1,3,1,0,1,3,1,0,-1".
std::string GlyphCodeText(const std::vector<int>& code);

// Ink pixels of a code or record (it ends at its first negative value).
int GlyphInk(const int* code);

struct GlyphOverlap {
  int overlap = 0;  // positions that are ink in both
  int ink_a = 0;
  int ink_b = 0;
};
// Rows are paired from the top and pixels from the left; rows and pixels
// that only one side has count only toward that side's ink.
GlyphOverlap CompareGlyphCodes(const int* a, const int* b);

// overlap / larger ink x 100 in single precision, truncated; 0 without ink.
int GlyphScore(const GlyphOverlap& o);
