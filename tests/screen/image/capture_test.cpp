#include "screen/image/capture.h"

#include <gtest/gtest.h>

#include "screen/image/outline.h"
#include "tests/screen/image/test_support.h"

namespace {

// A picture whose every pixel tells its place: red = x, green = y.
Picture Numbered(int w, int h) {
  Picture p(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) p.SetPixel(x, y, RGB(x, y, 77));
  }
  return p;
}

TEST(CropBitmap, CopiesTheRectangleAndBlackensWhatLiesOutside) {
  const Picture source = Numbered(10, 8);
  struct Case {
    int left, top, right, bottom;
  } cases[] = {
      {2, 3, 5, 4},    // inside
      {-2, -1, 3, 2},  // over the top-left corner
      {7, 6, 12, 9},   // over the bottom-right corner
      {-3, 2, 11, 2},  // wider than the source
      {20, 20, 22, 21},  // wholly outside
  };
  for (const Case& c : cases) {
    Picture out;
    ASSERT_TRUE(CropBitmap(source, c.left, c.top, c.right, c.bottom, out));
    ASSERT_EQ(out.width(), c.right - c.left + 1);
    ASSERT_EQ(out.height(), c.bottom - c.top + 1);
    for (int y = 0; y < out.height(); ++y) {
      for (int x = 0; x < out.width(); ++x) {
        int sx = c.left + x, sy = c.top + y;
        COLORREF expected = source.contains(sx, sy) ? source.GetPixel(sx, sy) : RGB(0, 0, 0);
        ASSERT_EQ(out.GetPixel(x, y), expected) << c.left << "," << c.top << " at " << x << "," << y;
      }
    }
  }
}

TEST(CropBitmap, ARectangleWithoutWidthOrHeightGivesNoPicture) {
  Picture out = Numbered(3, 3);
  EXPECT_TRUE(CropBitmap(Numbered(10, 10), 5, 0, 4, 3, out));
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(CropBitmap(Numbered(10, 10), 0, 0, 0x7FFFFFFF, 0, out));  // size does not fit
  EXPECT_TRUE(out.empty());
}

TEST(CropBitmap, ARectangleLargerThanAnyPictureGivesNoPicture) {
  struct Case {
    const char* what;
    int left, top, right, bottom;
  } cases[] = {
      {"a million a side", -1000000, -1000000, 1000000, 1000000},
      {"sides that fit, bytes that do not", 0, 0, (1 << 24) - 1, 99},
      {"a product that wraps in 32 bits", 0, 0, 65535, 65535},
  };
  for (const Case& c : cases) {
    Picture out = Numbered(3, 3);
    EXPECT_TRUE(CropBitmap(Numbered(10, 10), c.left, c.top, c.right, c.bottom, out)) << c.what;
    EXPECT_TRUE(out.empty()) << c.what;
  }
  Picture palette = Picture::WithPalette(4, 4, 8, {RGB(9, 9, 9)});
  Picture out;
  CropBitmap(palette, -1000000, -1000000, 1000000, 1000000, out);
  EXPECT_TRUE(out.empty());
}

TEST(CropBitmap, MayReplaceItsOwnSource) {
  Picture p = Numbered(10, 10);
  CropBitmap(p, 4, 5, 6, 6, p);
  ASSERT_EQ(p.width(), 3);
  EXPECT_EQ(p.GetPixel(0, 0), RGB(4, 5, 77));
  EXPECT_EQ(p.GetPixel(2, 1), RGB(6, 6, 77));
}

TEST(CropBitmap, KeepsThePaletteOfAPalettePicture) {
  Picture p = Picture::WithPalette(4, 4, 8, {RGB(9, 9, 9), RGB(0, 0, 0), RGB(0, 0, 255)});
  p.SetIndex(3, 3, 2);
  Picture out;
  CropBitmap(p, 3, 3, 4, 4, out);
  ASSERT_TRUE(out.has_palette());
  EXPECT_EQ(out.GetPixel(0, 0), RGB(0, 0, 255));
  EXPECT_EQ(out.GetPixel(1, 1), RGB(0, 0, 0));  // outside: the entry nearest black
}

TEST(CaptureRect, CutsFromTheWindowCaptureWhicheverWindowIsNamed) {
  WindowCapture = Numbered(100, 90);
  HWND some_window = reinterpret_cast<HWND>(0x1234);
  Picture out;
  ASSERT_TRUE(CaptureRect(some_window, 0, 0, 59, 69, out, false));
  Picture expected;
  CropBitmap(WindowCapture, 0, 0, 59, 69, expected);
  EXPECT_EQ(out, expected);
  EXPECT_EQ(out.width(), 60);
  EXPECT_EQ(out.height(), 70);
  WindowCapture = Picture();
}

TEST(OutlineInBitmap, DrawsEveryBorderPixelOnThePictureOnly) {
  const COLORREF g = kGreenPenColor;
  struct Case {
    RECT r;
    std::vector<std::string> expected;
  } cases[] = {
      {{1, 1, 4, 3}, {"......", ".gggg.", ".g..g.", ".gggg.", "......"}},
      {{2, 0, 2, 3}, {"..g...", "..g...", "..g...", "..g...", "......"}},
      {{-1, -1, 2, 2}, {"..g...", "..g...", "ggg...", "......", "......"}},
      {{3, 2, 9, 9}, {"......", "......", "...ggg", "...g..", "...g.."}},
  };
  for (const Case& c : cases) {
    Picture p(6, 5);
    OutlineInBitmap(p, c.r.left, c.r.top, c.r.right, c.r.bottom);
    EXPECT_EQ(p, PictureFromText(c.expected, {{'g', g}})) << c.r.left << "," << c.r.top;
  }
}

}  // namespace
