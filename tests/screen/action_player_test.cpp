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
#include "tests/screen/fake_game.h"
#include "tests/screen/input/recording_device.h"

namespace {

using Lines = std::vector<std::string>;

// The game window lies at (200, 100) on the screen and is 864 x 700.
constexpr int kLeft = 200, kTop = 100;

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

  // Some press was sent.
  bool Pressed() const {
    for (const std::string& line : device.Sent()) {
      if (line.rfind("down", 0) == 0) return true;
    }
    return false;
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
  player.Clicks.from = POINT{40, 300};
  player.Clicks.count = 5;
  device.Draws({0, 0, 5, 5, 3});
  player.Play({18}, game);
  // From (37, 297) to (502, 322), halfway, just beside, on the target.
  Lines expected{Move(237, 397), "sleep 0",  "down L 237,397",  "sleep 0",      Move(469, 409),
                 "sleep 50",     Move(703, 421), "sleep 50", Move(702, 422), "sleep 100",
                 "sleep 61",     "up L 702,422",     "sleep 50", Move(10, 1000)};
  EXPECT_TRUE(SameSequence(device.log, expected));
  EXPECT_TRUE(PointsEqual(player.Drags.from, POINT{40, 300}));
  EXPECT_TRUE(PointsEqual(player.Drags.to, POINT{500, 320}));
  EXPECT_EQ(player.Drags.count, 0);
  EXPECT_TRUE(PointsEqual(player.Clicks.from, POINT{40, 300}));
  EXPECT_EQ(player.Clicks.count, 5) << "a drag leaves the clicks' count alone";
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

// The engine waits for the page to show a move once it was sent (the
// reads after it): only a move that was sent, drag or click, starts that
// wait; one held back does not, nor a screen element's click.
TEST_F(PlayActions, OnlyASentMoveIsReportedToTheEngine) {
  struct Case {
    const char* name;
    ActionList list;
    POINT from, to;
    bool covered;
    bool reported;
  } cases[] = {
      {"a drag", {18}, {40, 300}, {500, 320}, false, true},
      {"a click", {18}, {40, 300}, {-1, -1}, false, true},
      {"a drag onto a point outside the window", {18}, {40, 300}, {2000, 320}, false, false},
      {"a drag under another window", {18}, {40, 300}, {500, 320}, true, false},
      {"a click under another window", {18}, {40, 300}, {-1, -1}, true, false},
      {"a screen element's click", {9}, {40, 300}, {500, 320}, false, false},
  };
  for (const Case& c : cases) {
    ClearMovePoints();
    SetMove(c.from, c.to);
    HWND cover = c.covered ? device.AddWindow(200, 300, 600, 300) : nullptr;
    if (cover != nullptr) device.PutOnTop(cover);
    player.Play(c.list, game);
    EXPECT_EQ(ReadsSinceMoveSent, c.reported ? 0 : -1) << c.name;
    EXPECT_EQ(player.SentInput, c.reported || c.list[0] != 18) << c.name;
    if (cover != nullptr) device.RemoveWindow(cover);
  }
}

// A move the window cannot show is held back and says so; a move without
// points is none.
TEST_F(PlayActions, AMovePointWhoseBoxLeavesTheWindowIsSkipped) {
  constexpr PlayWait kNone = PlayWait::kNone, kOutside = PlayWait::kOutsideWindow;
  struct Case {
    const char* name;
    POINT from, to;
    const char* played;  // "drag", "click" or "nothing"
    POINT first;         // the first point the cursor goes to
    PlayWait waiting;
  } cases[] = {
      {"from at the left edge: the target is clicked", {2, 300}, {500, 320}, "click", {497, 317},
       kNone},
      {"from at the left edge, no target", {2, 300}, {-1, -1}, "nothing", {}, kOutside},
      {"from last inside on the right", {861, 300}, {-1, -1}, "click", {858, 297}, kNone},
      {"from past the right edge", {862, 300}, {-1, -1}, "nothing", {}, kOutside},
      {"from below the bottom", {40, 698}, {-1, -1}, "nothing", {}, kOutside},
      {"from unset as (0,0): the target is clicked", {0, 0}, {500, 320}, "click", {497, 317},
       kNone},
      {"both unset: no move", {-1, -1}, {-1, -1}, "nothing", {}, kNone},
      {"a target outside is not dragged to, nor clicked", {40, 300}, {2000, 320}, "nothing", {},
       kOutside},
      {"a target at the window's edge", {40, 300}, {862, 320}, "nothing", {}, kOutside},
  };
  for (const Case& c : cases) {
    device.log.clear();
    device.ticks += 1000;
    SetMove(c.from, c.to);
    player.Play({18}, game);
    EXPECT_EQ(player.Waiting, c.waiting) << c.name;
    EXPECT_EQ(player.SentInput, std::string(c.played) != "nothing") << c.name;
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

// Each press and release is checked at the point drawn for it, as it is
// sent: on the screen, and with the game window on top there. A cover of
// one pixel at the point holds it back; one beside it does not.
TEST_F(PlayActions, InputGoesOnlyWhereTheDrawnPointShowsTheGame) {
  // The game window at (200, 100): the card (40, 300) is pressed from
  // (237, 397) to (242, 402), the target (500, 320) released from (697,
  // 417) to (702, 422); element 3 is clicked from (300, 300) to (339, 329).
  struct Case {
    const char* name;
    POINT from, to;
    int action;
    std::initializer_list<int> draws;
    RECT cover;  // a window on top, in screen coordinates; none when empty
    bool played;
  } cases[] = {
      {"a drag, its target's top-left corner covered", {40, 300}, {500, 320}, 18, {0, 0, 0, 0},
       {697, 417, 698, 418}, false},
      {"a drag, its target's top-right corner covered", {40, 300}, {500, 320}, 18, {0, 0, 5, 0},
       {702, 417, 703, 418}, false},
      {"a drag, its target's bottom-left corner covered", {40, 300}, {500, 320}, 18, {0, 0, 0, 5},
       {697, 422, 698, 423}, false},
      {"a drag, its target's bottom-right corner covered", {40, 300}, {500, 320}, 18,
       {0, 0, 5, 5}, {702, 422, 703, 423}, false},
      {"a drag released beside a covered corner", {40, 300}, {500, 320}, 18, {0, 0, 4, 5},
       {702, 422, 703, 423}, true},
      {"a drag, its start covered", {40, 300}, {500, 320}, 18, {5, 5, 0, 0},
       {242, 402, 243, 403}, false},
      {"a drag pressed beside its covered start", {40, 300}, {500, 320}, 18, {5, 4, 0, 0},
       {242, 402, 243, 403}, true},
      {"a clicked card, its point covered", {40, 300}, {-1, -1}, 18, {3, 2}, {240, 399, 241, 400},
       false},
      {"a clicked card beside the cover", {40, 300}, {-1, -1}, 18, {2, 2}, {240, 399, 241, 400},
       true},
      {"an element, a small window strictly inside it under the point", {-1, -1}, {-1, -1}, 3,
       {15, 10}, {310, 305, 330, 325}, false},
      {"an element, the point beside that window", {-1, -1}, {-1, -1}, 3, {9, 10},
       {310, 305, 330, 325}, true},
  };
  for (const Case& c : cases) {
    device.log.clear();
    device.ticks += 1000;
    device.Draws(c.draws);
    const RECT& r = c.cover;
    HWND cover = device.AddWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
    device.PutOnTop(cover);
    SetMove(c.from, c.to);
    player.Play({c.action}, game);
    EXPECT_EQ(Pressed(), c.played) << c.name;
    EXPECT_EQ(player.Waiting, c.played ? PlayWait::kNone : PlayWait::kOtherWindow) << c.name;
    device.RemoveWindow(cover);
  }
}

// A game reaching past an edge of the screen is clicked where its point
// still lies on the screen, up to the last pixel.
TEST_F(PlayActions, APointOffTheScreenIsNotClicked) {
  // Element 3's point (100, 200) with draws of 0; the screen is 1920 x 1080.
  struct Case {
    const char* name;
    int left, top;  // the game window's corner on the screen
    bool played;
  } cases[] = {
      {"at the left edge", -100, 100, true},  {"one past the left edge", -101, 100, false},
      {"at the top edge", 200, -200, true},   {"one past the top edge", 200, -201, false},
      {"at the right edge", 1819, 100, true}, {"one past the right edge", 1820, 100, false},
      {"at the bottom edge", 200, 879, true}, {"one past the bottom edge", 200, 880, false},
  };
  for (const Case& c : cases) {
    device.log.clear();
    device.Draws({0, 0});
    device.MoveWindowTo(window, c.left, c.top);
    player.Play({3}, game);
    EXPECT_EQ(Pressed(), c.played) << c.name;
    EXPECT_EQ(player.Waiting, c.played ? PlayWait::kNone : PlayWait::kOffScreen) << c.name;
  }
}

TEST_F(PlayActions, TarrowinsOwnWindowOverTheGameIsNamed) {
  HWND own = device.AddWindow(200, 350, 300, 200);
  device.MakeOwn(own);
  device.PutOnTop(own);
  SetMove(POINT{40, 300}, POINT{-1, -1});
  player.Play({18}, game);
  EXPECT_FALSE(Pressed());
  EXPECT_EQ(player.Waiting, PlayWait::kOwnWindow);
}

TEST_F(PlayActions, WhyNothingWasPlayedIsKept) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    PlayWait waiting;
  } cases[] = {
      {"not located", [this] { game.valid = false; }, PlayWait::kNotLocated},
      {"another window in front", [this] { device.foreground = other; }, PlayWait::kNotInFront},
      {"the primary button held", [this] { device.primary_down = true; }, PlayWait::kButtonDown},
      {"the secondary button held", [this] { device.secondary_down = true; },
       PlayWait::kButtonDown},
      {"AutoPlay stopped: no wait", [] { AutoPlayOn = false; }, PlayWait::kNone},
  };
  for (const Case& c : cases) {
    game.valid = true;
    device.foreground = window;
    device.primary_down = device.secondary_down = false;
    AutoPlayOn = true;
    player.Waiting = PlayWait::kOwnWindow;
    c.arrange();
    SetMove(POINT{40, 300}, POINT{-1, -1});
    player.Play({18}, game);
    EXPECT_EQ(player.Waiting, c.waiting) << c.name;
  }
}

// The game window moves while a drag is under way: the release goes to the
// target where it lies now, or back to the card when something covers the
// target there, or to the game's pixel that still shows nearest the card
// when that is covered too, or where the press went when nothing of the
// game shows.
// Only a release on the target plays the move: a card dropped back, or
// where the press went, is held back for the target's reason, and the
// repeat watch does not count it.
TEST_F(PlayActions, ADragFollowsTheWindowThatMovesDuringIt) {
  struct Case {
    const char* name;
    RECT cover;  // on top once the window has moved; none when empty
    std::string release;
    PlayWait waiting;
  } cases[] = {
      {"onto the target where it lies now", {}, "up L 752,442", PlayWait::kNone},
      {"back on the card when the target is covered", {740, 430, 760, 450}, "up L 287,417",
       PlayWait::kOtherWindow},
      {"just above the cover when both are covered", {200, 380, 800, 460}, "up L 287,379",
       PlayWait::kOtherWindow},
      {"where the press went when nothing of the game shows", {0, 0, 1920, 1080},
       "up L 237,397", PlayWait::kOtherWindow},
  };
  for (const Case& c : cases) {
    device.log.clear();
    player = ActionPlayer();
    device.MoveWindowTo(window, kLeft, kTop);
    device.Draws({0, 0, 5, 5});
    HWND cover = nullptr;
    device.on_pause = [&](unsigned ms) {
      if (ms != 100) return;  // the pause on the target before the release
      device.MoveWindowTo(window, kLeft + 50, kTop + 20);
      const RECT& r = c.cover;
      if (r.right > r.left) {
        cover = device.AddWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
        device.PutOnTop(cover);
      }
    };
    SetMove(POINT{40, 300}, POINT{500, 320});
    player.Play({18}, game);
    device.on_pause = nullptr;
    Lines buttons;
    for (const std::string& line : device.Sent()) {
      if (line.rfind("move", 0) != 0) buttons.push_back(line);
    }
    EXPECT_TRUE(SameSequence(buttons, Lines{"down L 237,397", c.release})) << c.name;
    EXPECT_EQ(player.Waiting, c.waiting) << c.name;
    EXPECT_EQ(player.SentInput, c.waiting == PlayWait::kNone) << c.name;
    EXPECT_EQ(player.Drags.from.x, c.waiting == PlayWait::kNone ? 40 : -1)
        << c.name << ": only a move played is watched";
    if (cover != nullptr) device.RemoveWindow(cover);
  }
}

// The user's press always wins: no press of ours goes while a button is
// held, the cursor is not taken away from under it, and the list stops.
TEST_F(PlayActions, APressOfTheUsersStopsThePlay) {
  struct Case {
    const char* name;
    POINT to;
    unsigned pause;  // the pause during which the user presses
    Lines buttons;
  } cases[] = {
      {"before a drag's press", {500, 320}, 0, {}},
      {"during a drag", {500, 320}, 100, {"down L 237,397", "up L 697,417"}},
      {"between the two clicks of a double click", {-1, -1}, 10,
       {"down L 237,397", "up L 237,397"}},
  };
  for (const Case& c : cases) {
    device.log.clear();
    device.primary_down = false;
    device.on_pause = [&](unsigned ms) {
      if (ms == c.pause) device.primary_down = true;
    };
    SetMove(POINT{40, 300}, c.to);
    player.Play({18, 3}, game);
    device.on_pause = nullptr;
    Lines buttons;
    bool cursor_back = false;
    for (const std::string& line : device.Sent()) {
      if (line.rfind("move", 0) != 0) buttons.push_back(line);
      cursor_back = cursor_back || line == Move(10, 1000);
    }
    EXPECT_TRUE(SameSequence(buttons, c.buttons)) << c.name;
    EXPECT_FALSE(cursor_back) << c.name << ": the cursor stays with the user's press";
    EXPECT_EQ(player.Waiting, PlayWait::kButtonDown) << c.name;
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
    const RepeatWatch& watch = c.to.x < 0 ? player.Clicks : player.Drags;
    SetMove(POINT{40, 300}, c.to);
    for (int i = 1; i <= 12; ++i) {
      player.Play({18}, game);
      EXPECT_FALSE(MoveStuck.load()) << c.name << " " << i;
      EXPECT_EQ(watch.count, i - 1) << c.name << " " << i;
    }
    player.Play({18}, game);
    EXPECT_TRUE(MoveStuck.load()) << c.name << " 13";
    EXPECT_EQ(watch.count, 0) << c.name;
    player.Play({18}, game);
    EXPECT_EQ(watch.count, 0) << c.name << ": no counting while stuck";
  }
}

// Clicks on the stock with moves dragged between them are the deal going
// round and round: the clicks count on past the drags.
TEST_F(PlayActions, ClicksCountOnPastTheDragsBetweenThem) {
  for (int i = 1; i <= 12; ++i) {
    SetMove(POINT{40, 300}, POINT{-1, -1});
    player.Play({18}, game);
    SetMove(POINT{200 + 10 * i, 300}, POINT{500, 320});
    player.Play({18}, game);
    EXPECT_FALSE(MoveStuck.load()) << i;
  }
  EXPECT_EQ(player.Clicks.count, 11);
  EXPECT_EQ(player.Drags.count, 0) << "every drag was another";
  SetMove(POINT{40, 300}, POINT{-1, -1});
  player.Play({18}, game);
  EXPECT_TRUE(MoveStuck.load()) << "the 13th click on the same point";
}

TEST_F(PlayActions, RepeatsCountOnlyOnTheCardBoardAndOnlyInARow) {
  SetMove(POINT{40, 300}, POINT{-1, -1});
  game.state = 1;
  for (int i = 0; i < 20; ++i) player.Play({18}, game);
  EXPECT_FALSE(MoveStuck.load());
  EXPECT_EQ(player.Clicks.count, 0);
  SetMove(POINT{40, 300}, POINT{500, 320});
  for (int i = 0; i < 20; ++i) player.Play({18}, game);
  EXPECT_FALSE(MoveStuck.load());
  EXPECT_EQ(player.Drags.count, 0) << "drags neither";

  game.state = 4;
  SetMove(POINT{40, 300}, POINT{-1, -1});
  for (int i = 0; i < 7; ++i) player.Play({18}, game);
  EXPECT_EQ(player.Clicks.count, 7) << "the last click on screen 1 was on the same point";
  SetMove(POINT{40, 300}, POINT{500, 320});
  player.Play({18}, game);
  EXPECT_EQ(player.Clicks.count, 7) << "a drag from the clicked point is no click";
  SetMove(POINT{40, 300}, POINT{-1, -1});
  for (int i = 0; i < 4; ++i) player.Play({18}, game);
  EXPECT_EQ(player.Clicks.count, 11);
  SetMove(POINT{80, 300}, POINT{-1, -1});
  player.Play({18}, game);
  EXPECT_EQ(player.Clicks.count, 0) << "another point starts again";
  EXPECT_TRUE(PointsEqual(player.Clicks.from, POINT{80, 300}));
  EXPECT_EQ(player.Drags.count, 1) << "the drag on the card board repeats the one on screen 1";
}

TEST_F(PlayActions, DragsFromOnePointToOtherTargetsAreOtherMoves) {
  POINT targets[] = {{500, 320}, {600, 320}};
  for (int i = 0; i < 30; ++i) {
    SetMove(POINT{40, 300}, targets[i % 2]);
    player.Play({18}, game);
  }
  EXPECT_FALSE(MoveStuck.load());
  EXPECT_EQ(player.Drags.count, 0);
}

// A card outside the window is clicked on its target instead; the watch
// still knows the move by its MoveFrom.
TEST_F(PlayActions, AClickOnTheTargetIsWatchedByItsMoveFrom) {
  SetMove(POINT{2000, 300}, POINT{500, 320});
  for (int i = 0; i < 5; ++i) player.Play({18}, game);
  EXPECT_FALSE(device.Sent().empty()) << "the target is clicked";
  EXPECT_EQ(player.Clicks.count, 4) << "the same MoveFrom counts";
  const POINT froms[] = {{2000, 300}, {2100, 300}};
  for (int i = 0; i < 30; ++i) {
    SetMove(froms[i % 2], POINT{500, 320});
    player.Play({18}, game);
  }
  EXPECT_FALSE(MoveStuck.load());
  EXPECT_EQ(player.Clicks.count, 0) << "another MoveFrom is another move, whatever is clicked";
}

// A move that is not played is no repeat: nothing was refused.
TEST_F(PlayActions, AMoveThatIsNotPlayedLeavesTheCount) {
  struct Case {
    const char* name;
    POINT to;
  } cases[] = {{"a click", {-1, -1}}, {"a drag", {500, 320}}};
  for (const Case& c : cases) {
    player = ActionPlayer();
    const RepeatWatch& watch = c.to.x < 0 ? player.Clicks : player.Drags;
    SetMove(POINT{40, 300}, c.to);
    for (int i = 0; i < 4; ++i) player.Play({18}, game);
    EXPECT_EQ(watch.count, 3) << c.name;
    HWND cover = device.AddWindow(200, 300, 600, 300);
    device.PutOnTop(cover);
    for (int i = 0; i < 20; ++i) player.Play({18}, game);
    EXPECT_EQ(watch.count, 3) << c.name;
    EXPECT_FALSE(MoveStuck.load()) << c.name;
    device.RemoveWindow(cover);
  }
}

// A press of ours that a window of Tarrowin's took instead of the game
// (the player's hand carried it there as it was queued) played no move:
// the move is held back for Tarrowin's window and not counted as played.
TEST_F(PlayActions, APressOfOursThatAWindowOfOursTookPlayedNothing) {
  struct Case {
    const char* name;
    POINT to;
  } cases[] = {{"a click", {-1, -1}}, {"a drag", {500, 320}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player = ActionPlayer();
    const RepeatWatch& watch = c.to.x < 0 ? player.Clicks : player.Drags;
    SetMove(POINT{40, 300}, c.to);
    player.Play({18}, game);
    ASSERT_TRUE(player.SentInput);
    device.on_pause = [&](unsigned) { ++device.stray_presses; };
    player.Play({18}, game);
    device.on_pause = nullptr;
    EXPECT_TRUE(Pressed());
    EXPECT_FALSE(player.SentInput);
    EXPECT_EQ(player.Waiting, PlayWait::kOwnWindow);
    EXPECT_EQ(watch.count, 0) << "not a second play of the move";
    player.Play({18}, game);
    EXPECT_TRUE(player.SentInput) << "a stray press earlier is no stray press now";
    EXPECT_EQ(watch.count, 1);
  }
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
