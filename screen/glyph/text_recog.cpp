#include "screen/glyph/text_recog.h"

#include <algorithm>

#include "screen/glyph/glyph_code.h"
#include "screen/glyph/glyph_fonts.h"
#include "screen/glyph/glyph_table.h"

TextRecog::TextRecog() : table_(&GlyphTableSections()) {}

TextRecog::TextRecog(const GlyphSections& table) : table_(&table) {}

TextRecog::~TextRecog() = default;

void TextRecog::Init(HWND window, int x, int y, int fontId) {
  window_ = window;
  x_ = x;
  y_ = y;
  fontId_ = fontId;
}

char TextRecog::ClassifyGlyph(const Picture& glyph, COLORREF other, bool strict) const {
  const GlyphSection& section = table_->Find(fontId_);
  if (!section.found()) return '.';
  const std::vector<int> code = GlyphCode(glyph, other);
  const int threshold = strict ? 100 : section.threshold;
  const int* table = table_->table();
  int best = 0;
  char result = '.';
  for (int start = section.start; start < section.end;) {
    int label = start;
    while (label < section.end && table[label] >= 0) ++label;
    if (label == section.end) break;
    int score = GlyphScore(CompareGlyphCodes(code.data(), table + start));
    if (score >= threshold && score > best) {
      best = score;
      result = GlyphLabelChar(table[label]);
    }
    start = label + 1;
  }
  return result;
}

namespace {

// Whether column x of the area holds an ink pixel. The area is clamped to
// the picture: pixels outside it are no ink.
bool ColumnHasInk(const Picture& picture, int height, int x, COLORREF ink) {
  if (x < 0 || x >= picture.width()) return false;
  const int rows = std::min(height, picture.height());
  if (picture.has_palette()) {
    for (int y = 0; y < rows; ++y) {
      if (picture.GetPixel(x, y) == ink) return true;
    }
    return false;
  }
  const uint8_t b = GetBValue(ink), g = GetGValue(ink), r = GetRValue(ink);
  for (int y = 0; y < rows; ++y) {
    const uint8_t* p = picture.row(y) + x * 3;
    if (p[0] == b && p[1] == g && p[2] == r) return true;
  }
  return false;
}

int AreaWidth(RECT area) { return area.right - area.left + 1; }
int AreaHeight(RECT area) { return area.bottom - area.top + 1; }

}  // namespace

int TextRecog::FindGlyphStart(const Picture& twoColor, RECT area, int startColumn, COLORREF ink) {
  const int width = AreaWidth(area), height = AreaHeight(area);
  int x = std::max(startColumn, 0);
  while (x < width && ColumnHasInk(twoColor, height, x, ink)) ++x;
  while (x < width && !ColumnHasInk(twoColor, height, x, ink)) ++x;
  return x < width ? x - 1 : -1;
}

int TextRecog::FindGlyphEnd(const Picture& twoColor, RECT area, int startColumn, COLORREF ink) {
  const int width = AreaWidth(area), height = AreaHeight(area);
  for (int x = std::max(startColumn, 0); x < width; ++x) {
    if (!ColumnHasInk(twoColor, height, x, ink)) return x;
  }
  return -1;
}

int TextRecog::ToInt(const std::string& text) {
  // Unsigned, so that an over-long text wraps instead of overflowing.
  unsigned value = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') value = value * 10u + static_cast<unsigned>(c - '0');
  }
  if (!text.empty() && text[0] == '-') value = 0u - value;
  return static_cast<int>(value);
}
