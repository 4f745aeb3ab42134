// Bitmap resources by number, and the searches that take their source or
// template from them. The fixtures are tests/screen/image/data/res/65001.bmp (a
// 4 x 3 mark), 65002.bmp (an 8-bit palette file) and 65003.bmp (a 20 x 10 grey
// sheet with the mark at (11, 5)); the Windows build links them into this
// program as resources, the native build reads them from that folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "screen/image/bmp_file.h"
#include "screen/image/capture.h"
#include "screen/image/resource_bitmap.h"
#include "screen/image/template_family.h"
#include "screen/image/template_search.h"
#include "tests/base/temp_folder.h"
#include "tests/screen/image/test_support.h"

namespace {

constexpr int kMark = 65001, kPaletteFile = 65002, kSheet = 65003, kUnknown = 65099;

Picture ExpectedMark() {
  return PictureFromText({"RGBW", "kdoe", "1234"},
                         {{'R', RGB(255, 0, 0)}, {'G', RGB(0, 255, 0)}, {'B', RGB(0, 0, 255)},
                          {'W', RGB(255, 255, 255)}, {'k', RGB(0, 0, 0)}, {'d', RGB(10, 20, 30)},
                          {'o', RGB(200, 100, 50)}, {'e', RGB(1, 2, 3)}, {'1', RGB(90, 90, 90)},
                          {'2', RGB(91, 90, 90)}, {'3', RGB(90, 91, 90)}, {'4', RGB(90, 90, 91)}});
}

class BitmapResources : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef _WIN32
    SetBitmapResourceFolder(TW_SOURCE_DIR "/tests/screen/image/data/res");
#endif
  }
  void TearDown() override {
#ifndef _WIN32
    SetBitmapResourceFolder(TW_RES_DIR);
#endif
    WindowCapture = Picture();
  }
};

TEST_F(BitmapResources, LoadByNumberAsTrueColourPictures) {
  EXPECT_EQ(LoadBitmapResource(kMark), ExpectedMark());
  Picture p = LoadBitmapResource(kPaletteFile);
  ASSERT_FALSE(p.has_palette());
  EXPECT_EQ(p, PictureFromText({"rgb", "bgr"}, {{'r', RGB(250, 10, 10)},
                                                {'g', RGB(10, 250, 10)},
                                                {'b', RGB(10, 10, 250)}}));
  for (int id : {kUnknown, 0, -1, 70000}) EXPECT_TRUE(LoadBitmapResource(id).empty()) << id;
}

TEST_F(BitmapResources, WindowSearchesLoadTheirTemplate) {
  WindowCapture = LoadBitmapResource(kSheet);
  POINT out{-1, -1};
  ASSERT_TRUE(FindResourceBitmap(nullptr, kMark, out, 5, 2, 19, 9, false, false));
  EXPECT_EQ(out.x, 11 + 2);
  EXPECT_EQ(out.y, 5 + 1);
  ASSERT_TRUE(FindResourceBitmapFuzzy(nullptr, kMark, out, 0, 0, 19, 9, false, false, 10));
  EXPECT_EQ(out.x, 13);
  out = POINT{-1, -1};
  EXPECT_FALSE(FindResourceBitmap(nullptr, kUnknown, out, 0, 0, 19, 9, false, false));
  EXPECT_FALSE(FindResourceBitmap(nullptr, kMark, out, 0, 0, 13, 9, false, false));
  EXPECT_EQ(out.x, -1);
}

TEST_F(BitmapResources, TheFamilyFindsTheMarkOnTheSheet) {
  const Picture sheet = LoadBitmapResource(kSheet);
  const Picture mark = ExpectedMark();
  struct Case {
    const char* form;
    std::function<bool(POINT&)> search;
    bool found;  // at (13, 6), the mark's match point on the sheet
  } cases[] = {
      {"resource in resource", [&](POINT& p) { return FindResourceInResource(kSheet, kMark, p); }, true},
      {"picture in resource", [&](POINT& p) { return FindTemplateInResource(kSheet, mark, p); }, true},
      {"fuzzy in a resource rectangle",
       [&](POINT& p) { return FindTemplateFuzzyInResourceRect(kSheet, mark, p, 10, 4, 19, 9, 5); }, true},
      {"a rectangle leaving the mark out",
       [&](POINT& p) { return FindTemplateFuzzyInResourceRect(kSheet, mark, p, 12, 0, 19, 9, 0); }, false},
      {"resource in picture", [&](POINT& p) { return FindResourceInBitmap(sheet, kMark, p); }, true},
      {"fuzzy resource in picture", [&](POINT& p) { return FindResourceFuzzyInBitmap(sheet, kMark, p, 20); }, true},
      {"resource in a picture rectangle",
       [&](POINT& p) { return FindResourceInBitmapRect(sheet, kMark, p, 11, 5, 14, 7); }, true},
      {"unknown source", [&](POINT& p) { return FindResourceInResource(kUnknown, kMark, p); }, false},
      {"unknown template", [&](POINT& p) { return FindResourceInBitmap(sheet, kUnknown, p); }, false},
  };
  for (const Case& c : cases) {
    POINT out{-1, -1};
    ASSERT_EQ(c.search(out), c.found) << c.form;
    EXPECT_EQ(out.x, c.found ? 13 : -1) << c.form;
    EXPECT_EQ(out.y, c.found ? 6 : -1) << c.form;
  }
}

TEST_F(BitmapResources, MaskedSearchesCompareTwoColourReductions) {
  const Picture sheet = LoadBitmapResource(kSheet);
  POINT out{-1, -1};
  // Within 40 of black: three pixels of the mark and none of the grey sheet.
  ASSERT_TRUE(FindMaskedResourceInBitmap(sheet, kMark, out, RGB(0, 0, 0), 40));
  EXPECT_EQ(out.x, 13);
  EXPECT_EQ(out.y, 6);
  out = POINT{-1, -1};
  ASSERT_TRUE(FindMaskedBitmapInResource(kSheet, ExpectedMark(), out, RGB(0, 0, 0), 40));
  EXPECT_EQ(out.x, 13);
  out = POINT{-1, -1};
  EXPECT_FALSE(FindMaskedResourceInBitmap(sheet, kMark, out, RGB(0, 0, 160), 10));  // no such pixel
  EXPECT_FALSE(FindMaskedResourceInBitmap(sheet, kUnknown, out, RGB(0, 0, 0), 40));
  EXPECT_EQ(out.x, -1);

  Picture reduced;
  ASSERT_TRUE(ReduceResourceToTwoColors(kMark, RGB(0, 0, 0), RGB(255, 255, 255), reduced, 40));
  EXPECT_EQ(reduced, PictureFromText({"wwww", "kkwk", "wwww"},
                                     {{'w', RGB(255, 255, 255)}, {'k', RGB(0, 0, 0)}}));
}

#ifndef _WIN32
// A resource is read once and kept: the searches of every screen read do not
// go back to the file (natively: until the folder is set again).
TEST(BitmapResourceFolder, EachFileIsReadOnceAndKept) {
  TempFolder folder;
  const Picture mark = ExpectedMark();
  ASSERT_TRUE(SaveBitmapFile(mark, folder.file("65001.bmp")));
  SetBitmapResourceFolder(folder.path());
  EXPECT_EQ(LoadBitmapResource(kMark), mark);
  std::filesystem::remove(folder.file("65001.bmp"));
  EXPECT_EQ(BitmapResource(kMark), mark);
  Picture sheet(10, 5);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) sheet.SetPixel(x + 3, y + 1, mark.GetPixel(x, y));
  }
  POINT out{-1, -1};
  EXPECT_TRUE(FindResourceInBitmap(sheet, kMark, out));
  EXPECT_EQ(out.x, 3 + 2);
  SetBitmapResourceFolder(folder.path());  // forgets what it kept
  EXPECT_TRUE(LoadBitmapResource(kMark).empty());
  SetBitmapResourceFolder(TW_RES_DIR);
}
#endif

// The program's own bitmaps: each res/<number>.bmp loads by its number, the
// same in both builds (linked into the Windows program, read natively).
TEST(ProgramBitmaps, EveryResourceFileLoadsByItsNumber) {
  std::string folder = TW_RES_DIR;
#ifdef _WIN32
  folder = "Z:" + folder;  // the Unix root under Wine
#endif
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() != ".bmp" ||
        stem.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    Picture file;
    ASSERT_EQ(ReadBmpFile(entry.path().string(), file), BmpError::kNone) << stem;
    EXPECT_EQ(LoadBitmapResource(std::stoi(stem)), ToTrueColor(file)) << stem;
  }
}

TEST(ClientQuadrant, SplitsTheClientRectangleAtItsHalves) {
  struct Case {
    int quadrant;
    RECT expected;
  } cases[] = {{1, {0, 0, 50, 30}},  {2, {50, 0, 101, 30}}, {3, {0, 30, 50, 61}},
               {4, {50, 30, 101, 61}}, {0, {0, 0, 101, 61}}, {5, {0, 0, 101, 61}}};
  for (const Case& c : cases) {
    RECT r = ClientQuadrant(101, 61, c.quadrant);
    EXPECT_EQ(r.left, c.expected.left) << c.quadrant;
    EXPECT_EQ(r.top, c.expected.top) << c.quadrant;
    EXPECT_EQ(r.right, c.expected.right) << c.quadrant;
    EXPECT_EQ(r.bottom, c.expected.bottom) << c.quadrant;
  }
}

}  // namespace
