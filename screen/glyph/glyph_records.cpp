#include "screen/glyph/glyph_records.h"

#include <algorithm>

#include "screen/glyph/glyph_code.h"
#include "screen/glyph/glyph_fonts.h"
#include "screen/image/bit_count.h"

PackedGlyph PackGlyph(const int* code) {
  PackedGlyph g;
  g.ink = GlyphInk(code);
  int row = 0;
  for (const int* p = code; *p >= 0; ++row) {
    uint64_t mask = 0;
    int64_t pos = 0;
    for (int i = 0; *p > 0; ++p, ++i) {
      const int64_t end = pos + *p;
      if (end > PackedGlyph::kMaxWidth) {
        g.fits = false;
      } else if (i % 2 == 1) {
        mask |= ((uint64_t{1} << (end - pos)) - 1) << pos;
      }
      pos = end;
    }
    if (*p == 0) ++p;  // a record's last row may end on its label instead
    if (row >= PackedGlyph::kMaxRows) {
      g.fits = false;
      continue;
    }
    g.words[row / 2] |= mask << (32 * (row % 2));
  }
  g.word_count = (std::min(row, PackedGlyph::kMaxRows) + 1) / 2;
  return g;
}

PackedGlyph PackGlyphPicture(const Picture& picture, COLORREF background) {
  PackedGlyph g;
  const int w = picture.width(), h = picture.height();
  if (picture.has_palette() || w > PackedGlyph::kMaxWidth || h > PackedGlyph::kMaxRows) {
    g.fits = false;
    return g;
  }
  const uint8_t bg[3] = {GetBValue(background), GetGValue(background), GetRValue(background)};
  const uint64_t row_bits = w == 0 ? 0 : (uint64_t{1} << w) - 1;
  uint64_t counts = 0;
  for (int y = 0; y < h; ++y) {
    const uint8_t* p = picture.row(y);
    uint64_t ink = 0;
    for (int x = 0; x < w; ++x, p += 3) {
      const bool is_bg = p[0] == bg[0] && p[1] == bg[1] && p[2] == bg[2];
      ink |= static_cast<uint64_t>(!is_bg) << x;
    }
    if (ink & 1) ink = ~ink & row_bits;  // the code's first run is read as background
    g.words[y / 2] |= ink << (32 * (y % 2));
    counts += BitsPerByte(ink);
  }
  g.ink = SumOfBytes(counts);
  g.word_count = (h + 1) / 2;
  return g;
}

int PackedOverlap(const PackedGlyph& a, const PackedGlyph& b) {
  // Byte counts of up to 31 words fit their bytes (8 each) before the sum.
  const int n = std::min(a.word_count, b.word_count);
  uint64_t counts = 0;
  for (int k = 0; k < n; ++k) counts += BitsPerByte(a.words[k] & b.words[k]);
  return SumOfBytes(counts);
}

std::vector<GlyphRecord> ReadGlyphRecords(const int* table, int start, int end) {
  std::vector<GlyphRecord> records;
  while (start < end) {
    int label = start;
    while (label < end && table[label] >= 0) ++label;
    if (label == end) break;
    records.push_back(GlyphRecord{GlyphLabelChar(table[label]), table + start, PackGlyph(table + start)});
    start = label + 1;
  }
  return records;
}
