#include "screen/image/color_regions.h"

#include <gtest/gtest.h>

#include <climits>

#include "screen/image/capture.h"
#include "screen/image/flood_fill.h"
#include "screen/image/point_sets.h"
#include "tests/screen/image/test_support.h"

namespace {

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr COLORREF kWhite = RGB(255, 255, 255);

const std::map<char, COLORREF> kInks = {{'r', kRed}, {'b', kBlue}, {'w', kWhite}};

bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

std::vector<POINT> Points(std::initializer_list<std::pair<int, int>> xy) {
  std::vector<POINT> v;
  for (auto [x, y] : xy) v.push_back(POINT{x, y});
  return v;
}

TEST(ColorBoundingBox, MaximumDistanceCountsFromTheFirstMatch) {
  const Picture p = PictureFromText({"..........",
                                     "..r.......",
                                     "....r.....",
                                     ".........r"},
                                    kInks);
  struct Case {
    int max_distance;
    RECT box;
  } cases[] = {
      {0, {2, 1, 9, 3}},  // every match
      {5, {2, 1, 4, 2}},  // (9, 3) is 7 columns from the anchor (2, 1)
      {2, {2, 1, 4, 2}},  // (4, 2) is exactly 2 away: still in
      {1, {2, 1, 2, 1}},
  };
  for (const Case& c : cases) {
    RECT box{};
    ASSERT_TRUE(ColorBoundingBox(p, kRed, 0, box, c.max_distance)) << c.max_distance;
    EXPECT_TRUE(box == c.box) << "max distance " << c.max_distance << ": " << box.left << ","
                              << box.top << "," << box.right << "," << box.bottom;
  }
}

TEST(ColorBoundingBox, NoMatchLeavesTheRectangleAlone) {
  const Picture p = PictureFromText({"bb", "bb"}, kInks);
  RECT box{7, 7, 7, 7};
  EXPECT_FALSE(ColorBoundingBox(p, kRed, 10, box, 0));
  EXPECT_TRUE(box == (RECT{7, 7, 7, 7}));
  // Within the tolerance the blue pixels are found.
  EXPECT_TRUE(ColorBoundingBox(p, RGB(0, 0, 190), 10, box, 0));
  EXPECT_TRUE(box == (RECT{0, 0, 1, 1}));
}

TEST(ColorClusters, SeedsAreSquaresAndTheOlderClusterWins) {
  // Two pixels 10 columns apart: two clusters of one pixel each.
  const Picture apart = PictureFromText({"r..........r"}, kInks);
  std::vector<RECT> boxes;
  ASSERT_TRUE(ColorClusters(apart, kRed, 0, boxes, 3, 1));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(boxes[0] == (RECT{0, 0, 0, 0}));
  EXPECT_TRUE(boxes[1] == (RECT{11, 0, 11, 0}));
  // With a minimum count of 2 neither is selected and the list is kept.
  std::vector<RECT> kept = {RECT{1, 2, 3, 4}};
  EXPECT_FALSE(ColorClusters(apart, kRed, 0, kept, 3, 2));
  ASSERT_EQ(kept.size(), 1u);

  // Seeds at x 0 and x 6 (6 > 3 from the first); x 3 lies within 3 of both
  // and joins the older one.
  const Picture between = PictureFromText({"r.....r", "...r..."}, kInks);
  ASSERT_TRUE(ColorClusters(between, kRed, 0, boxes, 3, 1));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(boxes[0] == (RECT{0, 0, 3, 1}));
  EXPECT_TRUE(boxes[1] == (RECT{6, 0, 6, 0}));
}

TEST(ColorRegionsInWindow, BoxesAreMovedByTheRectanglesCorner) {
  // The window capture is what CaptureRect cuts from for any window but the
  // desktop. The red pixel at (1, 1) lies outside the rectangle searched.
  WindowCapture = PictureFromText({"....................",
                                   ".r..................",
                                   "....................",
                                   "....................",
                                   "....................",
                                   ".......r............",
                                   "....................",
                                   "....................",
                                   ".........r......r...",
                                   "...................."},
                                  kInks);
  HWND some_window = reinterpret_cast<HWND>(0x1234);
  const int left = 5, top = 3, right = 18, bottom = 9;
  RECT box{};
  ASSERT_TRUE(
      ColorBoundingBoxInWindow(some_window, kRed, left, top, right, bottom, 0, box, 0));
  EXPECT_TRUE(box == (RECT{7, 5, 16, 8})) << box.left << "," << box.top << "," << box.right << ","
                                          << box.bottom;
  std::vector<RECT> boxes;
  ASSERT_TRUE(
      ColorClustersInWindow(some_window, kRed, left, top, right, bottom, 0, boxes, 3, 1));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(boxes[0] == (RECT{7, 5, 9, 8}));
  EXPECT_TRUE(boxes[1] == (RECT{16, 8, 16, 8}));
  WindowCapture = Picture();
}

TEST(ReplaceColor, SpreadPaintsTheDiamondAroundEachMatch) {
  const Picture p = PictureFromText({".....", ".....", "..r..", ".....", "....."}, kInks);
  Picture out;
  struct Case {
    int spread;
    std::vector<std::string> painted;
  } cases[] = {
      {1, {".....", "..w..", ".www.", "..w..", "....."}},
      {2, {"..w..", ".www.", "wwwww", ".www.", "..w.."}},
      {INT_MAX, {"wwwww", "wwwww", "wwwww", "wwwww", "wwwww"}},  // reaches past every edge
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ReplaceColor(p, kRed, kWhite, out, 0, c.spread));
    EXPECT_EQ(out, PictureFromText(c.painted, kInks)) << "spread " << c.spread;
  }
  // Nothing matched: false, and out is an unchanged copy.
  EXPECT_FALSE(ReplaceColor(p, kBlue, kWhite, out, 0, 1));
  EXPECT_EQ(out, p);
}

TEST(ReplaceColor, PaintedPixelsAreVisitedWithTheirNewColour) {
  // The new colour matches the sought one within the tolerance, so each
  // spread reaches the next pixel of the row: the whole picture is painted.
  const Picture p = PictureFromText({"r...", "...."}, kInks);
  Picture out = p;
  ASSERT_TRUE(ReplaceColor(out, kRed, RGB(205, 0, 0), out, 10, 1));
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(out.GetPixel(x, y), RGB(205, 0, 0)) << x << "," << y;
  }
}

TEST(ReplaceColor, PalettePicturesTakeTheNearestEntryAndDoNotSpread) {
  Picture p = Picture::WithPalette(3, 1, 8, {kRed, kBlue, kWhite});
  p.SetIndex(1, 0, 1);
  Picture out;
  ASSERT_TRUE(ReplaceColor(p, kBlue, RGB(250, 250, 250), out, 0, 2));
  EXPECT_EQ(out.GetIndex(0, 0), 0);
  EXPECT_EQ(out.GetIndex(1, 0), 2);
  EXPECT_EQ(out.GetIndex(2, 0), 0);
}

// A recursive fill, written plainly, to compare the visit order with.
struct RecursiveFill {
  Picture& p;
  uint8_t r, g, b;
  int max_w, max_h;
  bool diagonal;
  RECT box;
  std::vector<POINT> points;
  int depth = 0;

  void At(int x, int y) {
    ++depth;
    Visit(x, y);
    --depth;
  }
  void Visit(int x, int y) {
    if (!p.contains(x, y)) {
      box = RECT{-max_w, -max_h, max_w, max_h};
      return;
    }
    uint8_t* px = p.row(y) + x * 3;
    if (px[0] != b || px[1] != g || px[2] != r) return;
    box.left = std::min<LONG>(box.left, x);
    box.right = std::max<LONG>(box.right, x);
    box.top = std::min<LONG>(box.top, y);
    box.bottom = std::max<LONG>(box.bottom, y);
    if (box.right - box.left > max_w || box.bottom - box.top > max_h || depth > kFloodFillDepthLimit)
      return;
    points.push_back(POINT{x, y});
    for (int k = 0; k < 3; ++k) px[k] = static_cast<uint8_t>(px[k] + 1);
    At(x + 1, y), At(x - 1, y), At(x, y + 1), At(x, y - 1);
    if (diagonal) At(x + 1, y + 1), At(x - 1, y + 1), At(x + 1, y - 1), At(x - 1, y - 1);
  }
};

struct FillResult {
  RECT box;
  std::vector<POINT> points;
  Picture picture;
};

FillResult Fill(Picture p, int x, int y, int max_w, int max_h, bool diagonal) {
  FillResult f{RECT{x, y, x, y}, {}, {}};
  FloodFillBlob(p.row(0), x, y, 200, 0, 0, p.width(), p.height(), p.stride(), max_w, max_h, f.box,
                f.points, diagonal);
  f.picture = std::move(p);
  return f;
}

TEST(FloodFillBlob, VisitOrderAndMarksMatchARecursiveFill) {
  const Picture p = PictureFromText({"........",
                                     ".rrr.r..",
                                     ".r.rrr..",
                                     ".rrr..r.",
                                     "....r.r.",
                                     "........"},
                                    kInks);
  for (bool diagonal : {false, true}) {
    FillResult got = Fill(p, 2, 1, 100, 100, diagonal);
    Picture copy = p;
    RecursiveFill want{copy, 200, 0, 0, 100, 100, diagonal, RECT{2, 1, 2, 1}, {}};
    want.At(2, 1);
    ASSERT_EQ(got.points.size(), want.points.size()) << diagonal;
    for (size_t i = 0; i < got.points.size(); ++i) EXPECT_TRUE(got.points[i] == want.points[i]) << i;
    EXPECT_TRUE(got.box == want.box);
    EXPECT_EQ(got.picture, copy);
  }
  // Without diagonals the lone pixels at (6, 3), (4, 4), (6, 4) stay out.
  EXPECT_EQ(Fill(p, 2, 1, 100, 100, false).points.size(), 11u);
  EXPECT_EQ(Fill(p, 2, 1, 100, 100, true).points.size(), 14u);
}

TEST(FloodFillBlob, ABlobAtThePicturesEdgeSaysSoInItsBox) {
  const Picture p = PictureFromText({"rr..", "r...", "...."}, kInks);
  FillResult f = Fill(p, 1, 0, 40, 30, false);
  EXPECT_TRUE(f.box == (RECT{-40, -30, 40, 30}));
}

TEST(FloodFillBlob, SizeLimitStopsTheFill) {
  const Picture p = PictureFromText({"........", ".rrrrrr.", "........"}, kInks);
  // From x 1 the fill goes right: x 4 would make the box 3 wide.
  FillResult f = Fill(p, 1, 1, 2, 5, false);
  EXPECT_EQ(f.points.size(), 3u);
  EXPECT_TRUE(f.box == (RECT{1, 1, 4, 1}));  // the refused pixel still extended the box
}

TEST(FloodFillBlob, StraightCorridorStopsAtTheDepthLimit) {
  Picture p(kFloodFillDepthLimit + 50, 1);
  p.Fill(kRed);
  FillResult f = Fill(p, 0, 0, 1 << 20, 10, false);
  EXPECT_EQ(f.points.size(), static_cast<size_t>(kFloodFillDepthLimit));
  EXPECT_EQ(f.points.back().x, kFloodFillDepthLimit - 1);
}

#ifndef _WIN32
// The reference recurses as deep as the limit; only the native build's main
// thread has the stack for it.
TEST(FloodFillBlob, LargeBlobPastTheDepthLimitMatchesARecursiveFill) {
  Picture p(122, 122);
  for (int y = 1; y <= 120; ++y)
    for (int x = 1; x <= 120; ++x) p.SetPixel(x, y, kRed);
  FillResult got = Fill(p, 1, 1, 1000, 1000, false);
  Picture copy = p;
  RecursiveFill want{copy, 200, 0, 0, 1000, 1000, false, RECT{1, 1, 1, 1}, {}};
  want.At(1, 1);
  ASSERT_EQ(got.points.size(), want.points.size());
  EXPECT_LT(got.points.size(), 120u * 120u);  // the limit left pixels out
  for (size_t i = 0; i < got.points.size(); ++i) ASSERT_TRUE(got.points[i] == want.points[i]) << i;
  EXPECT_EQ(got.picture, copy);
}
#endif

TEST(PointSets, FilledSquareLosesOnlyItsCentre) {
  std::vector<POINT> square;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) square.push_back(POINT{x, y});
  std::vector<POINT> expected = square;
  expected.erase(expected.begin() + 4);
  std::vector<POINT> out;
  BoundaryPoints(square, out);
  EXPECT_EQ(out.size(), 8u);
  for (size_t i = 0; i < out.size(); ++i) EXPECT_TRUE(out[i] == expected[i]) << i;
  ExtremePoints(square, out);
  EXPECT_EQ(out.size(), 8u);
  for (size_t i = 0; i < out.size(); ++i) EXPECT_TRUE(out[i] == expected[i]) << i;
}

TEST(PointSets, BoundaryOfAPlusIsItsArmsEvenAtTheEndsOfTheIntRange) {
  struct Case {
    int x, y;  // the centre
  } cases[] = {{1, 1}, {INT_MIN + 1, INT_MIN + 1}, {INT_MAX - 1, INT_MAX - 1},
               {INT_MIN + 1, INT_MAX - 1}};
  for (const Case& c : cases) {
    const std::vector<POINT> plus = {POINT{c.x, c.y}, POINT{c.x - 1, c.y}, POINT{c.x + 1, c.y},
                                     POINT{c.x, c.y - 1}, POINT{c.x, c.y + 1}};
    std::vector<POINT> out;
    BoundaryPoints(plus, out);
    ASSERT_EQ(out.size(), 4u) << c.x << "," << c.y;
    for (size_t i = 0; i < out.size(); ++i) EXPECT_TRUE(out[i] == plus[i + 1]) << c.x << "," << c.y;
  }
}

TEST(PointSets, ExtremePointsKeepEachPositionOnceAndOutMayBeTheInput) {
  std::vector<POINT> pts = Points({{5, 5}, {1, 5}, {5, 5}, {3, 5}, {3, 9}});
  ExtremePoints(pts, pts);
  const std::vector<POINT> expected = Points({{5, 5}, {1, 5}, {3, 5}, {3, 9}});
  ASSERT_EQ(pts.size(), expected.size());
  for (size_t i = 0; i < pts.size(); ++i) EXPECT_TRUE(pts[i] == expected[i]) << i;
}

}  // namespace
