// The action player on a recording device and a game whose state the test
// sets: which actions are played, with which input, with which pauses
// between them, and when the guard drops the rest of a list.
#include "screen/action_player.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/geometry.h"
#include "model/shared_values.h"
#include "screen/play_settings.h"
#include "tests/model/model_values.h"
#include "tests/screen/input/recording_device.h"

namespace {

using Lines = std::vector<std::string>;

// The game window lies at (200, 100) on the screen and is 864 x 700.
constexpr int kLeft = 200, kTop = 100;

class FakeGame : public PlayedGame {
 public:
  FakeGame(RecordingDevice& device, HWND window) : device_(device), window_(window) {}
  bool IsValid() override { return valid; }
  bool IsActive() override { return valid && device_.ForegroundWindow() == window_; }
  HWND Window() override { return window_; }
  int State() override { return state; }
  RECT ElementRect(int k) override { return rects[k]; }

  bool valid = true;
  int state = 4;
  RECT rects[19] = {};

 private:
  RecordingDevice& device_;
  HWND window_;
};

std::string Move(int x, int y) {
  return "move " + std::to_string(x) + "," + std::to_string(y);
}

class PlayActions : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModelValues();
    saved_ = Settings{AutoPlayOn, PlayOneMove, PlaySpeed, AlwaysPlayAgain, win3inarow};
    AutoPlayOn = true;
    PlayOneMove = false;
    PlaySpeed = 4;
    AlwaysPlayAgain = true;
    win3inarow = false;
    device.cursor = POINT{10, 1000};
    game.rects[3] = RECT{100, 200, 140, 230};
    game.rects[5] = RECT{800, 650, 900, 720};  // reaches past the window's right edge
    game.rects[9] = RECT{300, 400, 360, 440};
    game.rects[10] = RECT{50, 150, 130, 177};
  }
  void TearDown() override {
    AutoPlayOn = saved_.auto_play;
    PlayOneMove = saved_.one_move;
    PlaySpeed = saved_.speed;
    AlwaysPlayAgain = saved_.play_again;
    win3inarow = saved_.reload;
    ResetModelValues();
  }

  void SetMove(POINT from, POINT to) {
    MoveFrom.store(from);
    MoveTo.store(to);
  }

  // The first cursor move of the input sent, in game-window coordinates.
  POINT FirstPoint() const {
    for (const std::string& line : device.log) {
      int x, y;
      if (std::sscanf(line.c_str(), "move %d,%d", &x, &y) == 2) return POINT{x - kLeft, y - kTop};
    }
    return POINT{-1, -1};
  }

  RecordingDevice device;
  ScopedInputDevice scope{device};
  HWND window = device.AddWindow(kLeft, kTop, 864, 700);
  HWND other = device.AddWindow(1100, 0, 300, 300);
  FakeGame game{device, window};
  ActionPlayer player;

 private:
  struct Settings {
    bool auto_play, one_move;
    int speed;
    bool play_again, reload;
  } saved_{};
};

TEST_F(PlayActions, PlayAgainIsClickedOnlyWhenPlayingOnOrForOneMove) {
  struct Case {
    bool always_play_again, play_one_move, clicked;
  } cases[] = {
      {false, false, false}, {false, true, true}, {true, false, true}, {true, true, true}};
  for (const Case& c : cases) {
    device.log.clear();
    AlwaysPlayAgain = c.always_play_again;
    PlayOneMove = c.play_one_move;
    EXPECT_TRUE(player.Play({9}, game));
    EXPECT_EQ(!device.Sent().empty(), c.clicked)
        << "AlwaysPlayAgain " << c.always_play_again << " PlayOneMove " << c.play_one_move;
    if (c.clicked) {
      EXPECT_TRUE(PointsEqual(FirstPoint(), POINT{300, 400}));
    }
  }
}

TEST_F(PlayActions, TwoElementsAreClickedWithThePlayPauseBetween) {
  device.Draws({0, 0, 3, 59, 39, 2});
  player.Play({3, 9}, game);
  Lines expected{Move(300, 300), "sleep 0",  "down L 300,300", "sleep 11",
                 "up L 300,300", "sleep 20", Move(10, 1000),   "pump 1204",
                 Move(559, 539), "sleep 0",  "down L 559,539", "sleep 10",
                 "up L 559,539", "sleep 20", Move(10, 1000)};
  EXPECT_TRUE(SameSequence(device.log, expected));
}

TEST_F(PlayActions, TheGuardIsCheckedAgainAfterThePause) {
  struct Case {
    const char* name;
    std::function<void()> during_pause;
  } cases[] = {
      {"the game window loses the front", [this] { device.foreground = other; }},
      {"AutoPlay is stopped", [] { AutoPlayOn = false; }},
      {"play-again is no longer wanted", [] { AlwaysPlayAgain = false; }},
  };
  for (const Case& c : cases) {
    device.log.clear();
    device.foreground = window;
    AutoPlayOn = true;
    AlwaysPlayAgain = true;
    device.on_pause = [&](unsigned ms) {
      if (ms == 1204) c.during_pause();
    };
    player.Play({3, 9}, game);
    ASSERT_FALSE(device.log.empty()) << c.name;
    EXPECT_EQ(device.log.back(), "pump 1204") << c.name << ": nothing after the pause";
  }
}

TEST_F(PlayActions, NothingIsPlayedWithoutALocatedGameInFront) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  } cases[] = {
      {"not located", [this] { game.valid = false; }},
      {"primary button held", [this] { device.primary_down = true; }},
      {"AutoPlay off", [] { AutoPlayOn = false; }},
      {"another window in front", [this] { device.foreground = other; }},
  };
  for (const Case& c : cases) {
    game.valid = true;
    device.primary_down = false;
    device.foreground = window;
    AutoPlayOn = true;
    c.arrange();
    EXPECT_TRUE(player.Play({3, 9, 3}, game)) << c.name;
    EXPECT_TRUE(device.log.empty()) << c.name << ": " << device.log[0];
  }
  device.foreground = window;
  AutoPlayOn = true;
  game.valid = true;
  device.primary_down = false;
  EXPECT_TRUE(player.Play({}, game));
  EXPECT_TRUE(device.log.empty());
}

TEST_F(PlayActions, AMoveWithATargetIsADrag) {
  SetMove(POINT{40, 300}, POINT{500, 320});
  player.LastPlayedPoint = POINT{40, 300};
  player.MoveRepeatCount = 5;
  device.Draws({0, 0, 5, 5, 3});
  player.Play({18}, game);
  // From (37, 297) to (502, 322), halfway, just beside, on the target.
  Lines expected{Move(237, 397), "sleep 0",  "down L 237,397",  "sleep 0",      Move(469, 409),
                 "sleep 50",     Move(703, 421), "sleep 50", Move(702, 422), "sleep 100",
                 "sleep 61",     "up L 702,422",     "sleep 50", Move(10, 1000)};
  EXPECT_TRUE(SameSequence(device.log, expected));
  EXPECT_TRUE(PointsEqual(player.LastPlayedPoint, POINT{40, 300}));
  EXPECT_TRUE(PointsEqual(player.LastPlayedTarget, POINT{500, 320}));
  EXPECT_EQ(player.MoveRepeatCount, 0) << "the clicks on its start were another move";
}

TEST_F(PlayActions, AMoveWithoutATargetIsADoubleClickInItsBox) {
  SetMove(POINT{40, 300}, POINT{-1, -1});
  device.Draws({2, 4, 7, 0});
  player.Play({18}, game);
  Lines expected{Move(239, 401), "sleep 75", "down L 239,401", "sleep 15",
                 "up L 239,401", "sleep 10", "down L 239,401", "sleep 8",
                 "up L 239,401", "sleep 75", Move(10, 1000)};
  EXPECT_TRUE(SameSequence(device.log, expected));
  for (int draw = 0; draw < 24; ++draw) {
    device.log.clear();
    device.Draws({draw, 23 - draw});
    player.Play({18}, game);
    POINT p = FirstPoint();
    EXPECT_TRUE(p.x >= 37 && p.x <= 42 && p.y >= 297 && p.y <= 302) << p.x << "," << p.y;
  }
}

TEST_F(PlayActions, TheStockBackIsClickedOnce) {
  SetMove(POINT{40, 300}, POINT{-1, -1});
  Element13Point.store(POINT{40, 300});
  device.Draws({1, 1, 4});
  player.Play({18}, game);
  Lines expected{Move(238, 398), "sleep 0",  "down L 238,398", "sleep 12",
                 "up L 238,398", "sleep 20", Move(10, 1000)};
  EXPECT_TRUE(SameSequence(device.log, expected));
}

TEST_F(PlayActions, AMovePointWhoseBoxLeavesTheWindowIsSkipped) {
  struct Case {
    const char* name;
    POINT from, to;
    const char* played;  // "drag", "click" or "nothing"
    POINT first;         // the first point the cursor goes to
  } cases[] = {
      {"from at the left edge: the target is clicked", {2, 300}, {500, 320}, "click", {497, 317}},
      {"from at the left edge, no target", {2, 300}, {-1, -1}, "nothing", {}},
      {"from last inside on the right", {861, 300}, {-1, -1}, "click", {858, 297}},
      {"from past the right edge", {862, 300}, {-1, -1}, "nothing", {}},
      {"from below the bottom", {40, 698}, {-1, -1}, "nothing", {}},
      {"from unset as (0,0): the target is clicked", {0, 0}, {500, 320}, "click", {497, 317}},
      {"both unset", {-1, -1}, {-1, -1}, "nothing", {}},
      {"a target outside is not dragged to, nor clicked", {40, 300}, {2000, 320}, "nothing", {}},
      {"a target at the window's edge", {40, 300}, {862, 320}, "nothing", {}},
  };
  for (const Case& c : cases) {
    device.log.clear();
    SetMove(c.from, c.to);
    player.Play({18}, game);
    int downs = 0, moves = 0;
    for (const std::string& line : device.Sent()) {
      downs += line.rfind("down L", 0) == 0;
      moves += line.rfind("move", 0) == 0;
    }
    // A drag presses once and moves five times, a double click presses twice.
    std::string played = downs == 0 ? "nothing" : downs == 2 ? "click" : moves > 2 ? "drag" : "click";
    EXPECT_EQ(played, c.played) << c.name;
    if (downs > 0) {
      EXPECT_TRUE(PointsEqual(FirstPoint(), c.first)) << c.name;
    }
  }
}

// A drag is released anywhere in its target's box; it is played only where
// all of that box shows the game: on the screen and under no other window.
TEST_F(PlayActions, ADragIsPlayedOnlyOntoTheVisibleGame) {
  // The target (500, 320) lies at (700, 420) on the screen; its release
  // lands from 697 to 702 and from 417 to 422.
  struct Case {
    const char* name;
    RECT other;  // another window's screen rectangle; none when empty
    bool on_top;
    int screen_height;
    bool dragged;
  } cases[] = {
      {"nothing else there", {}, false, 1080, true},
      {"another window on top over the target", {600, 300, 900, 600}, true, 1080, false},
      {"its edge passes through the box's last column", {702, 300, 900, 600}, true, 1080, false},
      {"its edge passes through the box's first row", {600, 100, 900, 418}, true, 1080, false},
      {"it ends just left of the box", {400, 300, 697, 600}, true, 1080, true},
      {"it begins just below the box", {600, 423, 900, 600}, true, 1080, true},
      {"another window behind the game", {600, 300, 900, 600}, false, 1080, true},
      {"the screen ends inside the box", {}, false, 422, false},
      {"the screen ends just below the box", {}, false, 423, true},
  };
  for (const Case& c : cases) {
    device.log.clear();
    device.screen_height = c.screen_height;
    const RECT& r = c.other;
    HWND added = nullptr;
    if (r.right > r.left) {
      added = device.AddWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
      if (c.on_top) device.PutOnTop(added);
    }
    SetMove(POINT{40, 300}, POINT{500, 320});
    player.Play({18}, game);
    EXPECT_EQ(!device.Sent().empty(), c.dragged) << c.name;
    if (added != nullptr) device.RemoveWindow(added);
  }
}

// A press lands anywhere in its box too: a drag's start, a clicked card and
// a screen element are played only where the game shows under them.
TEST_F(PlayActions, NothingIsPressedWhereAnotherWindowCoversTheGame) {
  // In screen coordinates: the card (40, 300) lands from 237 to 242 and
  // from 397 to 402; element 10 from 250 to 329 and from 250 to 276; the
  // give-up point below it is (330, 285).
  struct Case {
    const char* name;
    RECT cover;  // screen rectangle of a window on top
    POINT from, to;
    int action;
    bool reload;
    bool played;
  } cases[] = {
      {"a drag, its start covered", {200, 350, 242, 398}, {40, 300}, {500, 320}, 18, false, false},
      {"a drag, a window beside its start", {200, 350, 237, 398}, {40, 300}, {500, 320}, 18, false,
       true},
      {"a clicked card covered", {241, 401, 400, 500}, {40, 300}, {-1, -1}, 18, false, false},
      {"a window just past the clicked card", {243, 403, 400, 500}, {40, 300}, {-1, -1}, 18, false,
       true},
      {"a screen element covered at a corner", {329, 276, 400, 300}, {-1, -1}, {-1, -1}, 10, false,
       false},
      {"a window just past the element", {330, 277, 400, 300}, {-1, -1}, {-1, -1}, 10, false, true},
      {"the reload's point covered", {330, 285, 331, 286}, {-1, -1}, {-1, -1}, 10, true, false},
      {"a window beside the reload's point", {331, 285, 400, 300}, {-1, -1}, {-1, -1}, 10, true,
       true},
  };
  for (const Case& c : cases) {
    device.log.clear();
    win3inarow = c.reload;
    const RECT& r = c.cover;
    HWND cover = device.AddWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
    device.PutOnTop(cover);
    SetMove(c.from, c.to);
    player.Play({c.action}, game);
    EXPECT_EQ(!device.Sent().empty(), c.played) << c.name;
    device.RemoveWindow(cover);
  }
}

// A move the game refuses comes back as the same move; played thirteen
// times in a row, clicked or dragged, it is stuck.
TEST_F(PlayActions, ThirteenOfTheSameMoveOnTheCardBoardRaiseMoveStuck) {
  struct Case {
    const char* name;
    POINT to;
  } cases[] = {{"a click", {-1, -1}}, {"a drag", {500, 320}}};
  for (const Case& c : cases) {
    MoveStuck.store(false);
    player = ActionPlayer();
    SetMove(POINT{40, 300}, c.to);
    for (int i = 1; i <= 12; ++i) {
      player.Play({18}, game);
      EXPECT_FALSE(MoveStuck.load()) << c.name << " " << i;
      EXPECT_EQ(player.MoveRepeatCount, i - 1) << c.name << " " << i;
    }
    player.Play({18}, game);
    EXPECT_TRUE(MoveStuck.load()) << c.name << " 13";
    EXPECT_EQ(player.MoveRepeatCount, 0) << c.name;
    player.Play({18}, game);
    EXPECT_EQ(player.MoveRepeatCount, 0) << c.name << ": no counting while stuck";
  }
}

TEST_F(PlayActions, RepeatsCountOnlyOnTheCardBoardAndOnlyInARow) {
  SetMove(POINT{40, 300}, POINT{-1, -1});
  game.state = 1;
  for (int i = 0; i < 20; ++i) player.Play({18}, game);
  EXPECT_FALSE(MoveStuck.load());
  EXPECT_EQ(player.MoveRepeatCount, 0);
  SetMove(POINT{40, 300}, POINT{500, 320});
  for (int i = 0; i < 20; ++i) player.Play({18}, game);
  EXPECT_FALSE(MoveStuck.load());
  EXPECT_EQ(player.MoveRepeatCount, 0) << "drags neither";

  game.state = 4;
  SetMove(POINT{40, 300}, POINT{-1, -1});
  for (int i = 0; i < 7; ++i) player.Play({18}, game);
  EXPECT_EQ(player.MoveRepeatCount, 6);
  SetMove(POINT{40, 300}, POINT{500, 320});
  player.Play({18}, game);
  EXPECT_EQ(player.MoveRepeatCount, 0) << "a drag from the clicked point is another move";
  SetMove(POINT{40, 300}, POINT{-1, -1});
  for (int i = 0; i < 4; ++i) player.Play({18}, game);
  EXPECT_EQ(player.MoveRepeatCount, 3);
  SetMove(POINT{80, 300}, POINT{-1, -1});
  player.Play({18}, game);
  EXPECT_EQ(player.MoveRepeatCount, 0) << "another point starts again";
  EXPECT_TRUE(PointsEqual(player.LastPlayedPoint, POINT{80, 300}));
}

TEST_F(PlayActions, DragsFromOnePointToOtherTargetsAreOtherMoves) {
  POINT targets[] = {{500, 320}, {600, 320}};
  for (int i = 0; i < 30; ++i) {
    SetMove(POINT{40, 300}, targets[i % 2]);
    player.Play({18}, game);
  }
  EXPECT_FALSE(MoveStuck.load());
  EXPECT_EQ(player.MoveRepeatCount, 0);
}

// A card outside the window is clicked on its target instead; the watch
// still knows the move by its MoveFrom.
TEST_F(PlayActions, AClickOnTheTargetIsWatchedByItsMoveFrom) {
  SetMove(POINT{2000, 300}, POINT{500, 320});
  for (int i = 0; i < 5; ++i) player.Play({18}, game);
  EXPECT_FALSE(device.Sent().empty()) << "the target is clicked";
  EXPECT_EQ(player.MoveRepeatCount, 4) << "the same MoveFrom counts";
  const POINT froms[] = {{2000, 300}, {2100, 300}};
  for (int i = 0; i < 30; ++i) {
    SetMove(froms[i % 2], POINT{500, 320});
    player.Play({18}, game);
  }
  EXPECT_FALSE(MoveStuck.load());
  EXPECT_EQ(player.MoveRepeatCount, 0) << "another MoveFrom is another move, whatever is clicked";
}

// A drag that is not played is no repeat: nothing was refused.
TEST_F(PlayActions, ADragThatIsNotPlayedLeavesTheCount) {
  SetMove(POINT{40, 300}, POINT{500, 320});
  for (int i = 0; i < 4; ++i) player.Play({18}, game);
  EXPECT_EQ(player.MoveRepeatCount, 3);
  HWND cover = device.AddWindow(600, 300, 300, 300);
  device.PutOnTop(cover);
  for (int i = 0; i < 20; ++i) player.Play({18}, game);
  EXPECT_EQ(player.MoveRepeatCount, 3);
  EXPECT_FALSE(MoveStuck.load());
}

TEST_F(PlayActions, GivingUpWithReloadClicksBelowTheButtonThenPressesF5) {
  win3inarow = true;
  device.Draws({4});
  player.Play({10}, game);
  Lines expected{Move(330, 285),     "sleep 0",          "down L 330,285",    "sleep 12",
                 "up L 330,285",             "sleep 20",         Move(10, 1000), "keybd 74 191 0",
                 "keybd 74 191 2",   "pump 6000"};
  EXPECT_TRUE(SameSequence(device.log, expected));

  win3inarow = false;
  device.log.clear();
  device.Draws({0, 0});
  player.Play({10}, game);
  EXPECT_TRUE(PointsEqual(FirstPoint(), POINT{50, 150})) << "inside the button without reload";
  EXPECT_TRUE(SameSequence(
      device.Sent(), Lines{Move(250, 250), "down L 250,250", "up L 250,250", Move(10, 1000)}));
}

TEST_F(PlayActions, NoF5WhenTheGameLostTheFrontDuringTheClick) {
  win3inarow = true;
  device.on_pause = [this](unsigned ms) {
    if (ms == 20) device.foreground = other;
  };
  player.Play({10}, game);
  Lines sent = device.Sent();
  for (const std::string& line : sent) EXPECT_EQ(line.find("keybd"), std::string::npos) << line;
  ASSERT_FALSE(device.log.empty());
  EXPECT_EQ(device.log.back(), "pump 6000");
}

TEST_F(PlayActions, SkippedActionsStillPauseBeforeTheNext) {
  device.Draws({0, 0});
  player.Play({5, 19, -1, 3}, game);
  Lines expected{"pump 1204",      "pump 1204",    "pump 1204",   Move(300, 300),
                 "down L 300,300", "up L 300,300", Move(10, 1000)};
  Lines seen;
  for (const std::string& line : device.log) {
    if (line.rfind("sleep", 0) != 0) seen.push_back(line);
  }
  EXPECT_TRUE(SameSequence(seen, expected));
}

TEST_F(PlayActions, ThePauseFollowsThePlaySpeed) {
  struct Case {
    int speed;
    const char* pause;
  } cases[] = {{1, "pump 301"}, {4, "pump 1204"}, {10, "pump 3010"}};
  for (const Case& c : cases) {
    device.log.clear();
    PlaySpeed = c.speed;
    player.Play({5, 5}, game);
    EXPECT_TRUE(SameSequence(device.log, Lines{c.pause})) << c.speed;
  }
}

}  // namespace
