// The drawing and display tools on real device contexts and the real
// screen under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include "base/gdi_holders.h"
#include "screen/image/display.h"
#include "screen/image/drawing_win.h"
#include "screen/image/gdi_picture.h"
#include "screen/image/outline.h"
#include "tests/screen/image/test_support.h"

namespace {

constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kGrey = RGB(90, 90, 90);

TEST(Drawing, CopyDCRectTakesRightAndBottomAsExclusive) {
  ClientDC screen(nullptr);
  Picture out;
  ASSERT_TRUE(CopyDCRect(screen, RECT{10, 10, 20, 20}, out));
  EXPECT_EQ(out.width(), 10);
  EXPECT_EQ(out.height(), 10);
}

TEST(Drawing, LinesAndRectanglesInAPictureUseTheGreenPen) {
  Picture p(20, 10);
  p.Fill(kGrey);
  LineInBitmap(p, 0, 5, 10, 5);
  EXPECT_EQ(p.GetPixel(0, 5), kGreen);
  EXPECT_EQ(p.GetPixel(9, 5), kGreen);
  EXPECT_EQ(p.GetPixel(10, 5), kGrey);  // the end point is not drawn
  EXPECT_EQ(p.GetPixel(5, 4), kGrey);

  Picture q(20, 10);
  q.Fill(kGrey);
  FilledRectInBitmap(q, 2, 2, 8, 6);
  EXPECT_EQ(q.GetPixel(2, 2), kGreen);
  EXPECT_EQ(q.GetPixel(5, 4), RGB(255, 255, 255));  // the default white brush
  EXPECT_EQ(q.GetPixel(15, 8), kGrey);
}

TEST(Display, APictureShownOnTheScreenIsThereAtTheTopLeft) {
  Picture p(16, 8);
  p.Fill(RGB(12, 200, 77));
  ASSERT_TRUE(ShowBitmapOnScreen(p));
  ClientDC screen(nullptr);
  EXPECT_EQ(GetPixel(screen, 0, 0), RGB(12, 200, 77));
  EXPECT_EQ(GetPixel(screen, 15, 7), RGB(12, 200, 77));
  // Shown, then read back through the display's own copy.
  Picture back;
  ASSERT_TRUE(CopyDCRect(screen, RECT{0, 0, 16, 8}, back));
  EXPECT_EQ(back, p);
}

}  // namespace
