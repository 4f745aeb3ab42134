#include "screen/image/picture_tools.h"

#include <gtest/gtest.h>

#include <climits>

#include "screen/image/bitmap_tools.h"
#include "screen/image/bmp_file.h"
#include "screen/image/capture.h"
#include "screen/image/fingerprint.h"
#include "tests/base/temp_folder.h"
#include "tests/screen/image/test_support.h"

namespace {

constexpr COLORREF kA = RGB(10, 20, 30);
constexpr COLORREF kB = RGB(200, 100, 50);
const std::map<char, COLORREF> kInks = {{'a', kA}, {'b', kB}};

// A 30 x 10 picture whose four corners are told apart.
Picture Marked() {
  Picture p(30, 10);
  p.SetPixel(0, 0, RGB(1, 0, 0));
  p.SetPixel(29, 0, RGB(2, 0, 0));
  p.SetPixel(0, 9, RGB(3, 0, 0));
  p.SetPixel(29, 9, RGB(4, 0, 0));
  return p;
}

TEST(RotateBitmap, QuarterTurnsMoveTheCornersAndOtherAnglesAreRefused) {
  Picture p = Marked();
  ASSERT_TRUE(RotateBitmap(p, 90));
  ASSERT_EQ(p.width(), 10);
  ASSERT_EQ(p.height(), 30);
  EXPECT_EQ(p.GetPixel(9, 0), RGB(1, 0, 0));  // top-left went to the top right

  p = Marked();
  ASSERT_TRUE(RotateBitmap(p, 270));
  EXPECT_EQ(p.GetPixel(0, 29), RGB(1, 0, 0));  // top-left went to the bottom left

  p = Marked();
  ASSERT_TRUE(RotateBitmap(p, 180));
  EXPECT_EQ(p.GetPixel(29, 9), RGB(1, 0, 0));

  p = Marked();
  for (int angle : {45, 0, 360, -90}) {
    EXPECT_FALSE(RotateBitmap(p, angle)) << angle;
    EXPECT_EQ(p, Marked()) << angle;
  }
}

TEST(FlipMirrorBitmap, TypesFlipMirrorBothOrNothing) {
  struct Case {
    int type;
    int x;
    int y;  // where the top-left corner ends
  } cases[] = {{1, 0, 9}, {2, 29, 0}, {3, 29, 9}, {7, 0, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    Picture p = Marked();
    ASSERT_TRUE(FlipMirrorBitmap(p, c.type));
    EXPECT_EQ(p.GetPixel(c.x, c.y), RGB(1, 0, 0)) << "type " << c.type;
  }
  Picture p = Marked();
  FlipMirrorBitmap(p, 3);
  Picture turned = Marked();
  RotateBitmap(turned, 180);
  EXPECT_EQ(p, turned);
}

TEST(MixBitmaps, APictureMixedWithItselfIsBlack) {
  const Picture p = PictureFromText({"abab", "bbaa"}, kInks);
  Picture out;
  ASSERT_TRUE(MixBitmaps(p, p, out, 0, 0, 0));
  EXPECT_EQ(out, Picture(4, 2));
  // Offset by a column, pixels with a partner differ and become the
  // exclusive or; the last column has no partner and keeps its colour.
  ASSERT_TRUE(MixBitmaps(p, p, out, 0, 1, 0));
  const COLORREF x = RGB(10 ^ 200, 20 ^ 100, 30 ^ 50);
  EXPECT_EQ(out.GetPixel(0, 0), x);
  EXPECT_EQ(out.GetPixel(1, 1), x);
  EXPECT_EQ(out.GetPixel(0, 1), RGB(0, 0, 0));
  EXPECT_EQ(out.GetPixel(3, 0), kB);
}

TEST(MixBitmaps, OffsetsAtTheEndsOfTheIntRangeLeaveNoPartner) {
  const Picture p = PictureFromText({"abab", "bbaa"}, kInks);
  struct Case {
    int dx, dy;
  } cases[] = {{INT_MAX, 0}, {0, INT_MAX}, {INT_MIN, 0}, {0, INT_MIN}, {INT_MAX, INT_MIN}};
  for (const Case& c : cases) {
    Picture out;
    ASSERT_TRUE(MixBitmaps(p, p, out, 0, c.dx, c.dy));
    EXPECT_EQ(out, p) << c.dx << "," << c.dy;
  }
}

TEST(GrayscaleCopy, WeighsTheChannels) {
  Picture out;
  ASSERT_TRUE(GrayscaleCopy(PictureFromText({"b"}, kInks), out));
  EXPECT_EQ(out.bits_per_pixel(), 8);
  const int g = (306 * 200 + 601 * 100 + 117 * 50) >> 10;
  EXPECT_EQ(out.GetPixel(0, 0), RGB(g, g, g));
}

TEST(SaveResourceGrayscale, WritesAGreyFileAndFailsWithoutAFolder) {
  TempFolder temp;
  ASSERT_TRUE(SaveResourceGrayscale(176, temp.file("grey.bmp")));
  Picture back;
  ASSERT_EQ(ReadBmpFile(temp.file("grey.bmp"), back), BmpError::kNone);
  for (int y = 0; y < back.height(); ++y) {
    for (int x = 0; x < back.width(); ++x) {
      COLORREF c = back.GetPixel(x, y);
      ASSERT_TRUE(GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c));
    }
  }
  EXPECT_FALSE(SaveResourceGrayscale(176, temp.file("missing/grey.bmp")));
}

TEST(BitmapTools, CropsCountBothEdgesAndPasteClipsToTheDestination) {
  const Picture r = CropResourceBitmap(0, 0, 9, 4, 176);
  EXPECT_EQ(r.width(), 10);
  EXPECT_EQ(r.height(), 5);
  EXPECT_TRUE(CropResourceBitmap(0, 0, 9, 4, 64999).empty());

  const Picture p = PictureFromText({"ab..", "ba.."}, kInks);
  const Picture crop = CropBitmapHandle(1, 0, 2, 1, p);
  EXPECT_EQ(crop, PictureFromText({"b.", "a."}, kInks));

  Picture dest(3, 3);
  PasteBitmap(2, 1, 5, 4, p, dest);  // 4 x 4 asked, 1 x 2 fits
  EXPECT_EQ(dest, PictureFromText({"...", "..a", "..b"}, kInks));
}

TEST(BitmapTools, PasteClipsRectanglesThatSpanTheWholeIntRange) {
  const Picture p = PictureFromText({"abab", "bbaa"}, kInks);
  struct Case {
    int x, y, right, bottom;
    std::vector<std::string> dest;
  } cases[] = {
      {-1, -1, INT_MAX, INT_MAX, {"baa", "...", "..."}},  // the source's size bounds it
      {-10, -10, INT_MAX, INT_MAX, {"...", "...", "..."}},
      {INT_MIN, 0, INT_MAX, 0, {"...", "...", "..."}},
      {1, INT_MIN, 1, INT_MAX, {"...", "...", "..."}},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX, {"...", "...", "..."}},
      {2, 1, INT_MAX, 1, {"...", "..a", "..."}},
  };
  for (const Case& c : cases) {
    Picture dest(3, 3);
    PasteBitmap(c.x, c.y, c.right, c.bottom, p, dest);
    EXPECT_EQ(dest, PictureFromText(c.dest, kInks)) << c.x << "," << c.y << "," << c.right << ","
                                                    << c.bottom;
  }
}

TEST(BitmapTools, CaptureFingerprintIsThatOfTheCapturedRectangle) {
  // The window capture is what CaptureRect cuts from for any window but the
  // desktop.
  WindowCapture = Picture(40, 30);
  WindowCapture.Fill(RGB(1, 2, 3));
  WindowCapture.SetPixel(5, 6, RGB(9, 9, 9));
  Picture crop;
  CropBitmap(WindowCapture, 4, 4, 12, 10, crop);
  DWORD expected = 0;
  ASSERT_TRUE(BitmapFingerprint(crop, expected));
  HWND some_window = reinterpret_cast<HWND>(0x1234);
  EXPECT_EQ(CaptureFingerprint(some_window, RECT{4, 4, 12, 10}, false), expected);
  WindowCapture = Picture();
}

}  // namespace
