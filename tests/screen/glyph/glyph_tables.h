// Glyph tables made in the tests from text pictures, the way learn mode and
// the table's maintainer make records: the glyph's code with its label in
// place of the -1.
#pragma once

#include <string>
#include <vector>

#include "screen/glyph/glyph_code.h"
#include "screen/glyph/glyph_fonts.h"
#include "screen/glyph/glyph_sections.h"
#include "tests/screen/glyph/glyph_pictures.h"

struct TestRecord {
  std::vector<std::string> rows;
  char label;
};

// One section of records: font id, threshold, 0, the records, 2000.
inline std::vector<int> SectionValues(int fontId, int threshold, const std::vector<TestRecord>& records) {
  std::vector<int> values = {fontId, threshold, 0};
  for (const TestRecord& r : records) {
    std::vector<int> code = GlyphCode(DrawGlyph(r.rows), kPaper);
    code.back() = GlyphLabelFor(r.label);
    values.insert(values.end(), code.begin(), code.end());
  }
  values.push_back(kGlyphSectionEnd);
  return values;
}

// A table and its sections, kept together so the sections' pointer stays
// valid.
struct TestTable {
  explicit TestTable(std::vector<int> v) : values(std::move(v)), sections(values) {}
  TestTable(const TestTable&) = delete;
  std::vector<int> values;
  GlyphSections sections;
};
