#include "screen/glyph/glyph_code.h"

#include <gtest/gtest.h>

#include "tests/screen/glyph/glyph_pictures.h"

namespace {

TEST(GlyphCodeTest, RunsPerRowClosedByZeroThenMinusOne) {
  Picture two_rows = DrawGlyph({".###.", ".###."});
  std::vector<int> code = GlyphCode(two_rows, kPaper);
  EXPECT_EQ(code, (std::vector<int>{1, 3, 1, 0, 1, 3, 1, 0, -1}));
  EXPECT_EQ(GlyphCodeText(code), ",1,3,1,0,1,3,1,0,-1");
}

TEST(GlyphCodeTest, RowsMayBeginWithInkAndBackgroundIsExact) {
  Picture p = DrawGlyph({"##..#", "....."});
  p.SetPixel(3, 1, 0xFEFFFF);  // one step off white is ink
  EXPECT_EQ(GlyphCode(p, kPaper), (std::vector<int>{2, 2, 1, 0, 3, 1, 1, 0, -1}));
}

TEST(GlyphCodeTest, PalettePictureIsReadThroughItsPalette) {
  Picture p = Picture::WithPalette(5, 2, 8, {kPaper, kInk});
  for (int x = 1; x <= 3; ++x) p.SetIndex(x, 0, 1);
  EXPECT_EQ(GlyphCode(p, kPaper), (std::vector<int>{1, 3, 1, 0, 5, 0, -1}));
}

// Codes from text pictures, for the comparisons below.
std::vector<int> Code(const std::vector<std::string>& rows) { return GlyphCode(DrawGlyph(rows), kPaper); }

TEST(GlyphCodeTest, OverlapPairsRowsFromTheTopAndPixelsFromTheLeft) {
  struct Case {
    const char* what;
    std::vector<std::string> a, b;
    int overlap, ink_a, ink_b;
  } cases[] = {
      {"same", {".##.", ".#.."}, {".##.", ".#.."}, 3, 3, 3},
      {"shifted", {".##..", "....."}, {"..##.", "....."}, 1, 2, 2},
      {"b taller: its extra row counts only for b", {".#."}, {".#.", ".##"}, 1, 1, 3},
      {"b wider: its extra columns count only for b", {".#.", ".#."}, {".#.##", ".#..."}, 2, 2, 4},
      {"a row starting with ink is read as background first", {"#.", ".."}, {".#", ".."}, 1, 1, 1},
      {"no ink", {"..."}, {"..."}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<int> a = Code(c.a), b = Code(c.b);
    GlyphOverlap o = CompareGlyphCodes(a.data(), b.data());
    EXPECT_EQ(o.overlap, c.overlap) << c.what;
    EXPECT_EQ(o.ink_a, c.ink_a) << c.what;
    EXPECT_EQ(o.ink_b, c.ink_b) << c.what;
    GlyphOverlap swapped = CompareGlyphCodes(b.data(), a.data());
    EXPECT_EQ(swapped.overlap, c.overlap) << c.what;
  }
}

TEST(GlyphCodeTest, RecordLabelEndsTheComparisonLikeMinusOne) {
  std::vector<int> glyph = Code({".#.", ".#."});
  const int record[] = {1, 1, 1, 0, -72, 1, 1, 1, 0, -65};
  GlyphOverlap o = CompareGlyphCodes(glyph.data(), record);
  EXPECT_EQ(o.overlap, 1);
  EXPECT_EQ(o.ink_b, 1);
  EXPECT_EQ(GlyphInk(record), 1);
}

TEST(GlyphScoreTest, SinglePrecisionTruncated) {
  struct Case {
    int overlap, ink_a, ink_b, score;
  } cases[] = {
      {57, 60, 64, 89},    // 89.06
      {53, 100, 53, 52},   // 0.53f x 100 is just below 53
      {64, 64, 64, 100},
      {0, 0, 0, 0},        // no ink on either side
      {0, 5, 0, 0},
      {1, 3, 2, 33},
  };
  for (const Case& c : cases) {
    GlyphOverlap o{c.overlap, c.ink_a, c.ink_b};
    EXPECT_EQ(GlyphScore(o), c.score) << c.overlap << "/" << std::max(c.ink_a, c.ink_b);
  }
}

TEST(GlyphScoreTest, AtTheThresholdsInUseTheScoreIsTheIntegerQuotient) {
  for (int larger = 1; larger <= 400; ++larger) {
    for (int overlap = 0; overlap <= larger; ++overlap) {
      int quotient = 100 * overlap / larger;
      if (quotient < 75) continue;
      GlyphOverlap o{overlap, larger, overlap};
      ASSERT_EQ(GlyphScore(o), quotient) << overlap << "/" << larger;
    }
  }
}

}  // namespace
