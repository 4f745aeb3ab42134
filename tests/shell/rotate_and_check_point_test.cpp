#include <gtest/gtest.h>

#include "shell/check_point.h"
#include "shell/rotate_point.h"

namespace {

TEST(RotatePointTest, TurnsClockwiseAndTruncates) {
  struct Case {
    float cx, cy, angle;
    int x, y;
    int rx, ry;
  } cases[] = {
      {5, 5, 0, 8, 9, 8, 9},
      {0, 0, 90, 10, 0, 0, 10},
      {5, 5, 180, 8, 9, 1, 1},  // 1.9999..., not rounded to 2
      {0, 0, -90, 10, 0, 0, -10},
      {0.5f, 0.5f, 0, 3, 3, 2, 2},  // dx 2.5 is truncated to 2 before turning
  };
  for (const Case& c : cases) {
    POINT p = RotatePoint(c.cx, c.cy, c.angle, c.x, c.y);
    EXPECT_EQ(p.x, c.rx) << c.angle << " " << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.ry) << c.angle << " " << c.x << "," << c.y;
  }
}

TEST(CheckPointTest, ValuesJoinedWithSpacedCommas) {
  EXPECT_EQ(CheckPointText({1, -2, 3}), "1 , -2 , 3");
  EXPECT_EQ(CheckPointText({0}), "0");
}

#ifdef _WIN32
TEST(CheckPointTest, SetsTheWindowTitleWithoutABox) {
  HWND w = CreateWindowA("STATIC", "before", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  ShowCheckPoint(w, 1, -2, 3, false);
  char title[64] = {0};
  GetWindowTextA(w, title, sizeof(title));
  EXPECT_STREQ(title, "1 , -2 , 3");
  ShowCheckPoint(w, 7, false);
  GetWindowTextA(w, title, sizeof(title));
  EXPECT_STREQ(title, "7");
  DestroyWindow(w);
}
#endif

}  // namespace
