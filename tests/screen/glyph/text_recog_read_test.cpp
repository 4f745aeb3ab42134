#include <gtest/gtest.h>

#include <climits>

#include "screen/glyph/glyph_fonts.h"
#include "screen/glyph/text_recog.h"
#include "screen/image/capture.h"
#include "tests/screen/glyph/glyph_pictures.h"
#include "tests/screen/glyph/glyph_tables.h"

namespace {

// Two ranks, as they would be stored: one empty column on either side.
const std::vector<std::string> kT = {".###.", "..#..", "..#..", "..#..", "..#.."};
const std::vector<std::string> kL = {".#..", ".#..", ".#..", ".#..", ".##."};

class ReadTextTest : public testing::Test {
 protected:
  ReadTextTest() : table(SectionValues(FontTableauRank, 85, {{kT, 'T'}, {kL, 'J'}})), recog(table.sections) {
    recog.Init(nullptr, 0, 0, FontTableauRank);
  }
  std::string Read(const std::vector<std::string>& area, int gap = 1, bool trim = true, int tolerance = 0,
                   COLORREF ink = kInk) {
    Picture p = DrawGlyph(area, ink);
    RECT r{0, 0, p.width() - 1, p.height() - 1};
    return recog.ReadTextFromBitmap(r, p, kInk, kPaper, false, tolerance, gap, trim);
  }

  TestTable table;
  TextRecog recog;
};

TEST_F(ReadTextTest, GlyphsAreCutAtEmptyColumns) {
  struct Case {
    const char* what;
    std::vector<std::string> area;
    const char* text;
  } cases[] = {
      {"two glyphs",
       {"..###...#....", "...#....#....", "...#....#....", "...#....#....", "...#....##...", "............."},
       "TJ"},
      {"a glyph touching the left edge is skipped",
       {"#..###..", "#...#...", "#...#...", "#...#...", "#...#...", "........"},
       "T"},
      {"a glyph reaching the last column is not read",
       {"..###...#", "...#....#", "...#....#", "...#....#", "...#....#", "........."},
       "T"},
      {"touching glyphs are one glyph",
       {"..####...", "...##....", "...##....", "...##....", "...###...", "........."},
       "."},
      {"no glyph", {"......", "......"}, ""},
      {"the area's last row is not trimmed to: the whole column is kept",
       {"......", "......", "..#..."},
       "."},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.area), c.text) << c.what;
}

TEST_F(ReadTextTest, GapCountsFromTheEmptyColumnThatEndsAGlyph) {
  // T, one empty column, J, two empty columns, T.
  const std::vector<std::string> area = {"..###.#...###..", "...#..#....#...", "...#..#....#...",
                                         "...#..#....#...", "...#..##...#...", "..............."};
  EXPECT_EQ(Read(area, 1), "TJT");
  EXPECT_EQ(Read(area, 0), "TJT");  // the search starts on T's last ink column
  // Gap 2 starts on J's first ink column, which is skipped as a cut glyph;
  // the second T lies two empty columns on and is read.
  EXPECT_EQ(Read(area, 2), "TT");
  EXPECT_EQ(Read(area, -3), "TJT");  // a gap below 1 still moves on
}

// Areas and gaps at the ends of the int range: columns beyond the picture
// hold no ink, the search ends at the last column, and no width, height or
// next column overflows.
TEST_F(ReadTextTest, ExtremeAreasAndGapsReadWhatThePictureHolds) {
  const Picture two = DrawGlyph({"..###...#....", "...#....#....", "...#....#....", "...#....#....",
                                 "...#....##...", "............."});
  struct Case {
    const char* what;
    RECT area;
    int gap;
    const char* text;
  } cases[] = {
      {"the widest area", {INT_MIN, 0, INT_MAX, 5}, 1, "TJ"},
      {"to the last column", {0, 0, INT_MAX, 5}, 1, "TJ"},
      {"the tallest area", {0, INT_MIN, 12, INT_MAX}, 1, "TJ"},
      {"the largest gap", {0, 0, 12, 5}, INT_MAX, "T"},
      {"the smallest gap", {0, 0, 12, 5}, INT_MIN, "TJ"},
      {"no width", {5, 0, 4, 5}, 1, ""},
      {"the reversed widest area", {INT_MAX, 0, INT_MIN, 5}, 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(recog.ReadTextFromBitmap(c.area, two, kInk, kPaper, false, 0, c.gap, true), c.text)
        << c.what;
  }
  WindowCapture = two;
  EXPECT_EQ(recog.ReadText(RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kInk, kPaper, false, 0, 1, true), "");
  WindowCapture = Picture();
}

TEST_F(ReadTextTest, TrimKeepsTheInkRowsButNotTheAreasLastRow) {
  // T drawn two rows low, with ink under its stem in the area's last row.
  const std::vector<std::string> area = {".......", ".......", "..###..", "...#...", "...#...",
                                         "...#...", "...#...", "..###.."};
  EXPECT_EQ(Read(area, 1, true), "T");
  EXPECT_EQ(Read(area, 1, false), ".");
}

TEST_F(ReadTextTest, InkIsReducedWithinTheTolerance) {
  const std::vector<std::string> area = {"..###..", "...#...", "...#...", "...#...", "...#...", "......."};
  EXPECT_EQ(Read(area, 1, true, 25, 0x191919), "T");
  EXPECT_EQ(Read(area, 1, true, 24, 0x191919), "");
}

TEST_F(ReadTextTest, ReadTextCutsItsAreaOutOfTheWindowCapture) {
  Picture window(40, 30);
  window.Fill(kPaper);
  Picture text = DrawGlyph({"..###...#....", "...#....#....", "...#....#....", "...#....#....",
                            "...#....##...", "............."});
  for (int y = 0; y < text.height(); ++y) {
    for (int x = 0; x < text.width(); ++x) window.SetPixel(10 + x, 5 + y, text.GetPixel(x, y));
  }
  WindowCapture = window;
  EXPECT_EQ(recog.ReadText(RECT{10, 5, 22, 10}, kInk, kPaper, false, 0, 1, true), "TJ");
  WindowCapture = Picture();
}

TEST_F(ReadTextTest, ReadGlyphTakesTheAreaAsItStands) {
  Picture window = DrawGlyph(kT, 0x808080);  // grey: ink, as it is not the other colour
  WindowCapture = window;
  RECT all{0, 0, window.width() - 1, window.height() - 1};
  EXPECT_EQ(recog.ReadGlyph(all, kInk, kPaper, false, 0), "T");
  EXPECT_EQ(recog.ReadText(all, kInk, kPaper, false, 0, 1, true), "");
  WindowCapture = Picture();
}

}  // namespace
