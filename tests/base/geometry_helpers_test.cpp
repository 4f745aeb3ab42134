#include "base/geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(PointsEqual, ComparesBothCoordinates) {
  EXPECT_TRUE(PointsEqual(POINT{-1, -1}, POINT{-1, -1}));
  EXPECT_FALSE(PointsEqual(POINT{0, 0}, POINT{0, 1}));
  EXPECT_FALSE(PointsEqual(POINT{1, 0}, POINT{0, 0}));
}

TEST(PointDistance, IsEuclidean) {
  struct Case {
    POINT a, b;
    float expected;
  } cases[] = {
      {{0, 0}, {3, 4}, 5.0f},
      {{7, 7}, {7, 7}, 0.0f},
      {{-3, -4}, {0, 0}, 5.0f},
      {{100, 200}, {3100, 4200}, 5000.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(PointDistance(c.a, c.b), c.expected) << c.a.x << "," << c.a.y;
  }
}

TEST(Rects, OffsetsKeepTheSize) {
  RECT r{10, 20, 30, 40};
  EXPECT_TRUE(RectsEqual(RectAtOrigin(r), RECT{0, 0, 20, 20}));
  EXPECT_TRUE(RectsEqual(RectOffsetX(r, -5), RECT{5, 20, 25, 40}));
  EXPECT_TRUE(RectsEqual(RectOffsetY(r, 3), RECT{10, 23, 30, 43}));
  EXPECT_TRUE(RectsEqual(RectOffset(r, 1, 2), OffsetRectBy(10, 20, 30, 40, 1, 2)));
}

TEST(Rects, AreInclusive) {
  RECT r{5, 5, 5, 5};
  EXPECT_EQ(RectWidth(r), 1);
  EXPECT_EQ(RectHeight(r), 1);
  EXPECT_TRUE(IsPointInRect(RECT{0, 0, 10, 10}, 10, 10));
  EXPECT_FALSE(IsPointInRect(RECT{0, 0, 10, 10}, 11, 10));
  EXPECT_FALSE(IsPointInRect(RECT{0, 0, 10, 10}, -1, 0));
}

TEST(RectCenter, RoundsTheHalfWidthDown) {
  struct Case {
    RECT r;
    POINT expected;
  } cases[] = {
      {{0, 0, 23, 11}, {12, 6}},
      {{5, 5, 5, 5}, {5, 5}},
      {{10, 0, 7, 0}, {9, 0}},  // reversed: (7 - 10 + 1) / 2 truncates toward zero
  };
  for (const Case& c : cases) {
    POINT p = RectCenter(c.r.left, c.r.top, c.r.right, c.r.bottom);
    EXPECT_TRUE(PointsEqual(p, c.expected)) << p.x << "," << p.y;
  }
}

TEST(PointIsAndRectIs, SetThenTest) {
  POINT p{3, 4};
  EXPECT_FALSE(PointIs(p, -1, false));
  EXPECT_TRUE(PointIs(p, -1, true));
  EXPECT_TRUE(PointsEqual(p, POINT{-1, -1}));
  RECT r{1, 2, 3, 4};
  EXPECT_FALSE(RectIs(r, 0, false));
  EXPECT_TRUE(RectIs(r, 0, true));
}

TEST(Lines, VerticalLinesHaveFixedAnswers) {
  EXPECT_FLOAT_EQ(LineSlope(5, 0, 5, 9), 1.0f);
  EXPECT_FLOAT_EQ(LineAngle(5, 0, 5, 9), 90.0f);
  EXPECT_FLOAT_EQ(PointLineDistance(5, 0, 5, 9, 2, 100), 3.0f);
  EXPECT_NEAR(LineAngle(0, 0, 10, 10), 45.0f, 1e-4);
  EXPECT_NEAR(PointLineDistance(0, 0, 10, 10, 0, 2), 1.4142135f, 1e-5);
  POINT x = LineIntersection(0, 0, 10, 10, 0, 10, 10, 0);
  EXPECT_TRUE(PointsEqual(x, POINT{5, 5}));
}

TEST(FloatCompare, UsesAHundredthAsNear) {
  EXPECT_TRUE(FloatNear(1.0f, 1.009f));
  EXPECT_FALSE(FloatNear(1.0f, 1.02f));
  EXPECT_FALSE(FloatGreater(1.005f, 1.0f));
  EXPECT_TRUE(FloatGreater(1.5f, 1.0f));
  EXPECT_TRUE(FloatGreaterOrNear(1.0f, 1.005f));
  EXPECT_TRUE(FloatLess(1.0f, 1.5f));
  EXPECT_TRUE(FloatLessOrNear(1.005f, 1.0f));
}

TEST(SegmentPoints, TruncateTowardZero) {
  EXPECT_TRUE(PointsEqual(Midpoint(0, 0, 5, -5), POINT{2, -2}));
  EXPECT_TRUE(PointsEqual(LerpPoint(0, 0, 10, 10, 0.55f), POINT{5, 5}));
  EXPECT_TRUE(PointsEqual(ExtendSegment(0, 0, 3, 4, 5), POINT{6, 8}));
}

TEST(SymbolAlphabet, RoundTripsEveryIndex) {
  for (int i = 0; i < 144; ++i) {
    EXPECT_EQ(SymbolToIndex(IndexToSymbol(i)), i) << i;
  }
  EXPECT_EQ(IndexToSymbol(144), '.');
  EXPECT_EQ(IndexToSymbol(-1), '.');
  EXPECT_EQ(SymbolToIndex('.'), -1);
  EXPECT_EQ(SymbolToIndex('"'), -1);
  EXPECT_EQ(SymbolToIndex('\\'), -1);
  EXPECT_EQ(IndexToSymbol(0), '0');
  EXPECT_EQ(IndexToSymbol(10), 'a');
  EXPECT_EQ(IndexToSymbol(36), 'A');
  EXPECT_EQ(IndexToSymbol(90), ' ');
  EXPECT_EQ(static_cast<unsigned char>(IndexToSymbol(91)), 0xA1);
  EXPECT_EQ(static_cast<unsigned char>(IndexToSymbol(143)), 0xD8);
}

TEST(RandomBelow, MirrorsEveryOtherCallWithinOneSecond) {
  // Both calls reseed with the time; within one second they draw the same r.
  for (int attempt = 0; attempt < 3; ++attempt) {
    int a = RandomBelow(100);
    int b = RandomBelow(100);
    ASSERT_GE(a, 0);
    ASSERT_LT(a, 100);
    if (a + b == 99) return;  // one of them mirrored the other
  }
  FAIL() << "no mirrored pair in three tries";
}

#ifndef _WIN32
// On Windows a zero bound shows a modal message box first.
TEST(RandomBelow, ZeroReturnsZeroInsteadOfDividing) { EXPECT_EQ(RandomBelow(0), 0); }
#endif

TEST(RandomPointInRect, NeverDrawsRightOrBottom) {
  for (int i = 0; i < 200; ++i) {
    POINT p = RandomPointInRect(10, 20, 12, 22);
    EXPECT_GE(p.x, 10);
    EXPECT_LT(p.x, 12);
    EXPECT_GE(p.y, 20);
    EXPECT_LT(p.y, 22);
  }
  POINT flat = RandomPointInRect(7, 8, 7, 8);
  EXPECT_TRUE(PointsEqual(flat, POINT{7, 8}));
}

TEST(IntVectorContains, FindsAnyElement) {
  EXPECT_TRUE(IntVectorContains({3, 1, 4}, 4));
  EXPECT_FALSE(IntVectorContains({3, 1, 4}, 2));
  EXPECT_FALSE(IntVectorContains({}, 0));
}

}  // namespace
