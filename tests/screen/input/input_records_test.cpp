#include "screen/input/input_records.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(AbsoluteCoordinate, KeepsTheFiguresOfAFullHdScreen) {
  struct Case {
    int pixel, extent;
    LONG expected;
  } cases[] = {
      {959, 1920, 32750}, {539, 1080, 32737}, {1919, 1920, 65535}, {1079, 1080, 65535},
      {0, 1920, 0},       {0, 1080, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AbsoluteCoordinate(c.pixel, c.extent), c.expected) << c.pixel << " of " << c.extent;
  }
}

TEST(AbsoluteCoordinate, RaisesThePlainScaleWhereItWouldLandAPixelShort) {
  // 65535 / 1919 * 1 truncates to 34, which the system puts on pixel 0.
  EXPECT_EQ(AbsoluteCoordinate(1, 1920), 35);
  EXPECT_EQ(AbsoluteCoordinate(1, 1080), 61);
}

// Whichever way the system maps a coordinate back, every pixel of every
// axis is hit: flooring d * extent / 65536, and rounding d * (extent - 1) /
// 65535.
TEST(AbsoluteCoordinate, LandsOnEveryPixelUnderBothMappings) {
  for (int extent : {640, 800, 1024, 1080, 1280, 1366, 1920, 2560, 3840, 4320}) {
    for (int pixel = 0; pixel < extent; ++pixel) {
      LONG d = AbsoluteCoordinate(pixel, extent);
      ASSERT_GE(d, 0);
      ASSERT_LE(d, 65535);
      int64_t floored = (static_cast<int64_t>(d) * extent) >> 16;
      ASSERT_EQ(floored, pixel) << "floor mapping, " << pixel << " of " << extent;
      long rounded = std::lround(static_cast<double>(d) * (extent - 1) / 65535.0);
      ASSERT_EQ(rounded, pixel) << "scaled mapping, " << pixel << " of " << extent;
    }
  }
}

TEST(AbsoluteCoordinate, ADegenerateScreenGivesZero) {
  EXPECT_EQ(AbsoluteCoordinate(0, 1), 0);
  EXPECT_EQ(AbsoluteCoordinate(5, 0), 0);
}

TEST(Buttons, PrimaryStaysPrimaryWithSwappedButtons) {
  struct Case {
    int button;
    bool swapped;
    DWORD click_down, click_up, drag_down, drag_up;
  } cases[] = {
      {0, false, kMouseLeftDown, kMouseLeftUp, kMouseLeftDown, kMouseLeftUp},
      {1, false, kMouseRightDown, kMouseRightUp, kMouseRightDown, kMouseRightUp},
      {2, false, kMouseMiddleDown, kMouseMiddleUp, kMouseRightDown, kMouseRightUp},
      {0, true, kMouseRightDown, kMouseRightUp, kMouseRightDown, kMouseRightUp},
      {1, true, kMouseLeftDown, kMouseLeftUp, kMouseLeftDown, kMouseLeftUp},
      {2, true, kMouseMiddleDown, kMouseMiddleUp, kMouseRightDown, kMouseRightUp},
  };
  for (const Case& c : cases) {
    int mapped = MapButton(c.button, c.swapped);
    EXPECT_EQ(ClickDownFlag(mapped), c.click_down) << c.button << " swapped " << c.swapped;
    EXPECT_EQ(ClickUpFlag(mapped), c.click_up) << c.button << " swapped " << c.swapped;
    EXPECT_EQ(DragDownFlag(mapped), c.drag_down) << c.button << " swapped " << c.swapped;
    EXPECT_EQ(DragUpFlag(mapped), c.drag_up) << c.button << " swapped " << c.swapped;
  }
}

TEST(DragWaypoints, StepTowardTheTargetInWholePixels) {
  struct Case {
    POINT a, b;
    int waypoints;
    POINT first, second;
  } cases[] = {
      {{100, 100}, {300, 120}, 0, {200, 110}, {300, 120}},
      {{100, 100}, {400, 130}, 1, {200, 110}, {300, 120}},
      {{100, 100}, {300, 120}, 5, {128, 102}, {156, 104}},  // 200 / 7 = 28, 20 / 7 = 2
      {{300, 120}, {100, 100}, 0, {200, 110}, {100, 100}},  // back up and to the left
      {{50, 80}, {50, 20}, 1, {50, 60}, {50, 40}},
      {{50, 80}, {51, 80}, 0, {50, 80}, {50, 80}},          // under one step: no move
  };
  for (const Case& c : cases) {
    DragWaypoints w = DragWaypointsFor(c.a, c.b, c.waypoints);
    EXPECT_EQ(w.first.x, c.first.x) << c.a.x << "," << c.a.y << " n=" << c.waypoints;
    EXPECT_EQ(w.first.y, c.first.y) << c.a.x << "," << c.a.y << " n=" << c.waypoints;
    EXPECT_EQ(w.second.x, c.second.x) << c.a.x << "," << c.a.y << " n=" << c.waypoints;
    EXPECT_EQ(w.second.y, c.second.y) << c.a.x << "," << c.a.y << " n=" << c.waypoints;
  }
}

TEST(DragStepPoint, TruncatesTheFraction) {
  POINT a{0, 0};
  POINT b{10, -10};
  EXPECT_EQ(DragStepPoint(a, b, 1, 3).x, 3);
  EXPECT_EQ(DragStepPoint(a, b, 1, 3).y, -3);
  EXPECT_EQ(DragStepPoint(a, b, 2, 3).x, 6);
  EXPECT_EQ(DragStepPoint(a, b, 2, 3).y, -6);
}

TEST(MoveTrail, TellsACursorPutBackOnAnEarlierTargetFromOneTheUserMoved) {
  struct Case {
    const char* name;
    std::vector<POINT> moves;
    POINT cursor;
    bool went_back;
  } cases[] = {
      {"on the last target", {{10, 10}, {50, 30}, {90, 60}}, {90, 60}, false},
      {"back on the halfway point", {{10, 10}, {50, 30}, {90, 60}}, {50, 30}, true},
      {"back on the start", {{10, 10}, {50, 30}, {90, 60}}, {10, 10}, true},
      {"moved elsewhere by the user", {{10, 10}, {50, 30}, {90, 60}}, {95, 60}, false},
      {"back where the last click put it back", {{1200, 1000}, {40, 50}, {300, 60}}, {1200, 1000},
       true},
      {"no moves yet", {}, {5, 5}, false},
  };
  for (const Case& c : cases) {
    MoveTrail trail;
    for (POINT p : c.moves) trail.Moved(p);
    EXPECT_EQ(trail.WentBack(c.cursor), c.went_back) << c.name;
  }
}

TEST(MoveTrail, KeepsTheLastEightTargets) {
  MoveTrail trail;
  for (int i = 0; i < 10; ++i) trail.Moved(POINT{i, 0});
  EXPECT_FALSE(trail.WentBack(POINT{1, 0})) << "no longer kept";
  EXPECT_TRUE(trail.WentBack(POINT{2, 0}));
  EXPECT_TRUE(trail.WentBack(POINT{8, 0}));
  EXPECT_FALSE(trail.WentBack(POINT{9, 0})) << "the last target";
}

}  // namespace
