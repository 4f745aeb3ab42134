#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

#include "screen/image/capture.h"
#include "screen/image/color_count.h"
#include "screen/image/color_pixel.h"
#include "screen/image/two_colors.h"
#include "tests/screen/image/test_support.h"

namespace {

constexpr COLORREF kInk = RGB(200, 40, 40);

Picture WithInkAt(int w, int h, std::initializer_list<POINT> points) {
  Picture p(w, h);
  p.Fill(RGB(255, 255, 255));
  for (POINT q : points) p.SetPixel(q.x, q.y, kInk);
  return p;
}

TEST(FindColorPixel, ModesAndDirectionsPickTheirPixel) {
  const Picture p = WithInkAt(10, 10, {{3, 5}, {7, 2}, {7, 8}});
  struct Case {
    int mode, direction;
    bool found;
    POINT expected;
  } cases[] = {
      {kColumnScan, kForward, true, {3, 5}},   // leftmost
      {kColumnScan, kBackward, true, {7, 2}},  // rightmost, topmost of its column
      {kRowScan, kForward, true, {7, 2}},      // first row from the top
      {kRowScan, kBackward, true, {7, 8}},     // first row from the bottom
      {2, kForward, false, {-1, -1}},          // no such mode: nothing examined
      {kRowScan, 2, false, {-1, -1}},
  };
  for (const Case& c : cases) {
    POINT out{99, 99};
    EXPECT_EQ(FindColorPixel(p, kInk, out, 0, 0, 10, 10, c.mode, c.direction, false), c.found);
    EXPECT_EQ(out.x, c.expected.x) << c.mode << "/" << c.direction;
    EXPECT_EQ(out.y, c.expected.y) << c.mode << "/" << c.direction;
  }
}

TEST(FindColorPixel, BoundsAreExclusiveUnlessAskedAndCutToThePicture) {
  const Picture p = WithInkAt(12, 12, {{9, 9}});
  struct Case {
    int x0, y0, x1, y1;
    bool inclusive, found;
  } cases[] = {
      {0, 0, 9, 9, true, true},     // 10 x 10 pixels
      {0, 0, 9, 9, false, false},   // 9 x 9 pixels
      {9, 9, 10, 10, false, true},
      {0, 0, 500, 500, false, true},  // cut to the picture
      {5, 5, 3, 3, false, false},     // ends before it starts
      {-4, -4, 10, 10, false, true},  // a negative start counts as 0
  };
  for (const Case& c : cases) {
    POINT out{99, 99};
    EXPECT_EQ(FindColorPixel(p, kInk, out, c.x0, c.y0, c.x1, c.y1, kRowScan, kForward, c.inclusive),
              c.found)
        << c.x0 << "," << c.y0 << "-" << c.x1 << "," << c.y1 << (c.inclusive ? " inclusive" : "");
    if (!c.found) {
      EXPECT_EQ(out.x, -1);
    }
  }
}

TEST(FindColorPixel, ARegionStartingAtTheRightOrBottomEdgeLeavesThePointAlone) {
  const Picture p = WithInkAt(12, 8, {{0, 0}});
  const int starts[][2] = {{12, 0}, {0, 8}, {40, 3}, {3, 40}};
  for (const auto& s : starts) {
    POINT out{5, 6};
    EXPECT_FALSE(FindColorPixel(p, kInk, out, s[0], s[1], 20, 20, kRowScan, kForward, true));
    EXPECT_EQ(out.x, 5);
    EXPECT_EQ(out.y, 6);
  }
  POINT out{5, 6};
  EXPECT_FALSE(FindColorPixelInBitmap(Picture(), kInk, out, kRowScan, kForward));
  EXPECT_EQ(out.x, 5);
}

TEST(FindColorPixel, ReadsTheSharedToleranceInclusively) {
  Picture p(3, 1);
  p.SetPixel(1, 0, RGB(225, 40, 40));  // red 25 above the ink
  p.SetPixel(2, 0, RGB(226, 40, 40));  // red 26 above
  POINT out{};
  {
    ScopedTolerance t(25);
    ASSERT_TRUE(FindColorPixel(p, kInk, out, 0, 0, 3, 1, kColumnScan, kBackward, false));
    EXPECT_EQ(out.x, 1);
  }
  EXPECT_FALSE(FindColorPixel(p, kInk, out, 0, 0, 3, 1, kColumnScan, kBackward, false));
}

TEST(FindColorPixel, MatchesAPalettePictureExactly) {
  Picture p = Picture::WithPalette(2, 1, 8, {RGB(0, 0, 0), RGB(201, 40, 40)});
  p.SetIndex(1, 0, 1);
  ScopedTolerance t(25);
  POINT out{};
  EXPECT_FALSE(FindColorPixelInBitmap(p, kInk, out, kRowScan, kForward));
  EXPECT_TRUE(FindColorPixelInBitmap(p, RGB(201, 40, 40), out, kRowScan, kForward));
  EXPECT_EQ(out.x, 1);
}

TEST(FindColorPixelInWindow, GivesGameWindowCoordinates) {
  WindowCapture = WithInkAt(50, 40, {{30, 25}});
  POINT out{};
  ASSERT_TRUE(FindLeftmostColorInWindow(nullptr, kInk, out, 20, 20, 40, 30, false));
  EXPECT_EQ(out.x, 30);
  EXPECT_EQ(out.y, 25);
  EXPECT_FALSE(FindColorPixelInWindow(nullptr, kInk, out, 0, 0, 10, 10, kRowScan, kForward, false));
  EXPECT_EQ(out.x, -1);  // not found: no offset added
  WindowCapture = Picture();
}

TEST(ColorCounts, CountWithinTheToleranceInclusively) {
  Picture p(4, 1);
  p.SetPixel(0, 0, RGB(100, 100, 100));
  p.SetPixel(1, 0, RGB(125, 75, 100));
  p.SetPixel(2, 0, RGB(100, 126, 100));
  p.SetPixel(3, 0, RGB(100, 100, 74));
  EXPECT_EQ(CountColorPixels(p, RGB(100, 100, 100), 25), 2);
  EXPECT_EQ(CountColorPixels(p, RGB(100, 100, 100), 26), 4);
  EXPECT_EQ(CountColorPixels(p, RGB(100, 100, 100), 0), 1);
  EXPECT_EQ(CountPixelsLike(p, 1, 0, 0), 1);  // the pixel itself
  EXPECT_EQ(CountPixelsLike(p, 0, 0, 26), 4);
  EXPECT_EQ(CountPixelsLike(p, 4, 0, 255), 0);  // outside
}

TEST(ColorCounts, RectanglesBeyondThePictureCountTheirOutsideAsBlack) {
  Picture p(4, 4);
  p.Fill(RGB(255, 255, 255));
  p.SetPixel(3, 3, RGB(0, 0, 0));
  EXPECT_EQ(CountColorPixelsInBitmap(p, RGB(0, 0, 0), 2, 2, 5, 5, 0), 1 + 16 - 4);
  EXPECT_EQ(CountColorPixelsInBitmap(p, RGB(255, 255, 255), 0, 0, 1, 1, 0), 4);
  WindowCapture = p;
  EXPECT_EQ(CountColorPixelsInWindow(nullptr, RGB(255, 255, 255), 1, 1, 3, 3, 0), 8);
  WindowCapture = Picture();
}

// Rows are counted sixteen pixels at a time where they are long enough: rows
// of every length and start, against the pixel rule, with channels near the
// window's edges.
TEST(ColorCounts, AgreeWithThePixelRuleOnRowsOfEveryLength) {
  std::mt19937 random(5);
  const COLORREF target = RGB(52, 49, 48);
  Picture p(70, 4);
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      auto around = [&](int c) { return std::clamp(c + static_cast<int>(random() % 61) - 30, 0, 255); };
      p.SetPixel(x, y, random() % 4 == 0 ? RGB(255, 255, 255) : RGB(around(52), around(49), around(48)));
    }
  }
  for (int tolerance : {0, 10, 25, 255}) {
    for (int left = 0; left < 20; ++left) {
      for (int right = left; right < p.width(); ++right) {
        int expected = 0;
        for (int y = 1; y <= 2; ++y) {
          for (int x = left; x <= right; ++x) expected += ColorsMatch(p.GetPixel(x, y), target, tolerance);
        }
        ASSERT_EQ(CountColorPixelsInBitmap(p, target, left, 1, right, 2, tolerance), expected)
            << tolerance << ": " << left << ".." << right;
      }
    }
  }
}

// The rectangle is counted where it lies: one far larger than any picture
// could be costs no more than the picture and counts its outside as a crop
// holds it.
TEST(ColorCounts, ARectangleFarBeyondThePictureCountsItsOutsideToo) {
  Picture p(4, 4);
  p.Fill(RGB(255, 255, 255));
  p.SetPixel(3, 3, RGB(0, 0, 0));
  const Picture palette = [] {
    Picture q = Picture::WithPalette(3, 1, 1, {RGB(10, 10, 10), RGB(250, 250, 250)});
    q.SetIndex(2, 0, 1);
    return q;
  }();
  struct Case {
    const char* what;
    const Picture& picture;
    COLORREF color;
    RECT r;
    int count;
  } cases[] = {
      {"a million a side, white", p, RGB(255, 255, 255), {-1000000, -1000000, 1000000, 1000000}, 15},
      {"a million a side, black: more than an int holds", p, RGB(0, 0, 0),
       {-1000000, -1000000, 1000000, 1000000}, INT_MAX},
      {"the widest rectangle", p, RGB(0, 0, 0), {INT_MIN, 0, INT_MAX, 0}, INT_MAX},
      {"the whole int range, black", p, RGB(0, 0, 0), {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, INT_MAX},
      {"the whole int range, white", p, RGB(255, 255, 255), {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 15},
      {"a wide band", p, RGB(0, 0, 0), {-30000, 0, 30000, 3}, 60001 * 4 - 16 + 1},
      {"wholly outside", p, RGB(0, 0, 0), {100, 100, 109, 104}, 50},
      {"palette: the outside is the entry nearest black", palette, RGB(10, 10, 10), {0, 0, 5, 0}, 2 + 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountColorPixelsInBitmap(c.picture, c.color, c.r.left, c.r.top, c.r.right, c.r.bottom, 0),
              c.count)
        << c.what;
  }
  WindowCapture = p;
  EXPECT_EQ(CountColorPixelsInWindow(nullptr, RGB(255, 255, 255), -1000000, -1000000, 1000000,
                                     1000000, 0),
            15);
  WindowCapture = Picture();
}

TEST(ColorCounts, APalettePictureTakesTheTolerance) {
  Picture p = Picture::WithPalette(3, 1, 1, {RGB(10, 10, 10), RGB(250, 250, 250)});
  p.SetIndex(2, 0, 1);
  EXPECT_EQ(CountColorPixels(p, RGB(0, 0, 0), 10), 2);
  EXPECT_EQ(CountPixelsLike(p, 0, 0, 255), 0);
}

TEST(ReduceToTwoColors, SetsMatchesToTheFirstColourAndTheRestToTheSecond) {
  const COLORREF a = RGB(0, 0, 0), b = RGB(255, 255, 255);
  Picture p(3, 2);
  p.Fill(RGB(90, 200, 90));
  p.SetPixel(1, 0, RGB(20, 20, 20));
  p.SetPixel(2, 1, RGB(21, 0, 0));
  Picture out;
  EXPECT_TRUE(ReduceToTwoColors(p, a, b, out, 20));
  EXPECT_EQ(out, PictureFromText({"bab", "bbb"}, {{'a', a}, {'b', b}}));
  EXPECT_TRUE(ReduceToTwoColors(p, a, b, p, 21));  // into its own input
  EXPECT_EQ(p, PictureFromText({"bab", "bba"}, {{'a', a}, {'b', b}}));
}

TEST(ReduceToTwoColors, WithoutAMatchEveryPixelTakesTheSecondColour) {
  Picture p(4, 3);
  p.Fill(RGB(128, 128, 128));
  Picture out;
  EXPECT_FALSE(ReduceToTwoColors(p, RGB(0, 0, 0), RGB(1, 2, 3), out, 100));
  Picture expected(4, 3);
  expected.Fill(RGB(1, 2, 3));
  EXPECT_EQ(out, expected);
  EXPECT_FALSE(ReduceToTwoColors(Picture(), RGB(0, 0, 0), RGB(1, 2, 3), out, 100));
  EXPECT_TRUE(out.empty());
}

TEST(ReduceToTwoColors, APalettePictureStaysOne) {
  Picture p = Picture::WithPalette(2, 1, 8, {RGB(0, 0, 0), RGB(255, 255, 255), RGB(30, 30, 30)});
  p.SetIndex(0, 0, 2);
  p.SetIndex(1, 0, 1);
  Picture out;
  EXPECT_TRUE(ReduceToTwoColors(p, RGB(0, 0, 0), RGB(255, 255, 255), out, 30));
  ASSERT_TRUE(out.has_palette());
  EXPECT_EQ(out.GetIndex(0, 0), 0);
  EXPECT_EQ(out.GetIndex(1, 0), 1);
}

}  // namespace
