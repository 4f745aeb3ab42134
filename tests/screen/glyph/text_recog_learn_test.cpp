#include <gtest/gtest.h>

#include <cstdio>

#include "screen/glyph/glyph_code.h"
#include "screen/glyph/glyph_fonts.h"
#include "screen/glyph/text_recog.h"
#include "screen/image/bmp_file.h"
#include "screen/image/capture.h"
#include "screen/image/fingerprint.h"
#include "base/debug_log.h"
#include "base/developer_output.h"
#include "tests/screen/glyph/glyph_pictures.h"
#include "tests/screen/glyph/glyph_tables.h"
#include "tests/base/temp_folder.h"

namespace {

const std::vector<std::string> kT = {".###.", "..#..", "..#..", "..#..", "..#.."};
// T with one pixel more: 87 %, named in normal reading, not in learn mode.
const std::vector<std::string> kTWithFoot = {".###.", "..#..", "..#..", "..#..", "..##."};
const std::vector<std::string> kBar = {".#.", ".#.", ".#.", ".#.", ".#."};

// Learn mode writes into this test's folder: its BMP files and its log.
class LearnModeTest : public testing::Test {
 protected:
  LearnModeTest() : table(SectionValues(FontTableauRank, 85, {{kT, 'T'}})), recog(table.sections) {
    recog.Init(nullptr, 0, 0, FontTableauRank);
    SetDeveloperOutputFolder(temp.folder());
    SetDebugLogPath(temp.file("DebugLog.txt"));
    DebugLogPending = true;
  }
  ~LearnModeTest() override {
    SetDeveloperOutputFolder("");
    SetDebugLogPath("");
    WindowCapture = Picture();
  }

  // Reads a row of glyphs, one empty column between them and around them.
  std::string Learn(const std::vector<std::vector<std::string>>& glyphs) {
    std::vector<std::string> rows(6, ".");
    for (const auto& g : glyphs) {
      for (size_t y = 0; y < rows.size(); ++y) rows[y] += (y < g.size() ? g[y].substr(1) : std::string(g[0].size() - 1, '.'));
    }
    Picture p = DrawGlyph(rows);
    return recog.ReadTextFromBitmap(RECT{0, 0, p.width() - 1, p.height() - 1}, p, kInk, kPaper, true, 0, 1, true);
  }

  static std::string Line(const std::vector<std::string>& glyph, int number) {
    Picture p = DrawGlyph(glyph);
    DWORD fingerprint = 0;
    BitmapFingerprint(p, fingerprint);
    char head[64];
    std::snprintf(head, sizeof(head), "case 0x%x: return 'new lett %d' ; ", static_cast<unsigned>(fingerprint), number);
    return head + GlyphCodeText(GlyphCode(p, kPaper)) + "\n";
  }

  TempFolder temp;
  TestTable table;
  TextRecog recog;
};

TEST_F(LearnModeTest, EachUnknownGlyphIsSavedOnceWithItsRecordLine) {
  const int before = SavedGlyphCount;
  EXPECT_EQ(Learn({kBar, kT, kTWithFoot, kBar}), ".T..");
  EXPECT_EQ(SavedGlyphCount, before + 2);
  EXPECT_EQ(temp.Read("DebugLog.txt"), Line(kBar, before + 1) + Line(kTWithFoot, before + 2));

  Picture saved;
  ASSERT_EQ(ReadBmpFile(temp.file("new_lett_" + std::to_string(before + 1) + ".bmp"), saved), BmpError::kNone);
  EXPECT_EQ(saved, DrawGlyph(kBar));
  EXPECT_TRUE(temp.Exists("new_lett_" + std::to_string(before + 2) + ".bmp"));
  EXPECT_FALSE(temp.Exists("new_lett_" + std::to_string(before + 3) + ".bmp"));
}

TEST_F(LearnModeTest, CodeTextIsARecordWithMinusOneForTheLabel) {
  Picture two_rows = DrawGlyph({".###.", ".###."});
  const int before = SavedGlyphCount;
  recog.SaveUnknownGlyph(two_rows, kPaper, LearnFilePrefix("new_lett_"));
  std::string log = temp.Read("DebugLog.txt");
  EXPECT_NE(log.find("' ; ,1,3,1,0,1,3,1,0,-1\n"), std::string::npos) << log;
  EXPECT_NE(log.find("'new lett " + std::to_string(before + 1) + "'"), std::string::npos) << log;
}

TEST_F(LearnModeTest, AMissingFolderLosesTheFileButNotTheLogLine) {
  SetDeveloperOutputFolder(temp.folder() + "missing/");
  const int before = SavedGlyphCount;
  EXPECT_EQ(Learn({{".#.#.", "..#..", ".#.#.", "..#..", ".#.#."}}), ".");
  EXPECT_EQ(SavedGlyphCount, before + 1);
  EXPECT_FALSE(temp.Exists("missing"));
  EXPECT_NE(temp.Read("DebugLog.txt").find("'new lett " + std::to_string(before + 1) + "'"), std::string::npos);
}

TEST_F(LearnModeTest, ReadGlyphSavesTheWholeAreaWhenUnknown) {
  WindowCapture = DrawGlyph({".#.", "###", ".#."});
  const int before = SavedGlyphCount;
  EXPECT_EQ(recog.ReadGlyph(RECT{0, 0, 2, 2}, kInk, kPaper, true, 0), ".");
  EXPECT_EQ(SavedGlyphCount, before + 1);
  EXPECT_TRUE(temp.Exists("new_lett_" + std::to_string(before + 1) + ".bmp"));
}

TEST_F(LearnModeTest, UnknownPicturesAreSavedOnceWithTheirLine) {
  WindowCapture = DrawGlyph({"#.#", ".#.", "#.#"});
  DWORD fingerprint = 0;
  BitmapFingerprint(WindowCapture, fingerprint);
  const int before = SavedImageCount;
  EXPECT_EQ(recog.ReadImage(RECT{0, 0, 2, 2}, true, false), ".");
  EXPECT_EQ(recog.ReadImage(RECT{0, 0, 2, 2}, true, false), ".");
  EXPECT_EQ(SavedImageCount, before + 1);
  char line[96];
  std::snprintf(line, sizeof(line), "case 0x%x: return \"new image %d\" ;\n", static_cast<unsigned>(fingerprint), before + 1);
  EXPECT_EQ(temp.Read("DebugLog.txt"), line);
  EXPECT_TRUE(temp.Exists("new_image_" + std::to_string(before + 1) + ".bmp"));
}

TEST(LookupImageTest, UnknownFingerprintsReadAsDot) {
  EXPECT_EQ(TextRecog::LookupImage(0x12345678u), ".");
  EXPECT_EQ(TextRecog::LookupImage(0xFFFFFFFFu), ".");
}

}  // namespace
