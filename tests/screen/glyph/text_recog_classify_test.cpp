#include <gtest/gtest.h>

#include "screen/glyph/glyph_fonts.h"
#include "screen/glyph/glyph_table.h"
#include "screen/glyph/text_recog.h"
#include "tests/screen/glyph/glyph_pictures.h"
#include "tests/screen/glyph/glyph_tables.h"

namespace {

// A bar of n ink pixels between two background pixels.
std::vector<std::string> Bar(int n, int width = 22) {
  return {"." + std::string(n, '#') + std::string(width - 1 - n, '.')};
}

char Classify(const TestTable& table, int font, const std::vector<std::string>& glyph, bool strict = false) {
  TextRecog recog(table.sections);
  recog.Init(nullptr, 0, 0, font);
  return recog.ClassifyGlyph(DrawGlyph(glyph), kPaper, strict);
}

TEST(ClassifyGlyphTest, BestScoreAtOrAboveTheSectionThreshold) {
  // Against a record of 20 ink pixels a bar of n pixels scores 5 x n.
  TestTable table(SectionValues(FontTableauRank, 85, {{Bar(20), 'K'}}));
  struct Case {
    int ink;
    char read;
  } cases[] = {{20, 'K'}, {17, 'K'}, {16, '.'}, {0, '.'}};
  for (const Case& c : cases) EXPECT_EQ(Classify(table, FontTableauRank, Bar(c.ink)), c.read) << c.ink;
}

TEST(ClassifyGlyphTest, EqualBestScoresKeepTheEarlierRecord) {
  TestTable table(SectionValues(FontTableauRank, 85, {{Bar(18), 'Q'}, {Bar(20), 'A'}, {Bar(20), 'K'}, {Bar(19), 'J'}}));
  EXPECT_EQ(Classify(table, FontTableauRank, Bar(20)), 'A');
  // 19 pixels: Q 18/19 = 94, A and K 95, J 100: the strictly better one wins.
  EXPECT_EQ(Classify(table, FontTableauRank, Bar(19)), 'J');
}

TEST(ClassifyGlyphTest, StrictModeNamesOnlyAPerfectMatch) {
  TestTable table(SectionValues(FontTableauRank, 85, {{Bar(19), 'J'}, {Bar(20), 'K'}}));
  EXPECT_EQ(Classify(table, FontTableauRank, Bar(18)), 'J');
  EXPECT_EQ(Classify(table, FontTableauRank, Bar(18), true), '.');
  EXPECT_EQ(Classify(table, FontTableauRank, Bar(20), true), 'K');
}

TEST(ClassifyGlyphTest, OnlyTheChosenFontsSectionIsRead) {
  std::vector<int> values = SectionValues(FontDigits, 75, {{Bar(20), '7'}});
  std::vector<int> suits = SectionValues(FontTableauSuit, 85, {{Bar(10), 'S'}});
  values.insert(values.end(), suits.begin(), suits.end());
  TestTable table(values);
  EXPECT_EQ(Classify(table, FontDigits, Bar(15)), '7');  // 75 % is enough here
  EXPECT_EQ(Classify(table, FontDigits, Bar(10)), '.');
  EXPECT_EQ(Classify(table, FontTableauSuit, Bar(10)), 'S');
  EXPECT_EQ(Classify(table, FontTableauRank, Bar(20)), '.');  // no such section
  EXPECT_EQ(Classify(table, 2002, Bar(20)), '.');
}

TEST(ClassifyGlyphTest, RecordsOfOtherSizesStillName) {
  const std::vector<std::string> seven = {".#####.", ".....#.", "....#..", "...#...", "...#..."};
  TestTable table(SectionValues(FontDigits, 75, {{seven, '7'}}));
  // A row more and two columns more, all background: the same ink.
  EXPECT_EQ(Classify(table, FontDigits, {".#####...", ".....#...", "....#....", "...#.....", "...#.....", "........."}), '7');
  // The stroke's foot cut off: 8 of 9 pixels, 88 %.
  EXPECT_EQ(Classify(table, FontDigits, {".#####.", ".....#.", "....#..", "...#..."}), '7');
}

// The table learned from the practice board: every font's section is there
// with its threshold, and names every character that font can show.
TEST(ShippedGlyphTable, EverySectionNamesEveryCharacterOfItsFont) {
  const GlyphSections& sections = GlyphTableSections();
  for (const GlyphFont& font : kGlyphFonts) {
    const GlyphSection& section = sections.Find(font.id);
    ASSERT_TRUE(section.found()) << font.id;
    EXPECT_EQ(section.threshold, font.threshold) << font.id;
    std::string named;
    for (int i = section.start; i < section.end; ++i) {
      int v = sections.table()[i];
      if (v < 0) named += GlyphLabelChar(v);
    }
    for (const char* c = font.labels; *c; ++c) {
      EXPECT_NE(named.find(*c), std::string::npos) << "font " << font.id << " has no " << *c;
    }
  }
}

TEST(ToIntTest, DigitsFromTheLeftMinusOnlyFirst) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"12", 12}, {"-3a4", -34}, {"", 0}, {"a-5", 5}, {"007", 7}, {"-", 0}, {" 1 2 ", 12}};
  for (const Case& c : cases) EXPECT_EQ(TextRecog::ToInt(c.text), c.value) << c.text;
}

}  // namespace
