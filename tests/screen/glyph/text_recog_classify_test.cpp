#include <gtest/gtest.h>

#include <random>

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

// The rule as it reads, record by record: each record of the section scored
// against the glyph's code, the best at or above the threshold, the earlier
// of equal scores.
char ClassifyByTheRule(const std::vector<int>& table, int font, const Picture& glyph, bool strict) {
  const GlyphSection section = ScanGlyphSection(table.data(), static_cast<int>(table.size()), font);
  if (!section.found()) return '.';
  const std::vector<int> code = GlyphCode(glyph, kPaper);
  const int threshold = strict ? 100 : section.threshold;
  int best = 0;
  char result = '.';
  for (int start = section.start; start < section.end;) {
    int label = start;
    while (label < section.end && table[label] >= 0) ++label;
    if (label == section.end) break;
    int score = GlyphScore(CompareGlyphCodes(code.data(), table.data() + start));
    if (score >= threshold && score > best) {
      best = score;
      result = GlyphLabelChar(table[label]);
    }
    start = label + 1;
  }
  return result;
}

// Random glyphs against random sections of near copies of each other, where
// equal and close scores are common: the recogniser names each as the rule
// does. Sizes reach past what the packed comparison holds (32 rows of 32
// pixels), rows may begin with ink, thresholds and strictness vary.
TEST(ClassifyGlyphTest, AgreesWithTheRuleRecordByRecord) {
  std::mt19937 random(99);
  auto pick = [&](int n) { return static_cast<int>(random() % n); };
  auto draw = [&](int w, int h) {
    std::vector<std::string> rows(h, std::string(w, '.'));
    for (auto& row : rows) {
      for (char& c : row) c = pick(3) == 0 ? '#' : '.';
    }
    return rows;
  };
  auto vary = [&](std::vector<std::string> rows) {
    for (int n = pick(4); n > 0; --n) {
      char& c = rows[pick(static_cast<int>(rows.size()))][pick(static_cast<int>(rows[0].size()))];
      c = c == '#' ? '.' : '#';
    }
    if (pick(4) == 0) rows.push_back(std::string(rows[0].size(), '.'));
    if (pick(4) == 0) rows.pop_back();
    if (rows.empty()) rows.push_back(".");
    return rows;
  };
  int named = 0;
  for (int round = 0; round < 200; ++round) {
    const bool large = pick(5) == 0;
    const int w = large ? 20 + pick(25) : 2 + pick(14), h = large ? 20 + pick(20) : 1 + pick(14);
    const std::vector<std::string> base = draw(w, h);
    std::vector<TestRecord> records;
    const char* labels = "AJKQT23456789";
    for (int n = 1 + pick(12); n > 0; --n) records.push_back({vary(base), labels[pick(13)]});
    if (pick(3) == 0) records.push_back({draw(2 + pick(10), 1 + pick(10)), 'K'});
    const int threshold = pick(4) == 0 ? pick(101) : 75 + pick(26);
    const std::vector<int> values = SectionValues(FontTableauRank, threshold, records);
    TestTable table(values);
    TextRecog recog(table.sections);
    recog.Init(nullptr, 0, 0, FontTableauRank);
    for (int g = 0; g < 6; ++g) {
      const Picture glyph = DrawGlyph(g == 0 ? base : vary(base));
      const bool strict = pick(4) == 0;
      const char expected = ClassifyByTheRule(values, FontTableauRank, glyph, strict);
      ASSERT_EQ(recog.ClassifyGlyph(glyph, kPaper, strict), expected) << "round " << round << " glyph " << g;
      named += expected != '.';
    }
  }
  EXPECT_GT(named, 400);  // most glyphs are named, not only refused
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
