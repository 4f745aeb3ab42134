#include "screen/glyph/glyph_table.h"

#include <string_view>

#include "screen/glyph/glyph_table_format.h"

namespace {

constexpr std::string_view kGlyphTableText =
#include "glyph_table_text.inc"
    ;

constexpr GlyphTableCheck kCheck = CheckGlyphTable(kGlyphTableText);

// A malformed res/glyph_table.txt stops the build here; the compiler names
// the error and its line in the template arguments of this instantiation.
template <GlyphTableError error, int line>
constexpr bool GlyphTableFileIsValid() {
  static_assert(error == GlyphTableError::kNone,
                "res/glyph_table.txt is malformed: see 'error' and 'line' in the instantiation above");
  return true;
}
static_assert(GlyphTableFileIsValid<kCheck.error, kCheck.line>());

constexpr auto kGlyphTable = ReadGlyphTable<kCheck.size>(kGlyphTableText);

}  // namespace

const int* const GlyphTable = kGlyphTable.data();
const int GlyphTableSize = kCheck.size;

const GlyphSections& GlyphTableSections() {
  static const GlyphSections sections(GlyphTable, GlyphTableSize);
  return sections;
}
