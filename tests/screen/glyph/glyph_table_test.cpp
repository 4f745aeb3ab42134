#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "screen/glyph/glyph_fonts.h"
#include "screen/glyph/glyph_sections.h"
#include "screen/glyph/glyph_table.h"
#include "screen/glyph/glyph_table_format.h"

namespace {

// A table text of the eight sections in order; bodies are put between a
// section's header line and its 2000 line.
std::string TableText(const std::map<int, std::string>& bodies = {}) {
  std::string text;
  for (const GlyphFont& f : kGlyphFonts) {
    text += std::to_string(f.id) + "," + std::to_string(f.threshold) + ",0\n";
    auto body = bodies.find(f.id);
    if (body != bodies.end()) text += body->second;
    text += "2000\n";
  }
  return text;
}

// The table with its first section and the second's header line replaced.
std::string Sections(const char* first_lines) {
  const std::string table = TableText();
  return first_lines + table.substr(table.find("2004,85,0\n") + 10);
}

TEST(GlyphTableFormatTest, WellFormedTablesPass) {
  const std::string tables[] = {
      TableText(),
      TableText({{FontDigits, ",1,3,1,0,1,3,1,0,-9999\n,5,0,1,3,1,0,-7   # an empty first row\n"},
                 {FontFoundationSuit, "# comment\n2,4,2,3,3,0 1,11,2,0 -72\n"},
                 {FontWasteRank, ",15,0,1,13,1,0,-84\r\n"}}),
  };
  for (const std::string& text : tables) {
    GlyphTableCheck check = CheckGlyphTable(text);
    EXPECT_EQ(check.error, GlyphTableError::kNone) << GlyphTableErrorText(check.error) << " line "
                                                   << check.line << "\n" << text;
    EXPECT_EQ(check.size, static_cast<int>(ReadGlyphTableValues(text).size()));
  }
}

TEST(GlyphTableFormatTest, MalformedTablesNameTheFaultAndItsLine) {
  struct Case {
    std::string text;
    GlyphTableError error;
    int line;
  } cases[] = {
      {TableText({{FontDigits, ",1,3,1,0,0,-1\n"}}), GlyphTableError::kZeroRun, 2},
      {TableText({{FontDigits, ",0,1,3,1,0,-1\n"}}), GlyphTableError::kZeroRun, 2},
      {TableText({{FontDigits, ",1,3,0,-1\n"}}), GlyphTableError::kRowEndsWithInk, 2},
      {TableText({{FontDigits, ",1,3,1,0,\n1,3,2,0,-1\n"}}), GlyphTableError::kRowWidthsDiffer, 3},
      {TableText({{FontDigits, ",1,16,1,0,-1\n"}}), GlyphTableError::kRunTooLong, 2},
      {TableText({{FontDigits, ",1,3,1,-1\n"}}), GlyphTableError::kRowNotClosed, 2},
      {TableText({{FontDigits, ",-1\n"}}), GlyphTableError::kRecordWithoutRows, 2},
      {TableText({{FontDigits, ",1,3,1,0,-10\n"}}), GlyphTableError::kLabelCodesNoCharacter, 2},
      {TableText({{FontDigits, ",1,3,1,0,-300\n"}}), GlyphTableError::kLabelCodesNoCharacter, 2},
      {TableText({{FontDigits, ",1,3,1,0,-72\n"}}), GlyphTableError::kLabelNotInFont, 2},
      // A learned line pasted without its label: -1 is the digit 1.
      {TableText({{FontTableauRank, ",1,3,1,0,-1\n"}}), GlyphTableError::kLabelNotInFont, 4},
      {TableText({{FontDigits, ",1,3,1,0\n"}}), GlyphTableError::kRecordWithoutLabel, 3},
      {"2001,75,0\n,1,3,1,0,-1\n2004,85,0\n", GlyphTableError::kMissingSectionEnd, 3},
      {TableText().substr(0, TableText().size() - 5), GlyphTableError::kMissingSectionEnd, 16},
      {Sections("2001,75,0\n2000\n2001,75,0\n"), GlyphTableError::kSectionSeenTwice, 3},
      {Sections("2001,75,0\n2000\n2005,85,0\n"), GlyphTableError::kSectionOutOfOrder, 3},
      {Sections("2001,75,0\n2000\n2004,80,0\n"), GlyphTableError::kWrongThreshold, 3},
      {"2001,75,1\n", GlyphTableError::kMissingSeparator, 1},
      {"1999,75,0\n", GlyphTableError::kExpectedFontId, 1},
      {"2001,75,0\n,1,3,x\n", GlyphTableError::kBadCharacter, 2},
      {"2001,75,0\n,1,3.5\n", GlyphTableError::kBadCharacter, 2},
      {"2001,75,0\n,1,--3\n", GlyphTableError::kBadNumber, 2},
      {"2001,75,0\n,1,1234567\n", GlyphTableError::kBadNumber, 2},
      {TableText().substr(0, TableText().rfind("2008")), GlyphTableError::kMissingSection, 15},
      {TableText() + "5\n", GlyphTableError::kTextAfterTable, 17},
  };
  for (const Case& c : cases) {
    GlyphTableCheck check = CheckGlyphTable(c.text);
    EXPECT_EQ(check.error, c.error) << "got: " << GlyphTableErrorText(check.error) << "\n" << c.text;
    EXPECT_EQ(check.line, c.line) << GlyphTableErrorText(c.error);
    EXPECT_EQ(check.size, 0);
  }
}

TEST(GlyphTableFormatTest, LabelCoding) {
  struct Case {
    int label;
    char c;
  } cases[] = {{-9999, '0'}, {-1, '1'}, {-9, '9'}, {-65, 'A'}, {-74, 'J'}, {-75, 'K'},
               {-81, 'Q'},   {-84, 'T'}, {-67, 'C'}, {-68, 'D'}, {-72, 'H'}, {-83, 'S'}};
  for (const Case& k : cases) {
    EXPECT_EQ(GlyphLabelChar(k.label), k.c) << k.label;
    EXPECT_EQ(GlyphLabelFor(k.c), k.label) << k.c;
  }
}

std::string ResText(const char* name) {
  std::ifstream in(std::string(TW_RES_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(GlyphTableTest, CompiledTableIsTheDataFile) {
  std::vector<int> values = ReadGlyphTableValues(ResText("glyph_table.txt"));
  ASSERT_EQ(GlyphTableSize, static_cast<int>(values.size()));
  EXPECT_TRUE(std::equal(values.begin(), values.end(), GlyphTable));
  EXPECT_EQ(GlyphTable[GlyphTableSize - 1], kGlyphSectionEnd);
}

TEST(GlyphTableTest, EightSectionsInOrderWithTheirThresholds) {
  int previous_end = -1;
  for (const GlyphFont& f : kGlyphFonts) {
    GlyphSection s = ScanGlyphSection(GlyphTable, GlyphTableSize, f.id);
    ASSERT_TRUE(s.found()) << f.id;
    EXPECT_EQ(s.start - 3, previous_end + 1) << f.id;  // right after the previous 2000
    EXPECT_EQ(s.threshold, f.threshold) << f.id;
    previous_end = s.end;
  }
  EXPECT_EQ(previous_end, GlyphTableSize - 1);
}

TEST(GlyphTableTest, CachedSectionsAreWhatTheScanFinds) {
  const GlyphSections& sections = GlyphTableSections();
  for (int id : {0, 5, 1999, 2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011}) {
    GlyphSection scanned = ScanGlyphSection(GlyphTable, GlyphTableSize, id);
    if (id < 2001 || id > 2010) scanned = GlyphSection();  // runs are no font ids
    const GlyphSection& cached = sections.Find(id);
    EXPECT_EQ(cached.start, scanned.start) << id;
    EXPECT_EQ(cached.end, scanned.end) << id;
    EXPECT_EQ(cached.threshold, scanned.threshold) << id;
  }
  EXPECT_FALSE(sections.Find(2002).found());
  EXPECT_FALSE(sections.Find(2003).found());
}

TEST(GlyphSectionsTest, EveryIdEntryRestartsTheSectionUntilThe2000) {
  // The scan's rule on a table that is not well formed.
  const std::vector<int> table = {2004, 85, 0, 1, -65, 2004, 90, 0, 3, -84, 2000, 2004, 70, 0, 2000};
  GlyphSection s = ScanGlyphSection(table.data(), static_cast<int>(table.size()), 2004);
  EXPECT_EQ(s.start, 8);
  EXPECT_EQ(s.end, 10);
  EXPECT_EQ(s.threshold, 90);
  EXPECT_FALSE(ScanGlyphSection(table.data(), static_cast<int>(table.size()), 2005).found());
}

}  // namespace
