// The rectangles of the windows over a window: the pixel of it that still
// shows nearest a point, found from the edges alone, against every pixel
// looked at one by one.
#include "screen/input/windows_above.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string Str(POINT p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
int64_t Squared(int64_t v) { return v * v; }

TEST(UncoveredPointNearest, FindsTheNearestPixelThatShows) {
  // The area (100, 100)-(199, 149), right and bottom just outside.
  const RECT area{100, 100, 200, 150};
  struct Case {
    const char* name;
    std::vector<RECT> covers;
    POINT close_to;
    bool found;
    POINT at;
  } cases[] = {
      {"nothing over it: the point itself", {}, {150, 120}, true, {150, 120}},
      {"a point left of it: its first column", {}, {20, 120}, true, {100, 120}},
      {"a point past its lower right: its last pixel", {}, {500, 500}, true, {199, 149}},
      {"under a cover: the row just above it", {{120, 110, 180, 140}}, {150, 115}, true,
       {150, 109}},
      {"under a cover: the column just right of it", {{120, 100, 180, 150}}, {178, 120}, true,
       {180, 120}},
      {"a gap of one pixel between two covers", {{100, 100, 150, 150}, {151, 100, 200, 150}},
       {120, 120}, true, {150, 120}},
      {"two covers that meet leave nothing", {{100, 100, 150, 150}, {150, 100, 200, 150}},
       {120, 120}, false, {}},
      {"a cover larger than the area leaves nothing", {{0, 0, 1000, 1000}}, {150, 120}, false,
       {}},
      {"only the last pixel shows", {{100, 100, 200, 149}, {100, 149, 199, 150}}, {100, 100},
       true, {199, 149}},
  };
  for (const Case& c : cases) {
    POINT at{-1, -1};
    EXPECT_EQ(UncoveredPointNearest(area, c.covers, c.close_to, &at), c.found) << c.name;
    if (c.found) {
      EXPECT_EQ(at.x, c.at.x) << c.name << ": " << Str(at);
      EXPECT_EQ(at.y, c.at.y) << c.name << ": " << Str(at);
    }
  }
  POINT at{-1, -1};
  EXPECT_FALSE(UncoveredPointNearest(RECT{10, 10, 10, 20}, {}, POINT{10, 10}, &at))
      << "an area without width has no pixel";
}

// Small scenes drawn at random from a fixed seed: the pixel found is one
// that shows, and none that shows lies nearer.
TEST(UncoveredPointNearest, AgreesWithLookingAtEveryPixel) {
  std::mt19937 random(20240611);
  auto draw = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int scene = 0; scene < 2000; ++scene) {
    const RECT area{draw(0, 5), draw(0, 5), draw(6, 24), draw(6, 24)};
    std::vector<RECT> covers;
    const int count = draw(0, 6);
    for (int i = 0; i < count; ++i) {
      const int left = draw(-4, 24), top = draw(-4, 24);
      covers.push_back(RECT{left, top, left + draw(1, 16), top + draw(1, 16)});
    }
    const POINT close_to{draw(-6, 30), draw(-6, 30)};
    bool any = false;
    int64_t best = 0;
    for (LONG y = area.top; y < area.bottom; ++y) {
      for (LONG x = area.left; x < area.right; ++x) {
        bool covered = false;
        for (const RECT& c : covers) {
          covered = covered || (x >= c.left && x < c.right && y >= c.top && y < c.bottom);
        }
        if (covered) continue;
        const int64_t d = Squared(x - close_to.x) + Squared(y - close_to.y);
        if (!any || d < best) best = d;
        any = true;
      }
    }
    POINT at{-1, -1};
    ASSERT_EQ(UncoveredPointNearest(area, covers, close_to, &at), any) << "scene " << scene;
    if (!any) continue;
    bool covered = false;
    for (const RECT& c : covers) {
      covered = covered || (at.x >= c.left && at.x < c.right && at.y >= c.top && at.y < c.bottom);
    }
    ASSERT_FALSE(covered) << "scene " << scene << ": " << Str(at) << " is covered";
    ASSERT_TRUE(at.x >= area.left && at.x < area.right && at.y >= area.top && at.y < area.bottom)
        << "scene " << scene << ": " << Str(at) << " is not in the area";
    const int64_t d = Squared(at.x - close_to.x) + Squared(at.y - close_to.y);
    ASSERT_EQ(d, best) << "scene " << scene << ": " << Str(at) << " is not the nearest";
  }
}

}  // namespace
