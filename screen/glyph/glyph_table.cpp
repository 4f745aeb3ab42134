#include "screen/glyph/glyph_table.h"

#include <string_view>

#include "screen/glyph/data_file_check.h"
#include "screen/glyph/glyph_table_format.h"

namespace {

constexpr std::string_view kGlyphTableText =
#include "glyph_table_text.inc"
    ;

constexpr GlyphTableCheck kCheck = CheckGlyphTable(kGlyphTableText);

// A malformed res/glyph_table.txt stops the build here.
static_assert(DataFileIsValid<GlyphTableError, kCheck.error, kCheck.line>());

constexpr auto kGlyphTable = ReadGlyphTable<kCheck.size>(kGlyphTableText);

}  // namespace

const int* const GlyphTable = kGlyphTable.data();
const int GlyphTableSize = kCheck.size;

const GlyphSections& GlyphTableSections() {
  static const GlyphSections sections(GlyphTable, GlyphTableSize);
  return sections;
}
