#include "screen/glyph/glyph_code.h"

#include <algorithm>
#include <cstring>

std::vector<int> GlyphCode(const Picture& glyph, COLORREF background) {
  if (glyph.has_palette()) return GlyphCode(ToTrueColor(glyph), background);
  const uint8_t bg[3] = {GetBValue(background), GetGValue(background), GetRValue(background)};
  std::vector<int> code;
  for (int y = 0; y < glyph.height(); ++y) {
    const uint8_t* p = glyph.row(y);
    int run = 0;
    bool run_is_bg = false;
    for (int x = 0; x < glyph.width(); ++x, p += 3) {
      bool is_bg = std::memcmp(p, bg, 3) == 0;
      if (run > 0 && is_bg != run_is_bg) {
        code.push_back(run);
        run = 0;
      }
      run_is_bg = is_bg;
      ++run;
    }
    if (run > 0) code.push_back(run);
    code.push_back(0);
  }
  code.push_back(-1);
  return code;
}

std::string GlyphCodeText(const std::vector<int>& code) {
  std::string text = ",";
  for (size_t i = 0; i < code.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(code[i]);
  }
  return text;
}

namespace {

// Ink of one row starting at p; p is left just past the row's 0, or on the
// label of a record whose last row lacks its 0.
int RowInk(const int*& p) {
  int ink = 0;
  for (int i = 0; *p > 0; ++p, ++i) {
    if (i % 2 == 1) ink += *p;
  }
  if (*p == 0) ++p;
  return ink;
}

// Overlap of two rows; both pointers are left just past their row's 0.
void CompareRows(const int*& a, const int*& b, GlyphOverlap& o) {
  const int* ra = a;
  const int* rb = b;
  o.ink_a += RowInk(a);
  o.ink_b += RowInk(b);
  // Walk both rows' runs together: each segment [pos, end) lies inside one
  // run of each row, and counts when both runs are ink (odd index).
  int end_a = *ra, end_b = *rb;
  bool ink_a = false, ink_b = false;
  int pos = 0;
  while (*ra > 0 && *rb > 0) {
    int end = std::min(end_a, end_b);
    if (ink_a && ink_b) o.overlap += end - pos;
    pos = end;
    if (end_a == end) {
      ++ra;
      end_a += *ra;
      ink_a = !ink_a;
    }
    if (end_b == end) {
      ++rb;
      end_b += *rb;
      ink_b = !ink_b;
    }
  }
}

// Single precision on every target: on x87 a value is held wider than float
// until it is stored, and a wider 53 / 100 x 100 would truncate to 53.
float StoreFloat(float v) {
  volatile float stored = v;
  return stored;
}

}  // namespace

int GlyphInk(const int* code) {
  int ink = 0;
  while (*code >= 0) ink += RowInk(code);
  return ink;
}

GlyphOverlap CompareGlyphCodes(const int* a, const int* b) {
  GlyphOverlap o;
  while (*a >= 0 && *b >= 0) CompareRows(a, b, o);
  while (*a >= 0) o.ink_a += RowInk(a);
  while (*b >= 0) o.ink_b += RowInk(b);
  return o;
}

int GlyphScore(const GlyphOverlap& o) {
  int larger = std::max(o.ink_a, o.ink_b);
  if (larger == 0) return 0;
  float ratio = StoreFloat(static_cast<float>(o.overlap) / static_cast<float>(larger));
  return static_cast<int>(StoreFloat(ratio * 100.0f));
}
