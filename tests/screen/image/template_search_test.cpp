#include "screen/image/template_search.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "screen/image/capture.h"
#include "screen/image/template_scan.h"
#include "tests/screen/image/test_support.h"

namespace {

constexpr COLORREF kBack = RGB(20, 120, 40);
constexpr COLORREF kMark = RGB(230, 230, 60);

Picture Plain(int w, int h, COLORREF c) {
  Picture p(w, h);
  p.Fill(c);
  return p;
}

// A w x h template of the mark colour with a background pixel in its
// top-left corner, pasted into the picture at (x, y).
Picture Mark(int w, int h) {
  Picture m = Plain(w, h, kMark);
  m.SetPixel(0, 0, kBack);
  return m;
}

void Paste(Picture& into, const Picture& what, int x, int y) {
  for (int j = 0; j < what.height(); ++j) {
    for (int i = 0; i < what.width(); ++i) into.SetPixel(x + i, y + j, what.GetPixel(i, j));
  }
}

TEST(FuzzyAllowance, TruncatesASinglePrecisionProduct) {
  struct Case {
    int percent, area, allowance;
  } cases[] = {
      {20, 76 * 14, 212},  // 212.8
      {10, 69 * 4, 27},    // 27.6
      {15, 19 * 19, 54},   // 54.15
      {0, 1064, 0},
      {1, 100, 1},         // 0.01f * 100 rounds back up to 1 in single precision
      {29, 100, 29},       // 28.999999999999996 in double precision
      {21, 300, 62},       // 63 in double precision
      {100, 7, 7},
      {-10, 50, -5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FuzzyAllowance(c.percent, c.area), c.allowance) << c.percent << "% of " << c.area;
  }
}

TEST(FindTemplate, TheUpperRowWinsThenTheLeftPlace) {
  struct Case {
    POINT a, b;  // two places of the same mark
    POINT expected;
  } cases[] = {
      {{30, 4}, {2, 9}, {31, 5}},    // upper row, though further right
      {{20, 6}, {5, 6}, {6, 7}},     // same row: the left one
      {{0, 0}, {37, 17}, {1, 1}},    // the very first place
  };
  const Picture mark = Mark(3, 3);
  for (const Case& c : cases) {
    Picture source = Plain(40, 20, kBack);
    Paste(source, mark, c.a.x, c.a.y);
    Paste(source, mark, c.b.x, c.b.y);
    POINT out{-9, -9};
    ASSERT_TRUE(FindTemplate(source, mark, out));
    EXPECT_EQ(out.x, c.expected.x);
    EXPECT_EQ(out.y, c.expected.y);
    ASSERT_TRUE(FindTemplateFuzzy(source, mark, out, 5));
    EXPECT_EQ(out.x, c.expected.x);
    EXPECT_EQ(out.y, c.expected.y);
  }
}

TEST(FindTemplate, TheMatchPointIsTheTopLeftPlusHalfTheSize) {
  struct Case {
    int w, h;
    POINT expected;
  } cases[] = {{19, 19, {9, 9}}, {24, 7, {12, 3}}, {1, 1, {0, 0}}, {2, 2, {1, 1}}};
  for (const Case& c : cases) {
    Picture source = Plain(40, 30, kBack);
    Paste(source, Mark(c.w, c.h), 0, 0);
    POINT out{};
    ASSERT_TRUE(FindTemplate(source, Mark(c.w, c.h), out)) << c.w << "x" << c.h;
    EXPECT_EQ(out.x, c.expected.x);
    EXPECT_EQ(out.y, c.expected.y);
  }
}

TEST(FindTemplate, ATemplateAsLargeAsTheSourceHasOnePlace) {
  const Picture source = Mark(19, 19);
  POINT out{-9, -9};
  ASSERT_TRUE(FindTemplate(source, source, out));
  EXPECT_EQ(out.x, 9);
  EXPECT_EQ(out.y, 9);

  out = POINT{-9, -9};
  EXPECT_FALSE(FindTemplate(source, Mark(20, 19), out));
  EXPECT_FALSE(FindTemplateFuzzy(source, Mark(19, 20), out, 100));
  EXPECT_FALSE(FindTemplate(source, Picture(), out));  // no template: found nowhere
  EXPECT_FALSE(FindTemplate(Picture(), source, out));
  EXPECT_EQ(out.x, -9);
  EXPECT_EQ(out.y, -9);
}

TEST(FindTemplate, ReadsTheSharedToleranceInclusively) {
  struct Case {
    int tolerance, red_off;
    bool found;
  } cases[] = {{25, 25, true}, {25, 26, false}, {0, 1, false}, {0, 0, true}, {255, 255, true}};
  for (const Case& c : cases) {
    Picture source = Plain(6, 6, RGB(0, 0, 0));
    source.SetPixel(3, 2, RGB(100 + c.red_off, 50, 60));
    Picture templ = Plain(1, 1, RGB(100, 50, 60));
    ScopedTolerance t(c.tolerance);
    POINT out{};
    EXPECT_EQ(FindTemplate(source, templ, out), c.found) << c.tolerance << " / " << c.red_off;
  }
}

TEST(FindTemplateFuzzy, AllowsTheTruncatedShareOfMismatchingPixels) {
  // 10 % of a 69 x 4 template: 27 pixels may differ, 28 may not.
  const Picture templ = Plain(69, 4, kMark);
  struct Case {
    int differing, percent;
    bool found;
  } cases[] = {{27, 10, true}, {28, 10, false}, {0, 0, true}, {1, 0, false}, {276, 100, true}};
  for (const Case& c : cases) {
    Picture source = Plain(80, 10, kBack);
    Paste(source, templ, 5, 3);
    for (int n = 0; n < c.differing; ++n) source.SetPixel(5 + n % 69, 3 + n / 69, RGB(0, 0, 0));
    POINT out{-1, -1};
    bool found = FindTemplateFuzzy(source, templ, out, c.percent);
    EXPECT_EQ(found, c.found) << c.differing << " at " << c.percent << "%";
    if (found && c.differing < 276) {
      EXPECT_EQ(out.x, 5 + 34);
      EXPECT_EQ(out.y, 3 + 2);
    }
  }
}

// An allowance beyond what a byte counts: 20 % of a 146 x 9 template is
// 262 pixels. The template is a random pattern, so that no place but the
// pasted one comes near.
TEST(FindTemplateFuzzy, CountsAllowancesBeyond255Exactly) {
  std::mt19937 random(3);
  Picture templ(146, 9);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 146; ++x) templ.SetPixel(x, y, random() % 2 ? kMark : kBack);
  }
  struct Case {
    int differing;
    bool found;
  } cases[] = {{262, true}, {263, false}, {146 * 9, false}, {0, true}};
  for (const Case& c : cases) {
    Picture source = Plain(160, 15, kBack);
    Paste(source, templ, 5, 3);
    for (int n = 0; n < c.differing; ++n) source.SetPixel(5 + n % 146, 3 + n / 146, RGB(0, 0, 0));
    POINT out{-1, -1};
    EXPECT_EQ(FindTemplateFuzzy(source, templ, out, 20), c.found) << c.differing;
    if (c.found) {
      EXPECT_EQ(out.x, 5 + 73) << c.differing;
      EXPECT_EQ(out.y, 3 + 4) << c.differing;
    }
  }
}

TEST(FindTemplate, APalettePictureMatchesExactly) {
  Picture source = Picture::WithPalette(4, 4, 8, {RGB(0, 0, 0), RGB(101, 50, 60)});
  source.SetIndex(2, 1, 1);
  const Picture close = Plain(1, 1, RGB(100, 50, 60));
  const Picture same = Plain(1, 1, RGB(101, 50, 60));
  ScopedTolerance t(25);
  POINT out{};
  EXPECT_FALSE(FindTemplateFuzzy(source, close, out, 100));
  ASSERT_TRUE(FindTemplate(source, same, out));
  EXPECT_EQ(out.x, 2);
  EXPECT_EQ(out.y, 1);
}

TEST(FindTemplateInWindow, GivesGameWindowCoordinatesOfTheRectangle) {
  std::mt19937 random(7);  // a pattern that no shifted copy of comes near
  Picture pattern(24, 7);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 24; ++x) pattern.SetPixel(x, y, random() % 2 ? kMark : kBack);
  }
  WindowCapture = Plain(200, 100, kBack);
  Paste(WindowCapture, pattern, 150, 60);
  POINT out{};
  ASSERT_TRUE(FindTemplateInWindow(nullptr, pattern, out, 100, 50, 199, 99, false, false));
  EXPECT_EQ(out.x, 150 + 12);
  EXPECT_EQ(out.y, 60 + 3);
  out = POINT{};
  ASSERT_TRUE(FindTemplateFuzzyInWindow(nullptr, pattern, out, 140, 55, 180, 70, false, false, 10));
  EXPECT_EQ(out.x, 162);
  EXPECT_EQ(out.y, 63);
  out = POINT{-5, -5};
  EXPECT_FALSE(FindTemplateInWindow(nullptr, pattern, out, 0, 0, 100, 100, false, false));
  EXPECT_EQ(out.x, -5);
  WindowCapture = Picture();
}

TEST(FindTemplateInWindow, ARectangleBeyondTheCaptureIsBlackThere) {
  WindowCapture = Plain(50, 40, RGB(255, 255, 255));
  POINT out{};
  ASSERT_TRUE(FindTemplateInWindow(nullptr, Plain(3, 3, RGB(0, 0, 0)), out, 40, 10, 60, 20, false, false));
  EXPECT_EQ(out.x, 50 + 1);  // the first place wholly beyond the right edge
  EXPECT_EQ(out.y, 10 + 1);
  WindowCapture = Picture();
}

// The area as the plain rule sees it: a picture of the area's size, the
// outside colour wherever the area leaves the picture.
Picture AreaAsSeen(const Picture& picture, RECT area, COLORREF outside) {
  Picture seen(area.right - area.left + 1, area.bottom - area.top + 1);
  for (int y = 0; y < seen.height(); ++y) {
    for (int x = 0; x < seen.width(); ++x) {
      const int sx = area.left + x, sy = area.top + y;
      seen.SetPixel(x, y, picture.contains(sx, sy) ? picture.GetPixel(sx, sy) : outside);
    }
  }
  return seen;
}

// The lane scan against the rule as written, on pictures of a few colours
// where matches and near-matches are common, over widths around the lane
// groups' edges, areas reaching beyond the picture (far enough for places
// that see only the outside), tolerances, and allowances small and beyond
// what a byte counts.
TEST(ScanForTemplate, AgreesWithThePlainRule) {
  std::mt19937 random(12345);
  const COLORREF colors[] = {RGB(0, 0, 0), RGB(10, 12, 8), RGB(200, 30, 30), RGB(255, 255, 255)};
  auto pick = [&](int n) { return static_cast<int>(random() % n); };
  int found = 0, large = 0, beyond = 0;
  for (int round = 0; round < 1500; ++round) {
    const bool big = pick(4) == 0;  // room for templates past 255 pixels
    const int pw = big ? 40 + pick(50) : 1 + pick(70), ph = big ? 10 + pick(15) : 1 + pick(12);
    Picture picture(pw, ph);
    for (int y = 0; y < ph; ++y) {
      for (int x = 0; x < pw; ++x) {
        // Big pictures of all four colours: places that miss most pixels.
        picture.SetPixel(x, y, colors[big ? pick(4) : pick(2) + (pick(5) == 0 ? 2 : 0)]);
      }
    }
    RECT area{0, 0, pw - 1, ph - 1};
    if (pick(3) == 0) area = RECT{pick(9) - 4, pick(5) - 2, pw - 1 + pick(9) - 4, ph - 1 + pick(5) - 2};
    if (pick(5) == 0) {
      area = RECT{-pick(40), -pick(20), pw - 1 + pick(40), ph - 1 + pick(20)};
      ++beyond;
    }
    const COLORREF outside = pick(4) == 0 ? colors[pick(4)] : RGB(0, 0, 0);
    if (area.right < area.left || area.bottom < area.top) continue;
    const Picture source = AreaAsSeen(picture, area, outside);
    const int sw = source.width(), sh = source.height();
    const int tw = big ? std::min(sw, 30 + pick(31)) : 1 + pick(std::min(sw, 20));
    const int th = big ? std::min(sh, 9 + pick(10)) : 1 + pick(std::min(sh, 18));
    const int tx = pick(sw - tw + 1), ty = pick(sh - th + 1);
    Picture templ;
    CropBitmap(source, tx, ty, tx + tw - 1, ty + th - 1, templ);
    for (int n = pick(4); n > 0; --n) templ.SetPixel(pick(tw), pick(th), colors[pick(4)]);
    const int t = pick(10) == 0 ? (pick(2) ? -1 : 255) : pick(3) == 0 ? 0 : pick(30);
    int allowance = pick(6) == 0 ? 250 + pick(20) : pick(tw * th / 3 + 2);
    if (big && pick(3) != 0) allowance = tw * th / 5 + pick(tw * th / 3 + 1);
    large += allowance > 255 && allowance < tw * th;
    POINT fast{-1, -1}, plain{-1, -1};
    bool a = ScanForTemplate(picture, area, templ, t, allowance, fast, outside);
    bool b = ScanForTemplatePlain(source, templ, t, allowance, plain);
    ASSERT_EQ(a, b) << "round " << round;
    found += a;
    EXPECT_EQ(fast.x, plain.x) << "round " << round;
    EXPECT_EQ(fast.y, plain.y) << "round " << round;
  }
  // The cases include matches, not only misses; allowances that no byte
  // holds; areas that reach far beyond the picture.
  EXPECT_GT(found, 200);
  EXPECT_GT(large, 50);
  EXPECT_GT(beyond, 200);
}

// An area a million pixels a side around a 50 x 40 picture: the places that
// lie wholly outside it all see black, and the search costs no more than
// the picture.
TEST(FindTemplateInWindow, AnAreaFarLargerThanTheCaptureIsSearchedAsThePicture) {
  constexpr int kFar = 1000000;
  const Picture black = Plain(3, 3, RGB(0, 0, 0));
  const Picture white = Plain(3, 3, RGB(255, 255, 255));
  const Picture red = Plain(3, 3, RGB(255, 0, 0));
  struct Case {
    const char* what;
    const Picture& templ;
    RECT r;
    bool found;
    POINT point;
  } cases[] = {
      {"black: the very first place", black, {-kFar, -kFar, kFar, kFar}, true, {-kFar + 1, -kFar + 1}},
      {"white: on the picture", white, {-kFar, -kFar, kFar, kFar}, true, {1, 1}},
      {"black, the picture across the first rows", black, {0, 0, kFar, 39}, true, {50 + 1, 1}},
      {"black, the picture across the first columns", black, {0, 0, 49, kFar}, true, {1, 40 + 1}},
      {"black, sides beyond the longest a picture has", black, {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
       false, {0, 0}},
      {"red: nowhere", red, {-kFar, -kFar, kFar, kFar}, false, {0, 0}},
  };
  WindowCapture = Plain(50, 40, RGB(255, 255, 255));
  for (const Case& c : cases) {
    for (int percent : {0, 20}) {
      POINT out{-7, -7};
      bool found = FindTemplateFuzzyInWindow(nullptr, c.templ, out, c.r.left, c.r.top, c.r.right,
                                             c.r.bottom, false, false, percent);
      EXPECT_EQ(found, c.found) << c.what << " at " << percent << " %";
      if (!c.found) continue;
      EXPECT_EQ(out.x, c.point.x) << c.what << " at " << percent << " %";
      EXPECT_EQ(out.y, c.point.y) << c.what << " at " << percent << " %";
    }
  }
  WindowCapture = Picture();
}

}  // namespace
