#include "screen/glyph/text_recog.h"

#include <algorithm>
#include <climits>
#include <cstdint>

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
  // The glyph's code is needed only where the packed comparison cannot go.
  std::vector<int> code;
  PackedGlyph packed = PackGlyphPicture(glyph, other);
  if (!packed.fits) {
    code = GlyphCode(glyph, other);
    packed = PackGlyph(code.data());
  }
  const int threshold = strict ? 100 : section.threshold;
  int best = 0;
  char result = '.';
  for (const GlyphRecord& record : table_->Records(fontId_)) {
    if (best == 100) break;  // nothing scores above a perfect match
    // A record counts only with a score at or above the threshold and
    // above the best so far (the earlier of equal scores stays). Its
    // overlap is at most the smaller ink, and the score grows with the
    // overlap: a record whose bound falls short cannot count.
    const int need = std::max(threshold, best + 1);
    GlyphOverlap o{std::min(packed.ink, record.glyph.ink), packed.ink, record.glyph.ink};
    if (GlyphScore(o) < need) continue;
    if (packed.fits && record.glyph.fits) {
      o.overlap = PackedOverlap(packed, record.glyph);
    } else {
      if (code.empty()) code = GlyphCode(glyph, other);
      o.overlap = CompareGlyphCodes(code.data(), record.code).overlap;
    }
    const int score = GlyphScore(o);
    if (score >= need) {
      best = score;
      result = record.label;
    }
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

}  // namespace

int AreaSpan(LONG first, LONG last) {
  const int64_t span = static_cast<int64_t>(last) - first + 1;
  return static_cast<int>(std::min<int64_t>(std::max<int64_t>(span, 0), INT_MAX));
}

int TextRecog::FindGlyphStart(const Picture& twoColor, RECT area, int startColumn, COLORREF ink) {
  const int height = AreaSpan(area.top, area.bottom);
  // Beyond the picture no column has ink: the search ends there.
  const int columns = std::min(AreaSpan(area.left, area.right), twoColor.width());
  int x = std::max(startColumn, 0);
  while (x < columns && ColumnHasInk(twoColor, height, x, ink)) ++x;
  while (x < columns && !ColumnHasInk(twoColor, height, x, ink)) ++x;
  return x < columns ? x - 1 : -1;
}

int TextRecog::FindGlyphEnd(const Picture& twoColor, RECT area, int startColumn, COLORREF ink) {
  const int width = AreaSpan(area.left, area.right), height = AreaSpan(area.top, area.bottom);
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
