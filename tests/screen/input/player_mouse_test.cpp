// The player's mouse watch: only unmarked records are the player's, each
// press has its own serial, and a new watch forgets what an old one saw.
#include "screen/input/player_mouse.h"

#include <gtest/gtest.h>

namespace {

constexpr bool kNoneHeld[kPhysicalButtons] = {};

TEST(PlayerMouse, OnlyThePlayersRecordsCount) {
  PlayerMouse watch;
  watch.Begin(kNoneHeld, 0, POINT{0, 0});
  EXPECT_EQ(watch.Saw(0, true, POINT{5, 6}, 100, true).serial, 0u) << "our press";
  EXPECT_FALSE(watch.Down(0));
  const PlayerPress press = watch.Saw(0, true, POINT{7, 8}, 200, false);
  EXPECT_EQ(press.serial, 1u);
  EXPECT_TRUE(watch.Down(0));
  watch.Saw(0, false, POINT{7, 8}, 210, true);
  EXPECT_TRUE(watch.Down(0)) << "our release is not the player's";
  EXPECT_EQ(watch.LastPress(0).ticks, 200u);
  EXPECT_EQ(watch.LastPress(0).at.x, 7);
  EXPECT_EQ(watch.Saw(1, true, POINT{0, 0}, 220, false).serial, 2u) << "serials count every button";
  watch.Saw(0, false, POINT{7, 8}, 300, false);
  EXPECT_FALSE(watch.Down(0));
  EXPECT_TRUE(watch.Down(1));
}

// A release that came while no watch ran was seen by none: the next watch
// takes the buttons as they are held at its start.
TEST(PlayerMouse, ANewWatchStartsFromTheButtonsHeldThen) {
  PlayerMouse watch;
  watch.Begin(kNoneHeld, 0, POINT{0, 0});
  watch.Saw(0, true, POINT{1, 1}, 10, false);
  watch.End();
  EXPECT_FALSE(watch.Watching());
  watch.Begin(kNoneHeld, 50, POINT{0, 0});
  EXPECT_FALSE(watch.Down(0));
  const bool left_held[kPhysicalButtons] = {true, false, false};
  watch.Begin(left_held, 60, POINT{3, 4});
  EXPECT_TRUE(watch.Down(0));
  EXPECT_EQ(watch.LastPress(0).serial, 2u) << "a press of its own, after the earlier one";
  EXPECT_EQ(watch.LastPress(0).ticks, 60u) << "known from the watch's start";
}

}  // namespace
