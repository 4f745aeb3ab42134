// Glyphs made ready for comparison. A code is read as the comparison reads
// it (each row's runs from the left, the first one background) and its rows
// are laid out as bit masks, bit x of a row set where pixel x is ink, two
// rows to a 64-bit word: the overlap of two glyphs is then the set bits of
// the words of the one and-ed with those of the other, since rows pair from
// the top and pixels from the left. Each font section's records are read so
// once, when the table's sections are found.
#pragma once

#include <cstdint>
#include <vector>

#include "base/wintypes.h"
#include "screen/image/picture.h"

struct PackedGlyph {
  static constexpr int kMaxRows = 32;
  static constexpr int kMaxWidth = 32;
  uint64_t words[kMaxRows / 2] = {};
  int word_count = 0;
  int ink = 0;  // as GlyphInk counts it
  // Every row within kMaxWidth pixels and no more than kMaxRows rows; a
  // glyph that does not fit is compared by its runs instead.
  bool fits = true;
};

// The glyph of a code or record (it ends at its first negative value).
PackedGlyph PackGlyph(const int* code);

// The glyph of GlyphCode(picture, background), made from the pixels
// without the code: a row that begins with ink is read as the code reads
// it, its background as ink. A palette picture, or one wider than
// kMaxWidth or taller than kMaxRows, gives a glyph that does not fit (and
// whose ink is not counted).
PackedGlyph PackGlyphPicture(const Picture& picture, COLORREF background);

// Positions that are ink in both, as CompareGlyphCodes counts them; both
// must fit.
int PackedOverlap(const PackedGlyph& a, const PackedGlyph& b);

// One record of a font section: its label's character, its runs in the
// table, and its glyph.
struct GlyphRecord {
  char label;
  const int* code;
  PackedGlyph glyph;
};

// The records between start (a record's first value) and end, as the
// recogniser reads them: each runs up to its label, the first negative
// value; a last record without one before end is no record.
std::vector<GlyphRecord> ReadGlyphRecords(const int* table, int start, int end);
