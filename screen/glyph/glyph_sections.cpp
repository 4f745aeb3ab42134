#include "screen/glyph/glyph_sections.h"

#include "screen/glyph/glyph_fonts.h"

GlyphSection ScanGlyphSection(const int* table, int size, int fontId) {
  GlyphSection s;
  for (int i = 0; i < size; ++i) {
    if (table[i] == fontId) {
      s.start = i + 3;
      s.threshold = i + 1 < size ? table[i + 1] : 0;
    } else if (table[i] == kGlyphSectionEnd && s.start >= 0) {
      s.end = i;
      return s;
    }
  }
  if (s.start >= 0) s.end = size;
  return s;
}

GlyphSections::GlyphSections(const int* table, int size) : table_(table) {
  for (int id = kFirstId; id <= kLastId; ++id) {
    const GlyphSection s = ScanGlyphSection(table, size, id);
    sections_[id - kFirstId] = s;
    if (s.found()) records_[id - kFirstId] = ReadGlyphRecords(table, s.start, s.end);
  }
}

const GlyphSection& GlyphSections::Find(int fontId) const {
  if (fontId < kFirstId || fontId > kLastId) return none_;
  return sections_[fontId - kFirstId];
}

const std::vector<GlyphRecord>& GlyphSections::Records(int fontId) const {
  if (fontId < kFirstId || fontId > kLastId) return no_records_;
  return records_[fontId - kFirstId];
}
