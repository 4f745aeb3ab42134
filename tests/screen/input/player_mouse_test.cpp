// The player's mouse watch: only unmarked records are the player's, each
// press has its own serial, and a new watch forgets what an old one saw;
// the primary button is learned from our own presses; a hook that stops
// seeing records is found lost and, once back, believed again.
#include "screen/input/player_mouse.h"

#include <gtest/gtest.h>

namespace {

constexpr bool kNoneHeld[kPhysicalButtons] = {};

TEST(PlayerMouse, OnlyThePlayersRecordsCount) {
  PlayerMouse watch;
  watch.Begin(kNoneHeld, 0, POINT{0, 0}, 0);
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
  watch.Begin(kNoneHeld, 0, POINT{0, 0}, 0);
  watch.Saw(0, true, POINT{1, 1}, 10, false);
  watch.End();
  EXPECT_FALSE(watch.Watching());
  watch.Begin(kNoneHeld, 50, POINT{0, 0}, 0);
  EXPECT_FALSE(watch.Down(0));
  const bool left_held[kPhysicalButtons] = {true, false, false};
  watch.Begin(left_held, 60, POINT{3, 4}, 0);
  EXPECT_TRUE(watch.Down(0));
  EXPECT_EQ(watch.LastPress(0).serial, 2u) << "a press of its own, after the earlier one";
  EXPECT_EQ(watch.LastPress(0).ticks, 60u) << "known from the watch's start";
}

// The hook may name a press of the primary button as a left or a right
// one once the buttons are swapped: our own press of the primary button
// tells which, whatever the watch took at its start.
TEST(PlayerMouse, OurPrimaryPressTellsWhichButtonTheHookNamesPrimary) {
  struct Case {
    const char* name;
    int start_primary;  // what the watch takes at its start
    int sent;           // the button our primary press's flags name
    int hook_names;     // the button the hook names for it
    int primary;        // the primary button as the watch then reads it
  } cases[] = {
      {"plain buttons", 0, 0, 0, 0},
      {"swapped, the hook sees the physical button", 1, 1, 1, 1},
      {"swapped, the hook sees the logical button", 1, 1, 0, 0},
      {"taken for swapped, not so", 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerMouse watch;
    watch.Begin(kNoneHeld, 0, POINT{0, 0}, c.start_primary);
    EXPECT_EQ(watch.Primary(), c.start_primary);
    watch.Sending(c.sent, true, true, 10);
    watch.Saw(c.hook_names, true, POINT{0, 0}, 10, true);
    watch.Sending(c.sent, false, true, 20);
    watch.Saw(c.hook_names, false, POINT{0, 0}, 20, true);
    EXPECT_EQ(watch.Primary(), c.primary);
    EXPECT_EQ(watch.Secondary(), 1 - c.primary);
    // The player's press of the button the hook names primary is the one
    // a stop at the press and the hold rule read.
    const PlayerPress press = watch.Saw(c.primary, true, POINT{4, 5}, 30, false);
    PlayerPress seen;
    EXPECT_TRUE(watch.PrimaryPress(c.primary, press.serial, &seen));
    EXPECT_EQ(seen.ticks, 30u);
    EXPECT_TRUE(watch.HeldPrimary(&seen));
    EXPECT_FALSE(watch.PrimaryPress(1 - c.primary, press.serial, &seen)) << "not the secondary";
    const PlayerPress other = watch.Saw(1 - c.primary, true, POINT{4, 5}, 40, false);
    EXPECT_FALSE(watch.PrimaryPress(1 - c.primary, other.serial, &seen));
  }
}

// A record of ours that the hook has not shown kHookSeenBound ms after it
// went out was passed on without the hook: the watch is lost, says so once,
// and is believed again once the hook is back.
TEST(PlayerMouse, ARecordOfOursLeftUnseenLosesTheWatch) {
  PlayerMouse watch;
  int reports = 0;
  watch.OnLost([&] { ++reports; });
  watch.Begin(kNoneHeld, 0, POINT{0, 0}, 0);
  watch.Sending(0, true, true, 100);
  watch.Saw(0, true, POINT{0, 0}, 100, true);
  EXPECT_TRUE(watch.Trusted(100 + kHookSeenBound + 500, false)) << "seen: nothing owed";
  watch.Sending(0, false, true, 200);
  EXPECT_TRUE(watch.Trusted(200 + kHookSeenBound - 1, false)) << "not yet due";
  EXPECT_FALSE(watch.Trusted(200 + kHookSeenBound, false));
  EXPECT_FALSE(watch.Watching());
  EXPECT_FALSE(watch.Trusted(200 + kHookSeenBound + 10, false));
  EXPECT_EQ(reports, 1) << "one report a loss";
  watch.Rejoin(false, false, 200 + kHookSeenBound + 20, POINT{0, 0});
  EXPECT_TRUE(watch.Trusted(200 + kHookSeenBound + 30, false));
  EXPECT_TRUE(watch.Watching());
}

// The watch and the system's state may disagree for as long as the system
// shows a record late; longer, with no record of ours to explain it, the
// hook missed a record of the player's.
TEST(PlayerMouse, AStateThatDisagreesTooLongLosesTheWatch) {
  struct Case {
    const char* name;
    bool player_held;  // the watch saw the player press (and not release)
    bool system_held;
    bool ours_down;    // a button of ours is down
    DWORD after_our_release;  // ms since our last release; 0 for none
    bool lost;
  } cases[] = {
      {"both up", false, false, false, 0, false},
      {"both held", true, true, false, 0, false},
      {"a press the hook missed", false, true, false, 0, true},
      {"a release the hook missed", true, false, false, 0, true},
      {"our button down", false, true, true, 0, false},
      {"our release still showing", false, true, false, 500, false},
      {"our release long gone", false, true, false, 5000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerMouse watch;
    watch.Begin(kNoneHeld, 0, POINT{0, 0}, 0);
    const DWORD t = 10000;
    if (c.after_our_release != 0) {
      watch.Sending(0, true, true, t - c.after_our_release - 10);
      watch.Saw(0, true, POINT{0, 0}, t, true);
      watch.Sending(0, false, true, t - c.after_our_release);
      watch.Saw(0, false, POINT{0, 0}, t, true);
    }
    if (c.ours_down) {
      watch.Sending(0, true, true, t);
      watch.Saw(0, true, POINT{0, 0}, t, true);
    }
    if (c.player_held) watch.Saw(0, true, POINT{0, 0}, t, false);
    EXPECT_TRUE(watch.Trusted(t, c.system_held)) << "a disagreement is not a loss at once";
    EXPECT_TRUE(watch.Trusted(t + kStateAgreeBound - 1, c.system_held));
    EXPECT_EQ(watch.Trusted(t + kStateAgreeBound, c.system_held), !c.lost);
  }
}

// A disagreement that ends restarts the clock: the system's state shows a
// press just after the hook saw it, and a release just after that.
TEST(PlayerMouse, ADisagreementThatEndsIsForgotten) {
  PlayerMouse watch;
  watch.Begin(kNoneHeld, 0, POINT{0, 0}, 0);
  EXPECT_TRUE(watch.Trusted(1000, true));
  EXPECT_TRUE(watch.Trusted(1000 + kStateAgreeBound - 1, false));
  EXPECT_TRUE(watch.Trusted(1000 + kStateAgreeBound + 1, true));
  EXPECT_TRUE(watch.Trusted(1000 + 2 * kStateAgreeBound, true));
  EXPECT_FALSE(watch.Trusted(1000 + 2 * kStateAgreeBound + 1, true));
}

// Once back, the watch takes the buttons the system shows held for the
// player's, except where a button of ours could be what it shows.
TEST(PlayerMouse, ARejoinedWatchTakesTheHeldButtonsUnlessOursMayShow) {
  for (bool ours : {false, true}) {
    SCOPED_TRACE(ours ? "our button down" : "none of ours down");
    PlayerMouse watch;
    watch.Begin(kNoneHeld, 0, POINT{0, 0}, 1);
    if (ours) watch.Sending(1, true, true, 100);
    watch.Rejoin(true, false, 200, POINT{7, 7});
    EXPECT_EQ(watch.Down(1), !ours) << "the primary is the right button here";
    EXPECT_FALSE(watch.Down(0));
    PlayerPress held;
    EXPECT_EQ(watch.HeldPrimary(&held), !ours);
    if (!ours) {
      EXPECT_TRUE(held.held_before) << "its start is not known";
      EXPECT_EQ(held.ticks, 200u);
    }
  }
}

// The player's hand moves the pointer from wherever it is, ours having
// taken it on or not: only the player's own moves add up.
TEST(PlayerMouse, OnlyThePlayersOwnMovesAddUp) {
  PlayerMouse watch;
  watch.Begin(kNoneHeld, 0, POINT{100, 100}, 0);
  const PlayerPress press = watch.Saw(0, true, POINT{100, 100}, 10, false);
  watch.SawMove(POINT{400, 300}, true);   // ours, while the player holds
  watch.SawMove(POINT{405, 298}, false);  // the hand, from there
  watch.SawMove(POINT{600, 600}, true);
  watch.SawMove(POINT{601, 600}, false);
  const POINT moved = watch.Moved();
  EXPECT_EQ(moved.x - press.moved.x, 6);
  EXPECT_EQ(moved.y - press.moved.y, -2);
}

}  // namespace
