#include "screen/image/fingerprint.h"

#include <gtest/gtest.h>

#include "screen/image/capture.h"
#include "screen/image/crc32.h"
#include "tests/screen/image/test_support.h"

namespace {

Picture Plain(int w, int h, COLORREF c) {
  Picture p(w, h);
  p.Fill(c);
  return p;
}

TEST(BitmapFingerprint, KnownValues) {
  struct Case {
    Picture picture;
    DWORD fingerprint;
  } cases[] = {
      {Plain(1, 1, RGB(0, 0, 0)), 0x6C9A2460u},
      {Plain(1, 1, RGB(255, 255, 255)), 0x6C240272u},
      {Picture::WithPalette(3, 3, 8, {RGB(1, 2, 3)}), 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    DWORD out = 0;
    EXPECT_TRUE(BitmapFingerprint(c.picture, out));
    EXPECT_EQ(out, c.fingerprint) << std::hex << c.fingerprint;
  }
  DWORD out = 0;
  EXPECT_FALSE(BitmapFingerprint(Picture(), out));
  EXPECT_EQ(out, 0xFFFFFFFFu);
}

TEST(BitmapFingerprint, ChainsThePixelBytesAndLeavesOutTheRowPadding) {
  Picture p(1, 2);  // each row: 3 pixel bytes and one byte of padding
  p.SetPixel(0, 0, RGB('c', 'b', 'a'));  // bytes blue, green, red: "abc"
  p.SetPixel(0, 1, RGB(0, 0, 0));
  p.row(0)[3] = 0xAB;
  p.row(1)[3] = 0xCD;
  DWORD expected = 0xFFFFFFFFu;
  for (BYTE b : {BYTE('a'), BYTE('b'), BYTE('c'), BYTE(0), BYTE(0), BYTE(0)}) {
    CCrc32Static::UpdateCrc(b, expected);
  }
  DWORD out = 0;
  ASSERT_TRUE(BitmapFingerprint(p, out));
  EXPECT_EQ(out, expected);
}

TEST(FindChecksum, FindsTheFirstWindowInRowOrder) {
  Picture p = Plain(8, 6, RGB(255, 255, 255));
  p.SetPixel(6, 1, RGB(1, 1, 1));  // upper and to the right: comes first
  p.SetPixel(2, 4, RGB(1, 1, 1));
  Picture mark;
  CropBitmap(p, 1, 3, 3, 5, mark);  // 3 x 3, the dark pixel in its centre
  DWORD fp = 0;
  BitmapFingerprint(mark, fp);
  POINT out{-7, -7};
  ASSERT_TRUE(FindChecksum(p, fp, 3, 3, out));
  EXPECT_EQ(out.x, 6);
  EXPECT_EQ(out.y, 1);

  POINT untouched{-7, -7};
  EXPECT_FALSE(FindChecksum(p, fp, 9, 3, untouched));
  EXPECT_FALSE(FindChecksum(p, fp ^ 1, 3, 3, untouched));
  EXPECT_EQ(untouched.x, -7);
}

TEST(MatchChecksumInWindow, ComparesTheRectangleAndGivesItsCentre) {
  WindowCapture = Plain(30, 20, RGB(10, 20, 30));
  WindowCapture.SetPixel(12, 7, RGB(0, 0, 0));
  Picture crop;
  CropBitmap(WindowCapture, 10, 5, 15, 9, crop);
  DWORD fp = 0;
  BitmapFingerprint(crop, fp);
  POINT out{};
  EXPECT_TRUE(MatchChecksumInWindow(nullptr, fp, out, 10, 5, 15, 9, false, false));
  EXPECT_EQ(out.x, 13);
  EXPECT_EQ(out.y, 7);
  EXPECT_FALSE(MatchChecksumInWindow(nullptr, fp, out, 11, 5, 16, 9, false, false));
  EXPECT_FALSE(MatchChecksumInWindow(nullptr, 0xFFFFFFFFu, out, 5, 5, 4, 4, false, false));
  WindowCapture = Picture();
}

}  // namespace
