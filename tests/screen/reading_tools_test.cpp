#include "screen/reading_tools.h"

#include <gtest/gtest.h>

#include <climits>

#include "screen/game_screen.h"
#include "screen/image/bmp_file.h"
#include "screen/image/capture.h"
#include "screen/image/color_match.h"
#include "screen/image/resource_bitmap.h"
#include "tests/base/temp_folder.h"
#include "tests/screen/image/test_support.h"

namespace {

TEST(MaskMatch, OneSidedShareOfTheFirstMasksOnes) {
  struct Case {
    const char* a;
    const char* b;
    int percent;
    bool match;
  } cases[] = {
      {"0110", "0100", 50, true},   // one hit of two
      {"0110", "0100", 51, false},
      {"0110", "1111", 100, true},  // b's extra ones cost nothing
      {"0000", "0001", 0, false},   // a has no "1"
      {"0101", "0101", 1000, true}, // equal texts
      {"", "", 100, true},
      {"011", "0110", 0, false},    // lengths differ
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MaskMatch(c.a, c.b, c.percent), c.match) << c.a << " " << c.b << " " << c.percent;
  }
}

class CaptureReading : public testing::Test {
 protected:
  void SetUp() override { screen.GameWindow = reinterpret_cast<HWND>(0x1234); }
  void TearDown() override {
    WindowCapture = Picture();
#ifndef _WIN32
    SetBitmapResourceFolder(TW_RES_DIR);
#endif
  }
  GameScreen screen;
};

TEST_F(CaptureReading, PixelMaskRowByRowAndEmptyWithoutAMatch) {
  WindowCapture = PictureFromText({"....", ".kkw", ".kwk"},
                                  {{'k', RGB(10, 10, 10)}, {'w', RGB(250, 240, 230)}});
  EXPECT_EQ(screen.PixelMask(RECT{1, 1, 3, 2}, RGB(255, 255, 255), 30), "001010");
  EXPECT_EQ(screen.PixelMask(RECT{1, 1, 1, 2}, RGB(255, 255, 255), 30), "");
  EXPECT_EQ(screen.PixelMask(RECT{1, 1, 3, 2}, RGB(255, 255, 255), 0), "");
}

TEST_F(CaptureReading, PixelMaskToleranceIsInclusiveOnEachChannel) {
  // Each pixel is off the colour in one channel: by the tolerance, or by
  // one more.
  const COLORREF colour = RGB(100, 150, 200);
  WindowCapture = PictureFromText({"rRgGbB"}, {{'r', RGB(130, 150, 200)},
                                               {'R', RGB(69, 150, 200)},
                                               {'g', RGB(100, 120, 200)},
                                               {'G', RGB(100, 181, 200)},
                                               {'b', RGB(100, 150, 230)},
                                               {'B', RGB(100, 150, 169)}});
  EXPECT_EQ(screen.PixelMask(RECT{0, 0, 5, 0}, colour, 30), "101010");
  EXPECT_EQ(screen.PixelMask(RECT{0, 0, 5, 0}, colour, 31), "111111");
}

TEST_F(CaptureReading, NumberReadersAtAnOriginNearTheEndsOfTheIntRangeReadNothing) {
  WindowCapture = Picture(64, 64);
  WindowCapture.Fill(RGB(255, 255, 255));
  const POINT origins[] = {{INT_MAX, INT_MAX}, {INT_MAX - 100, 40}, {40, INT_MAX - 200},
                           {INT_MIN, INT_MIN}, {INT_MIN + 100, 40}};
  for (POINT o : origins) {
    screen.GameOrigin = o;
    EXPECT_EQ(screen.ReadUpperLeftNumber(), 0) << o.x << "," << o.y;
    EXPECT_EQ(screen.ReadLowerLeftNumber(), 0) << o.x << "," << o.y;
    EXPECT_EQ(screen.ReadRightNumber(), 0) << o.x << "," << o.y;
  }
}

#ifndef _WIN32
// Natively the twelve suit pictures come from a folder of the test's own.
TEST_F(CaptureReading, SuitTemplatesInTheirOrderAndTheToleranceReset) {
  // Pictures told apart well beyond the reader's tolerance.
  auto suit_picture = [](int id) {
    const int k = id - 177;
    Picture t(7, id <= 180 ? 6 : 7);
    t.Fill(RGB((k % 4) * 80, (k / 4) * 100, 40));
    return t;
  };
  TempFolder temp;
  for (int id = 177; id <= 188; ++id) {
    SaveBitmapFile(suit_picture(id), temp.file(std::to_string(id) + ".bmp"));
  }
  SetBitmapResourceFolder(temp.path());
  auto place = [&](int id, int x, int y) {
    const Picture t = suit_picture(id);
    for (int dy = 0; dy < t.height(); ++dy)
      for (int dx = 0; dx < t.width(); ++dx) WindowCapture.SetPixel(x + dx, y + dy, t.GetPixel(dx, dy));
  };
  WindowCapture = Picture(60, 20);
  place(182, 2, 2);  // a heart picture
  place(186, 30, 2);  // a spade picture, later in the row
  ColorTolerance = 7;
  EXPECT_EQ(screen.ReadSuitByTemplates(RECT{0, 0, 59, 19}), 'S');  // spades are tried first
  EXPECT_EQ(ColorTolerance, 0);
  EXPECT_EQ(screen.ReadSuitByTemplates(RECT{0, 0, 20, 19}), 'H');
  EXPECT_EQ(screen.ReadSuitByTemplates(RECT{40, 0, 59, 19}), 'X');
  EXPECT_EQ(ColorTolerance, 0);
}
#endif

}  // namespace
