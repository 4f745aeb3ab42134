// The play loop on a host whose clock the test moves: which timers run,
// when they fire, what each tick does, and the counters, without a window
// and without waiting.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/action_list.h"
#include "model/main_type.h"
#include "model/screen_elements.h"
#include "model/shared_values.h"
#include "res/resource.h"
#include "screen/game_location.h"
#include "screen/game_screen.h"
#include "screen/image/capture.h"
#include "screen/image/resource_bitmap.h"
#include "screen/play_settings.h"
#include "screen/window_wait.h"
#include "shell/play_loop.h"
#include "shell/settings.h"
#include "tests/model/board_text.h"
#include "tests/screen/screen_testing.h"
#include "tests/screen/input/recording_device.h"
#include "tests/shell/fake_play_host.h"

namespace {

std::string Flags(std::initializer_list<int> shown) {
  std::string f(kScreenElementCount, '.');
  for (int e : shown) f[static_cast<size_t>(e)] = 'X';
  return f;
}

const std::string kBoard = Flags({kElementGiveUp, kElementStockBack});
const std::string kEndScreen = Flags({kElementPlayAgain});

// The loop started with the card board showing.
void StartOnBoard(FakePlayHost& h) {
  h.flags = kBoard;
  h.loop.Start();
}

class PlayLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPlayLoopState();
    EngineBusy.store(false);
    MoveFrom.store(POINT{-1, -1});
    MoveTo.store(POINT{-1, -1});
    SolveStarted.store(false);
    PlaySpeed = 4;
    AlwaysHint = false;
    PlayTime = kPlayTimeNeverStop;
    AlwaysPlayAgain = true;
    ZoomResetPending = false;
    StartOnBoard(host);
  }
  void TearDown() override {
    ResetPlayLoopState();
    EngineBusy.store(false);
    PlaySpeed = kDefaultPlaySpeed;
    AlwaysHint = kDefaultAlwaysHint;
    PlayTime = kDefaultPlayTime;
    AlwaysPlayAgain = kDefaultAlwaysPlayAgain;
  }

  // The solve thread finishing with this move.
  static void SolveEnds(POINT from) {
    MoveFrom.store(from);
    EngineBusy.store(false);
  }

  FakePlayHost host;
};

// --- Start-up timers ------------------------------------------------------

TEST_F(PlayLoopTest, TheMonitorRunsEveryHalfSecondAndTheClockIsAllowedOnceAfterAMinute) {
  host.valid = false;
  host.find_game = false;
  host.has_window = false;
  host.loop.ArmStartTimers();
  host.Advance(2000);
  EXPECT_EQ(host.FiredAt(kMonitorTimer), (std::vector<DWORD>{500, 1000, 1500, 2000}));
  EXPECT_FALSE(host.loop.ShowClock);
  host.Advance(58000);
  EXPECT_EQ(host.FiredAt(kClockEnableTimer), (std::vector<DWORD>{60000}));
  EXPECT_TRUE(host.loop.ShowClock);
  host.Advance(120000);
  EXPECT_EQ(host.FiredAt(kClockEnableTimer).size(), 1u) << "108 fires once";
  EXPECT_EQ(host.FiredAt(kMonitorTimer).size(), 360u) << "104 runs for the whole run";
}

// --- The monitor tick -------------------------------------------------------

TEST_F(PlayLoopTest, TheStatusLineTellsWhatTheMonitorFound) {
  struct Case {
    const char* name;
    bool bug_report, valid, find, window, zoom_pending, autoplay, busy;
    const char* status;  // null: slot 0 not written
  } cases[] = {
      {"no game window", false, false, false, false, false, false, false, "Game Not Found"},
      {"a window, no game area", false, false, false, true, false, false, false,
       "Searching for game area"},
      {"the zoom reset still due", false, false, false, true, true, false, false,
       "searching for game area"},
      {"located by this tick", false, false, true, true, false, false, false, "Monitoring game..."},
      {"located before", false, true, true, true, false, false, false, "Monitoring game..."},
      {"solving", false, true, true, true, false, false, true, "Thinking..."},
      {"playing", false, true, true, true, false, true, false, "Playing..."},
      {"thinking while playing", false, true, true, true, false, true, true, "Thinking..."},
      {"bug report open", true, true, true, true, false, false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlayHost h;
    h.bug_report_open = c.bug_report;
    h.valid = c.valid;
    h.find_game = c.find;
    h.has_window = c.window;
    ZoomResetPending = c.zoom_pending;
    AutoPlayOn = c.autoplay;
    EngineBusy.store(c.busy);
    h.ArmTimer(kMonitorTimer, kMonitorPeriod);
    h.Advance(500);
    if (c.status == nullptr) {
      EXPECT_EQ(h.slots.count(kStatusSlot), 0u);
      EXPECT_TRUE(h.calls.empty()) << "the bug report suspends the monitor";
    } else {
      EXPECT_EQ(h.slots[kStatusSlot], c.status);
    }
    EXPECT_TRUE(h.Armed(kMonitorTimer));
    EXPECT_EQ(h.Period(kMonitorTimer), 500u);
    ZoomResetPending = false;
    AutoPlayOn = false;
    EngineBusy.store(false);
  }
}

// The waits the window geometry can show, with the status line of each.
struct WaitText {
  PlayWait wait;
  const char* status;
};
constexpr WaitText kWindowWaits[] = {
    {PlayWait::kNotLocated, "Game not located"},
    {PlayWait::kOffScreen, "Game off the screen"},
    {PlayWait::kOwnWindow, "Game under Tarrowin"},
    {PlayWait::kOtherWindow, "Game is covered"},
    {PlayWait::kNotInFront, "Game not in front"},
};

// A move that cannot be sent is no "Playing...": the status line says why
// play waits, at once and at every monitor tick, until a move goes again.
TEST_F(PlayLoopTest, WhilePlayWaitsTheStatusLineSaysWhy) {
  std::vector<WaitText> cases(std::begin(kWindowWaits), std::end(kWindowWaits));
  cases.push_back({PlayWait::kButtonDown, "Mouse button held"});
  for (const WaitText& c : cases) {
    SCOPED_TRACE(c.status);
    ResetPlayLoopState();
    FakePlayHost h;
    StartOnBoard(h);
    h.next_actions = {kActionPlayMove};
    h.waiting = c.wait;
    h.ArmTimer(kMonitorTimer, kMonitorPeriod);
    h.loop.ToggleAutoPlay();
    h.Advance(500);  // the first AutoPlay step, and a monitor tick
    EXPECT_EQ(h.played.size(), 1u);
    EXPECT_EQ(h.slots[kStatusSlot], c.status);
    h.Advance(4 * 301);
    EXPECT_EQ(h.slots[kStatusSlot], c.status) << "the monitor keeps saying it";
    h.waiting = PlayWait::kNone;
    h.Advance(4 * 301);
    EXPECT_EQ(h.slots[kStatusSlot], "Playing...") << "once a move is sent again";
    AutoPlayOn = false;
  }
}

// Play Hint whose move is held back does not end as if it had played: it
// tries again at each step, and when its patience runs out it says why
// nothing was played, until the next start.
TEST_F(PlayLoopTest, APlayHintThatSendsNothingSaysSo) {
  host.now = 10000;
  host.next_actions = {kActionPlayMove};
  host.waiting = PlayWait::kOwnWindow;
  host.ArmTimer(kMonitorTimer, kMonitorPeriod);
  host.loop.OnPlayHint();
  host.Advance(500 + 2 * 1204);  // steps at 0.5, 1.7 and 2.9 s after the press
  EXPECT_TRUE(AutoPlayOn) << "held back, not played";
  EXPECT_EQ(host.played.size(), 3u);
  host.Advance(1204);  // 4.1 s
  EXPECT_FALSE(AutoPlayOn);
  EXPECT_EQ(host.slots[kStatusSlot], "Game under Tarrowin");
  host.Advance(2000);
  EXPECT_EQ(host.slots[kStatusSlot], "Game under Tarrowin")
      << "the monitor leaves it";
  host.waiting = PlayWait::kNone;
  host.loop.OnPlayHint();
  host.Advance(500);
  EXPECT_FALSE(AutoPlayOn) << "this one played";
  host.Advance(500);
  EXPECT_EQ(host.slots[kStatusSlot], "Monitoring game...");
}

// Play that sends nothing because nothing is read (the game's area off the
// screen, a window over it) is no "Playing..." either: after kQuietPeriods
// periods without input the windows are looked at, and what they show is
// said until a list sends again.
TEST_F(PlayLoopTest, AfterAFewQuietPeriodsTheStatusLineSaysWhatTheWindowsShow) {
  std::vector<WaitText> cases(std::begin(kWindowWaits), std::end(kWindowWaits));
  cases.push_back({PlayWait::kNone, "Playing..."});
  const DWORD period = 4 * 301;
  for (const WaitText& c : cases) {
    SCOPED_TRACE(c.status);
    ResetPlayLoopState();
    FakePlayHost h;
    StartOnBoard(h);
    h.seen_wait = c.wait;
    h.ArmTimer(kMonitorTimer, kMonitorPeriod);
    h.loop.ToggleAutoPlay();
    // Steps at 0.5, 1.7 and 2.9 s play nothing (the engine has no list).
    h.Advance(500 + 2 * period);
    EXPECT_EQ(h.slots[kStatusSlot], "Playing...") << "not yet three periods";
    EXPECT_EQ(h.window_looks, 0);
    h.Advance(period);  // 4.1 s: three periods and more since the start
    EXPECT_EQ(h.slots[kStatusSlot], c.status);
    h.Advance(2 * period);
    EXPECT_EQ(h.slots[kStatusSlot], c.status) << "the monitor keeps saying it";
    h.next_actions = {kActionPlayMove};
    h.seen_wait = PlayWait::kOwnWindow;
    h.Advance(period);
    EXPECT_EQ(h.slots[kStatusSlot], "Playing...") << "once a list sends";
    h.next_actions = {};
    h.Advance(2 * period);
    EXPECT_EQ(h.slots[kStatusSlot], "Playing...") << "two quiet periods after a send";
    AutoPlayOn = false;
  }
}

// A move that a solve produced is played by the poll, with no quiet look
// after it: the send itself forgets what the windows showed.
TEST_F(PlayLoopTest, AMoveSentAfterASolveEndsTheWaitTheWindowsShowed) {
  host.seen_wait = PlayWait::kOtherWindow;
  host.loop.ToggleAutoPlay();
  host.Advance(500 + 3 * 1204);
  ASSERT_EQ(host.slots[kStatusSlot], "Game is covered");
  host.seen_wait = PlayWait::kNone;
  host.next_actions = {kActionPlayMove};
  host.starts_solve = true;
  host.Advance(1204);  // this step starts a solve
  ASSERT_TRUE(host.Armed(kAutoPlayReadyTimer));
  host.starts_solve = false;
  SolveEnds(POINT{200, 300});
  host.Advance(20);
  ASSERT_FALSE(host.Armed(kAutoPlayReadyTimer)) << "the poll played the move";
  EXPECT_EQ(host.slots[kStatusSlot], "Playing...");
}

// A move held back says its own reason; the windows are not looked at.
TEST_F(PlayLoopTest, AMoveHeldBackIsNamedBeforeWhatTheWindowsShow) {
  host.next_actions = {kActionPlayMove};
  host.waiting = PlayWait::kButtonDown;
  host.seen_wait = PlayWait::kOwnWindow;
  host.ArmTimer(kMonitorTimer, kMonitorPeriod);
  host.loop.ToggleAutoPlay();
  host.Advance(500 + 5 * 1204);
  EXPECT_EQ(host.slots[kStatusSlot], "Mouse button held");
  EXPECT_EQ(host.window_looks, 0);
}

// A monitor tick nested in a play (the 6 s reload pause of a give-up pumps
// them) says what the list being played does, not what the last one did.
TEST_F(PlayLoopTest, DuringAPlayTheStatusLineSaysWhatThatListDoes) {
  host.next_actions = {kActionGiveUp};
  host.waiting = PlayWait::kOwnWindow;
  host.ArmTimer(kMonitorTimer, kMonitorPeriod);
  host.loop.ToggleAutoPlay();
  host.Advance(500);
  ASSERT_EQ(host.slots[kStatusSlot], "Game under Tarrowin");
  std::string during;
  host.while_playing = [&] {
    host.waiting = PlayWait::kNone;  // this list's click went
    host.loop.OnTimer(kMonitorTimer);
    during = host.slots[kStatusSlot];
    host.while_playing = nullptr;
  };
  host.Advance(1204);
  EXPECT_EQ(during, "Playing...");
  EXPECT_EQ(host.slots[kStatusSlot], "Playing...");
}

// Play Hint that sent nothing because nothing is read says what the
// windows show when its patience runs out.
TEST_F(PlayLoopTest, APlayHintThatFindsNothingToPlaySaysWhatTheWindowsShow) {
  host.now = 10000;
  host.seen_wait = PlayWait::kOffScreen;
  host.ArmTimer(kMonitorTimer, kMonitorPeriod);
  host.loop.OnPlayHint();
  host.Advance(500 + 3 * 1204);
  EXPECT_FALSE(AutoPlayOn);
  EXPECT_EQ(host.slots[kStatusSlot], "Game off the screen");
  host.Advance(1000);
  EXPECT_EQ(host.slots[kStatusSlot], "Game off the screen") << "the monitor leaves it";
}

// The loop on the program's own action player, which plays on a recording
// device: a game window at (200, 100) in front, the game 848 x 600 inside.
class RealPlayerHost : public FakePlayHost {
 public:
  class Game : public PlayedGame {
   public:
    explicit Game(HWND w) : window_(w) {}
    bool IsValid() override { return true; }
    bool IsActive() override { return true; }
    HWND Window() override { return window_; }
    int State() override { return 4; }
    RECT ElementRect(int) override { return RECT{100, 200, 140, 230}; }
    RECT Area() override { return RECT{4, 99, 851, 698}; }

   private:
    HWND window_;
  };

  bool PlayActions(const ActionList& list) override {
    FakePlayHost::PlayActions(list);
    return player.Play(list, game);
  }
  PlayWait PlayWaiting() override { return player.Waiting; }
  bool PlaySentInput() override { return player.SentInput; }
  PlayWait WaitSeenInWindows() override { return waits.Seen(game); }

  // Tarrowin's own window over the card at (40, 300) and the stock.
  HWND CoverTheCard() {
    HWND own = device.AddWindow(220, 380, 100, 100);
    device.MakeOwn(own);
    device.PutOnTop(own);
    return own;
  }

  RecordingDevice device;
  ScopedInputDevice scope{device};
  HWND window = device.AddWindow(200, 100, 864, 700);
  Game game{window};
  ActionPlayer player;
  WindowWaits waits;
};

TEST_F(PlayLoopTest, AMoveTheActionPlayerHoldsBackIsNamedInTheStatusLine) {
  RealPlayerHost h;
  h.flags = kBoard;
  h.loop.Start();
  h.next_actions = {kActionPlayMove};
  MoveFrom.store(POINT{40, 300});
  HWND cover = h.CoverTheCard();
  h.ArmTimer(kMonitorTimer, kMonitorPeriod);
  h.loop.ToggleAutoPlay();
  h.Advance(500);
  ASSERT_EQ(h.played.size(), 1u);
  EXPECT_EQ(h.slots[kStatusSlot], "Game under Tarrowin");
  for (const std::string& line : h.device.Sent()) {
    EXPECT_NE(line.rfind("down", 0), 0u) << "no press went: " << line;
  }
  h.device.RemoveWindow(cover);
  h.device.ticks += 1000;
  h.Advance(1204);
  EXPECT_EQ(h.slots[kStatusSlot], "Playing...") << "the card uncovered, the move goes";
  AutoPlayOn = false;
}

TEST_F(PlayLoopTest, NothingToPlayUnderTarrowinsWindowIsNamedAfterAFewPeriods) {
  RealPlayerHost h;
  h.flags = kBoard;
  h.loop.Start();
  h.CoverTheCard();
  h.ArmTimer(kMonitorTimer, kMonitorPeriod);
  h.loop.ToggleAutoPlay();
  h.Advance(500 + 3 * 1204);
  EXPECT_EQ(h.slots[kStatusSlot], "Game under Tarrowin");
  EXPECT_TRUE(h.device.Sent().empty());
  AutoPlayOn = false;
}

TEST_F(PlayLoopTest, TheMonitorAsksTheEngineOnlyWithAlwaysHintAndReadsNothingWhileAutoPlayRuns) {
  struct Case {
    bool always_hint, autoplay;
    std::vector<std::string> calls;
    size_t hints;
  } cases[] = {
      {false, false, {"read"}, 0},
      {true, false, {"read", "engine"}, 1},
      {true, true, {}, 0},
  };
  for (const Case& c : cases) {
    FakePlayHost h;
    AlwaysHint = c.always_hint;
    AutoPlayOn = c.autoplay;
    h.next_actions = {kActionPlayMove};
    h.ArmTimer(kMonitorTimer, kMonitorPeriod);
    h.Advance(500);
    EXPECT_EQ(h.calls, c.calls) << c.always_hint << c.autoplay;
    EXPECT_EQ(h.hints.size(), c.hints);
    AutoPlayOn = false;
  }
}

// --- Starting and stopping AutoPlay ------------------------------------

TEST_F(PlayLoopTest, AutoPlayCannotStartWithoutTheGame) {
  host.find_game = false;
  host.loop.ToggleAutoPlay();
  EXPECT_FALSE(AutoPlayOn);
  for (unsigned id = kTrayTimer; id <= kAutoPlayReadyTimer; ++id) EXPECT_FALSE(host.Armed(id)) << id;
  EXPECT_TRUE(host.autoplay_looks.empty());
  EXPECT_TRUE(host.cursor_moves.empty());
}

TEST_F(PlayLoopTest, StartingArmsTheAutoPlayTimersAndLiftsTheCursorStoppingKillsThem) {
  host.active = false;
  host.loop.ToggleAutoPlay();
  EXPECT_TRUE(AutoPlayOn);
  EXPECT_EQ(host.Period(kAutoPlayTimer), 500u);
  EXPECT_EQ(host.Period(kClockTimer), 1000u);
  EXPECT_EQ(host.Period(kForegroundTimer), 500u);
  EXPECT_FALSE(host.Armed(kPlayTimeTimer)) << "Never Stop";
  ASSERT_EQ(host.cursor_moves.size(), 1u);
  EXPECT_EQ(host.cursor_moves[0].x, 500);
  EXPECT_EQ(host.cursor_moves[0].y, 475) << "25 px up";
  EXPECT_EQ(host.calls, (std::vector<std::string>{"find", "front"}));
  EXPECT_EQ(host.loop.AutoPlayStart, host.local_start);
  EXPECT_EQ(host.autoplay_looks, (std::vector<bool>{true}));

  PlayOneMove = true;
  host.loop.ToggleAutoPlay();
  EXPECT_FALSE(AutoPlayOn);
  EXPECT_FALSE(PlayOneMove);
  for (unsigned id : {kAutoPlayTimer, kPlayTimeTimer, kClockTimer, kForegroundTimer}) {
    EXPECT_FALSE(host.Armed(id)) << id;
  }
  EXPECT_EQ(host.autoplay_looks, (std::vector<bool>{true, false}));
}

TEST_F(PlayLoopTest, TheAutoPlayTickComesAfterHalfASecondThenEveryPlaySpeedTimes301ms) {
  for (int speed : {1, 4, 10}) {
    FakePlayHost h;
    StartOnBoard(h);
    PlaySpeed = speed;
    h.loop.ToggleAutoPlay();
    const DWORD p = static_cast<DWORD>(speed) * 301;
    h.Advance(500 + 3 * p);
    EXPECT_EQ(h.FiredAt(kAutoPlayTimer), (std::vector<DWORD>{500, 500 + p, 500 + 2 * p, 500 + 3 * p}))
        << "speed " << speed;
    EXPECT_EQ(h.played.size(), 4u);
    h.loop.ToggleAutoPlay();
  }
}

TEST_F(PlayLoopTest, ThePlayTimeLimitHasSixPeriodsAndNeverStopKillsIt) {
  const struct {
    int play_time;
    bool armed;
    unsigned ms;
  } cases[] = {{0, true, 3600000u},  {1, true, 7200000u},  {2, true, 14400000u},
               {3, true, 28800000u}, {4, true, 57600000u}, {5, true, 86400000u},
               {6, false, 0},        {7, false, 0},        {-1, false, 0}};
  for (const auto& c : cases) {
    unsigned ms = 0;
    EXPECT_EQ(PlayTimeLimit(c.play_time, &ms), c.armed) << c.play_time;
    if (c.armed) {
      EXPECT_EQ(ms, c.ms) << c.play_time;
    }

    FakePlayHost h;
    PlayTime = c.play_time;
    h.ArmTimer(kPlayTimeTimer, 1);  // pending from before
    h.loop.ArmPlayTimeTimer();
    if (c.armed) {
      EXPECT_EQ(h.Period(kPlayTimeTimer), c.ms) << c.play_time;
    } else if (c.play_time == kPlayTimeNeverStop) {
      EXPECT_FALSE(h.Armed(kPlayTimeTimer));
    } else {
      EXPECT_EQ(h.Period(kPlayTimeTimer), 1u) << "another value does nothing";
    }
  }
}

TEST_F(PlayLoopTest, AStartArmsThePlayTimeLimitAndForcesAlwaysPlayAgainAStopKillsTheLimit) {
  const struct {
    int play_time;
    bool limited;
  } cases[] = {{0, true}, {5, true}, {kPlayTimeNeverStop, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.play_time);
    FakePlayHost h;
    StartOnBoard(h);
    PlayTime = c.play_time;
    AlwaysPlayAgain = false;  // a limit that ran out in the run before
    h.loop.ToggleAutoPlay();
    EXPECT_EQ(AlwaysPlayAgain, c.limited) << "forced at the start below Never Stop";
    EXPECT_EQ(h.Armed(kPlayTimeTimer), c.limited);
    h.Advance(60000);
    h.loop.ToggleAutoPlay();
    EXPECT_FALSE(h.Armed(kPlayTimeTimer));
    AlwaysPlayAgain = true;
    h.Advance(25u * 3600000u);
    EXPECT_TRUE(h.FiredAt(kPlayTimeTimer).empty()) << "no limit runs on after a stop";
    EXPECT_TRUE(AlwaysPlayAgain);
  }
}

TEST_F(PlayLoopTest, WhenThePlayTimeRunsOutAutoPlayStopsAtTheNextEndScreen) {
  PlayTime = 0;
  host.loop.ToggleAutoPlay();
  ASSERT_TRUE(AutoPlayOn);
  host.Advance(3600000 - 1);
  EXPECT_TRUE(AlwaysPlayAgain);
  host.Advance(1);
  EXPECT_EQ(host.FiredAt(kPlayTimeTimer), (std::vector<DWORD>{3600000}));
  EXPECT_FALSE(AlwaysPlayAgain);
  EXPECT_TRUE(AutoPlayOn) << "the deal is played to its end";
  host.Advance(60000);
  EXPECT_TRUE(AutoPlayOn);
  host.flags = kEndScreen;
  host.Advance(1204);
  EXPECT_FALSE(AutoPlayOn);
  EXPECT_EQ(GamesPlayed, 1) << "the end screen is counted before the stop";
  EXPECT_TRUE(AlwaysPlayAgain) << "the stop sets it again below Never Stop";
  EXPECT_FALSE(host.Armed(kPlayTimeTimer));
}

TEST_F(PlayLoopTest, WithoutAlwaysPlayAgainAutoPlayStopsAtTheFirstEndScreen) {
  AlwaysPlayAgain = false;
  host.flags = kEndScreen;
  host.loop.ToggleAutoPlay();
  host.Advance(500);
  EXPECT_FALSE(AutoPlayOn);
  EXPECT_EQ(GamesPlayed, 1);
  EXPECT_EQ(host.engine_calls, 0);
  EXPECT_TRUE(host.played.empty());
  EXPECT_FALSE(AlwaysPlayAgain) << "Never Stop leaves it as set";
}

TEST_F(PlayLoopTest, AutoPlayStopsWhenTheGameWindowIsGone) {
  host.loop.ToggleAutoPlay();
  host.Advance(500);
  ASSERT_TRUE(AutoPlayOn);
  host.has_window = false;
  host.valid = false;
  host.find_game = false;
  host.Advance(1204);
  EXPECT_FALSE(AutoPlayOn);
  EXPECT_FALSE(host.Armed(kAutoPlayTimer));
}

// --- The AutoPlay clock ----------------------------------------------

TEST_F(PlayLoopTest, TheClockShowsHoursMinutesAndSecondsAndWrapsAfterADay) {
  const struct {
    std::int64_t seconds;
    const char* text;
  } cases[] = {{0, "00:00:00"},      {59, "00:00:59"},      {61, "00:01:01"},
               {3600, "01:00:00"},   {86399, "23:59:59"},   {86400, "00:00:00"},
               {90061, "01:01:01"}, {-5, "00:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(FormatClock(c.seconds), c.text) << c.seconds;
}

TEST_F(PlayLoopTest, TheClockIsWrittenOnlyOnceAMinuteHasPassedSinceStartUp) {
  host.loop.ArmStartTimers();
  host.Advance(30500);
  host.loop.ToggleAutoPlay();  // AutoPlay from 30.5 s on: its start is second 30
  host.Advance(29000);
  EXPECT_EQ(host.FiredAt(kClockTimer).size(), 29u);
  EXPECT_EQ(host.slots.count(kClockSlot), 0u) << "not in the first 60 s";
  host.Advance(1500);  // 108 at 60 s, then the clock at 60.5 s
  EXPECT_EQ(host.slots[kClockSlot], "00:00:30");
  host.Advance(3600000);
  EXPECT_EQ(host.slots[kClockSlot], "01:00:30");
  host.loop.ToggleAutoPlay();
  host.Advance(5000);
  EXPECT_EQ(host.slots[kClockSlot], "01:00:30") << "keeps the last time after a stop";
}

// --- One decision --------------------------------------------------------

TEST_F(PlayLoopTest, ASolveIsPolledEvery20msAndItsMoveIsPlayedOnAFreshRead) {
  host.starts_solve = true;
  host.loop.ToggleAutoPlay();
  host.Advance(500);
  EXPECT_FALSE(host.loop.Idle);
  EXPECT_EQ(host.Period(kAutoPlayReadyTimer), 20u);
  host.calls.clear();
  host.Advance(100);
  EXPECT_EQ(host.FiredAt(kAutoPlayReadyTimer).size(), 5u) << "the poll runs on while busy";
  EXPECT_TRUE(host.calls.empty()) << "ticks of 105 meanwhile skip the step";
  host.starts_solve = false;
  SolveEnds(POINT{200, 300});
  host.Advance(20);
  EXPECT_FALSE(host.Armed(kAutoPlayReadyTimer));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"read", "play"}));
  EXPECT_EQ(host.played.back(), (ActionList{kActionPlayMove}));
  EXPECT_TRUE(host.loop.Idle);
  EXPECT_EQ(host.Period(kAutoPlayTimer), 4u * 301u) << "the next step after the play period";
  const DWORD played_at = host.now;
  host.Advance(4 * 301);
  EXPECT_EQ(host.FiredAt(kAutoPlayTimer), (std::vector<DWORD>{500, played_at + 4 * 301}))
      << "a play period after the played move, not after the tick that started the solve";
}

TEST_F(PlayLoopTest, AMoveTheSolveDidNotProduceIsNeitherPlayedNorShown) {
  host.starts_solve = true;
  host.loop.ToggleAutoPlay();
  host.Advance(500);
  host.starts_solve = false;
  SolveEnds(POINT{-1, -1});
  host.Advance(20);
  EXPECT_TRUE(host.played.empty());
  EXPECT_TRUE(host.loop.Idle);
  EXPECT_TRUE(AutoPlayOn);

  host.loop.ToggleAutoPlay();
  host.starts_solve = true;
  host.loop.OnShowHint();
  EXPECT_EQ(host.Period(kHintReadyTimer), 20u);
  SolveEnds(POINT{-1, -1});
  host.Advance(20);
  EXPECT_TRUE(host.hints.empty());
}

TEST_F(PlayLoopTest, APendingPollStillCompletesAfterAStop) {
  host.starts_solve = true;
  host.loop.ToggleAutoPlay();
  host.Advance(500);
  host.loop.ToggleAutoPlay();
  EXPECT_TRUE(host.Armed(kAutoPlayReadyTimer));
  host.starts_solve = false;
  SolveEnds(POINT{10, 10});
  host.Advance(20);
  EXPECT_TRUE(host.played.empty()) << "not played once AutoPlay is off";
  EXPECT_TRUE(host.loop.Idle);
  EXPECT_FALSE(host.Armed(kAutoPlayTimer));
}

TEST_F(PlayLoopTest, ANestedTickDuringAPlayStartsNoSecondDecision) {
  host.next_actions = {kActionPlayMove};
  MoveFrom.store(POINT{5, 5});
  int nested = 0;
  host.while_playing = [&] {
    // The action player's pauses dispatch the timer messages.
    ++nested;
    host.loop.OnTimer(kAutoPlayTimer);
    host.loop.OnShowHint();
    host.loop.OnPlayHint();
  };
  host.loop.ToggleAutoPlay();
  host.Advance(500);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(host.engine_calls, 1);
  EXPECT_EQ(host.played.size(), 1u);
  EXPECT_FALSE(PlayOneMove);
  EXPECT_EQ(host.Period(kAutoPlayTimer), 4u * 301u) << "re-armed, not doubled";
}

// --- Play Hint and Show Hint --------------------------------------------

TEST_F(PlayLoopTest, PlayHintEndsAfterThePlayOfANonEmptyList) {
  host.next_actions = {kActionPlayMove};
  host.loop.OnPlayHint();
  EXPECT_TRUE(AutoPlayOn);
  EXPECT_TRUE(PlayOneMove);
  EXPECT_TRUE(host.cursor_moves.empty()) << "Play Hint leaves the cursor";
  host.Advance(500);
  EXPECT_EQ(host.played.size(), 1u);
  EXPECT_FALSE(AutoPlayOn);
  EXPECT_FALSE(PlayOneMove);
  host.Advance(5000);
  EXPECT_EQ(host.played.size(), 1u);
}

TEST_F(PlayLoopTest, PlayHintWithNothingToPlayEndsAtTheFirstStepThreeSecondsAfterThePress) {
  host.now = 10000;
  host.next_actions = {};
  host.loop.OnPlayHint();
  EXPECT_EQ(PlayHintStart, 10000u);
  host.Advance(500 + 6 * 1204);  // steps at 0.5, 1.7, 2.9, 4.1 s after the press
  const std::vector<DWORD> steps = host.FiredAt(kAutoPlayTimer);
  EXPECT_EQ(steps, (std::vector<DWORD>{10500, 11704, 12908, 14112}));
  EXPECT_FALSE(AutoPlayOn);
}

TEST_F(PlayLoopTest, PlayHintAfterASolveEndsWithThePlayedMove) {
  host.starts_solve = true;
  host.loop.OnPlayHint();
  host.Advance(500);
  host.starts_solve = false;
  SolveEnds(POINT{40, 50});
  host.Advance(20);
  EXPECT_EQ(host.played.size(), 1u);
  EXPECT_FALSE(AutoPlayOn);
  EXPECT_FALSE(host.Armed(kAutoPlayTimer));
}

TEST_F(PlayLoopTest, APlayHintThatCannotStartLeavesTheNextAutoPlayAWholeAutoPlay) {
  host.now = 10000;
  host.find_game = false;  // located before, lost by the press
  host.loop.OnPlayHint();
  EXPECT_FALSE(AutoPlayOn);
  EXPECT_FALSE(PlayOneMove);

  host.find_game = true;
  host.now = 20000;
  host.next_actions = {kActionPlayMove};
  host.loop.ToggleAutoPlay();
  EXPECT_EQ(host.cursor_moves.size(), 1u) << "AutoPlay lifts the cursor";
  host.Advance(500 + 3 * 1204);
  EXPECT_TRUE(AutoPlayOn) << "AutoPlay goes on after a played list";
  EXPECT_EQ(host.played.size(), 4u);
}

TEST_F(PlayLoopTest, TheHintButtonsDoNothingWithoutTheGameDuringAutoPlayOrADecision) {
  const struct {
    bool valid, autoplay, idle;
  } cases[] = {{false, false, true}, {true, true, true}, {true, false, false}};
  for (const auto& c : cases) {
    FakePlayHost h;
    h.valid = c.valid;
    AutoPlayOn = c.autoplay;
    h.loop.Idle = c.idle;
    h.loop.OnShowHint();
    h.loop.OnPlayHint();
    EXPECT_TRUE(h.calls.empty());
    EXPECT_FALSE(PlayOneMove);
    EXPECT_EQ(AutoPlayOn, c.autoplay);
    AutoPlayOn = false;
  }
}

TEST_F(PlayLoopTest, ShowHintShowsTheEnginesListOrWaitsForTheSolve) {
  host.next_actions = {kElementPlayAgain};
  host.loop.OnShowHint();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"read", "engine"}));
  EXPECT_EQ(host.hints, (std::vector<ActionList>{{kElementPlayAgain}}));

  host.hints.clear();
  host.starts_solve = true;
  host.loop.OnShowHint();
  EXPECT_TRUE(host.hints.empty());
  host.Advance(60);
  EXPECT_EQ(host.FiredAt(kHintReadyTimer).size(), 3u);
  SolveEnds(POINT{100, 120});
  host.Advance(20);
  EXPECT_EQ(host.hints, (std::vector<ActionList>{{kActionPlayMove}}));
  EXPECT_FALSE(host.Armed(kHintReadyTimer));
}

// --- The mouse-hold rule ----------------------------------------------

TEST_F(PlayLoopTest, HoldingThePrimaryButtonThreeSecondsStopsAutoPlay) {
  const DWORD period = 4 * 301;
  const struct {
    const char* name;
    DWORD start;  // the tick count when AutoPlay starts
    bool over_button;
    int drift;  // px the cursor moves at each tick
    bool stops;
  } cases[] = {
      {"held still", 0, false, 0, true},
      {"held across the tick count's wrap", 0xFFFFF000u, false, 0, true},
      {"held over the AutoPlay button", 0, true, 0, false},
      {"held but moving", 0, false, 16, false},
      {"held, moving within 15 px", 0, false, 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetPlayLoopState();
    FakePlayHost h;
    h.now = c.start;
    h.flags = kBoard;
    h.loop.Start();
    h.over_autoplay_button = c.over_button;
    h.loop.ToggleAutoPlay();
    h.Advance(500);  // the rule's clock starts at this first tick, button up
    h.button_down = true;
    int ticks = 0;
    while (AutoPlayOn && ticks < 8) {
      h.cursor.x += c.drift;
      h.Advance(period);
      ++ticks;
    }
    EXPECT_EQ(!AutoPlayOn, c.stops);
    // The first tick that finds the button held moves the hold point to
    // the cursor; 1.2 and 2.4 s after it are too short, 3.6 s stops.
    if (c.stops) {
      EXPECT_EQ(ticks, 4);
    }
    AutoPlayOn = false;
  }
}

// Each press lands where an earlier press was, which a tick saw: the hold
// point is there already, so only the press's own first tick may start the
// hold's clock. The rule samples at AutoPlay ticks only: a hold stops
// AutoPlay at the first tick 3 s or more after the first tick that found
// it, which is less than a period later than 3 s.
TEST_F(PlayLoopTest, AHoldIsTimedFromTheFirstTickThatFindsTheButtonDown) {
  const struct {
    const char* name;
    int speed;
    int up_ticks;  // ticks that find the button up after the earlier press
    DWORD lead;    // the press begins this long before the next tick
    DWORD hold;
    bool stops;
  } cases[] = {
      {"a short press across a tick at speed 10", 10, 1, 1, 100, false},
      {"2999 ms from just before a tick at speed 10", 10, 1, 1, 2999, false},
      {"2999 ms from just after a tick at speed 10", 10, 1, 3009, 2999, false},
      {"2999 ms from just before a tick at speed 4", 4, 1, 1, 2999, false},
      {"2999 ms from just after a tick at speed 4", 4, 1, 1203, 2999, false},
      {"2999 ms at speed 1", 1, 1, 1, 2999, false},
      {"a short press 3 s after the earlier one", 4, 3, 1, 100, false},
      {"3 s and two periods at speed 10", 10, 1, 1, 3000 + 2 * 3010, true},
      {"3 s and two periods from just after a tick at speed 10", 10, 1, 3009, 3000 + 2 * 3010,
       true},
      {"3 s and two periods at speed 4", 4, 1, 600, 3000 + 2 * 1204, true},
      {"3 s and two periods at speed 1", 1, 1, 150, 3000 + 2 * 301, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetPlayLoopState();
    PlaySpeed = c.speed;
    const DWORD period = AutoPlayPeriod();
    FakePlayHost h;
    StartOnBoard(h);
    h.loop.ToggleAutoPlay();
    h.Advance(kAutoPlayFirstPeriod);  // the first tick finds the button up
    h.button_down = true;             // the earlier press, across one tick
    h.Advance(period);
    h.button_down = false;
    h.Advance(static_cast<DWORD>(c.up_ticks + 1) * period - c.lead);
    ASSERT_TRUE(AutoPlayOn);
    h.button_down = true;
    const DWORD pressed = h.now;
    h.Advance(c.hold);
    h.button_down = false;
    const DWORD released = h.now;
    h.Advance(3 * period);
    EXPECT_EQ(!AutoPlayOn, c.stops);
    if (c.stops && !AutoPlayOn) {
      const std::vector<DWORD> at = h.FiredAt(kAutoPlayTimer);
      const DWORD first_seen =
          *std::find_if(at.begin(), at.end(), [&](DWORD t) { return t >= pressed; });
      const DWORD stopped = at.back();  // the stop kills the AutoPlay timer
      EXPECT_LE(stopped, released);
      EXPECT_GE(stopped - first_seen, kMouseHoldTime);
      EXPECT_LT(stopped - first_seen, kMouseHoldTime + period);
    }
    AutoPlayOn = false;
  }
}

// The hold rule runs after the step: when the step itself stopped
// AutoPlay at a tick where the button has been held 3 s, the rule finds
// AutoPlay off and does not toggle it back on.
TEST_F(PlayLoopTest, AHoldDoesNotRestartAutoPlayThatTheStepStopped) {
  AlwaysPlayAgain = false;
  PlayTime = kPlayTimeNeverStop;
  host.loop.ToggleAutoPlay();
  host.Advance(500);
  host.button_down = true;
  host.Advance(3 * 1204);  // held for 2.4 s at the third tick
  ASSERT_TRUE(AutoPlayOn);
  host.flags = kEndScreen;  // the next step stops AutoPlay at 3.6 s of holding
  host.Advance(1204);
  EXPECT_FALSE(AutoPlayOn);
  host.Advance(5 * 1204);
  EXPECT_FALSE(AutoPlayOn);
  EXPECT_FALSE(host.Armed(kAutoPlayTimer));
}

TEST_F(PlayLoopTest, AHoldStopsAutoPlayAtThreeSecondsAndNotAMillisecondSooner) {
  host.loop.ToggleAutoPlay();
  host.Advance(500);
  // A tick 2999 ms after the hold's first tick stops nothing, one 3000 ms
  // after it does.
  host.button_down = true;
  host.loop.OnTimer(kAutoPlayTimer);  // the hold's first tick
  const DWORD reset = host.now;
  host.now = reset + 2999;
  host.loop.OnTimer(kAutoPlayTimer);
  EXPECT_TRUE(AutoPlayOn);
  host.now = reset + 3000;
  host.loop.OnTimer(kAutoPlayTimer);
  EXPECT_FALSE(AutoPlayOn);
}

// While the player's mouse is watched a hold is timed from the player's
// own press, which may come while a move of ours holds our button down and
// no tick can see it, and the rule looks again as its time is up: a hold
// of 3 s stops AutoPlay at its third second however far apart the ticks
// come, a shorter one never does. The watch starts with AutoPlay and ends
// with it.
TEST_F(PlayLoopTest, AWatchedHoldStopsAutoPlayAtItsThirdSecond) {
  const struct {
    const char* name;
    int speed;
    DWORD into_period;  // the press comes this long after a tick
    DWORD hold;
    bool moved;  // a move of ours took the cursor on meanwhile
    int hand;    // px the player's own hand moved the pointer
    bool stops;
  } cases[] = {
      {"3.3 s between ticks 3 s apart", 10, 400, 3300, false, 0, true},
      {"3.3 s just after a tick", 10, 1, 3300, false, 0, true},
      {"3.3 s at speed 4", 4, 700, 3300, false, 0, true},
      {"3.3 s while our move took the cursor on", 10, 400, 3300, true, 0, true},
      {"3.3 s, the hand within 15 px", 10, 400, 3300, false, 15, true},
      {"3.3 s, the hand 16 px away", 10, 400, 3300, false, 16, false},
      {"2999 ms", 10, 400, 2999, false, 0, false},
      {"2999 ms at speed 1", 1, 100, 2999, false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetPlayLoopState();
    PlaySpeed = c.speed;
    FakePlayHost h;
    StartOnBoard(h);
    h.next_actions = {kActionPlayMove};
    h.loop.ToggleAutoPlay();
    ASSERT_TRUE(h.watching) << "AutoPlay watches the player's mouse";
    h.Advance(kAutoPlayFirstPeriod + c.into_period);
    h.PlayerPresses();
    const DWORD pressed = h.now;
    if (c.moved) h.cursor.x += 200;
    h.player_moved.y = c.hand;
    h.Advance(c.hold - 1);
    EXPECT_EQ(AutoPlayOn, !c.stops);
    h.button_down = false;
    h.Advance(4 * AutoPlayPeriod());
    EXPECT_EQ(!AutoPlayOn, c.stops);
    if (c.stops) {
      EXPECT_EQ(h.FiredAt(kMouseHoldTimer), (std::vector<DWORD>{pressed + kMouseHoldTime}))
          << "stopped by the hold's own timer";
      EXPECT_EQ(h.watch_changes, (std::vector<bool>{true, false})) << "the stop ends the watch";
    } else {
      EXPECT_EQ(h.watch_changes, (std::vector<bool>{true}));
    }
    AutoPlayOn = false;
  }
}

// A new press of the player's is a new hold, timed from its own press,
// though no tick saw the button up between the two.
TEST_F(PlayLoopTest, ANewPressStartsTheHoldsClockAgain) {
  PlaySpeed = 10;
  host.loop.ToggleAutoPlay();
  host.Advance(kAutoPlayFirstPeriod + 100);
  host.PlayerPresses();
  const DWORD first = host.now;
  host.Advance(1000);
  host.button_down = false;
  host.Advance(500);
  host.PlayerPresses();
  const DWORD second = host.now;
  host.now = first + kMouseHoldTime;
  host.loop.OnTimer(kMouseHoldTimer);
  EXPECT_TRUE(AutoPlayOn) << "3 s after the first press, 1.5 s after the second";
  host.Advance(second + kMouseHoldTime - host.now);
  EXPECT_FALSE(AutoPlayOn) << "3 s after the second press";
}

// A press the watch stamped a little ahead of the tick count is just made.
TEST(PressAge, IsNeverNegative) {
  const struct {
    DWORD now;
    DWORD pressed;
    DWORD age;
  } cases[] = {
      {1000, 400, 600},
      {1000, 1000, 0},
      {1000, 1010, 0},
      {5, 0xFFFFFFF0u, 21},
      {0xFFFFFFF0u, 5, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PressAge(c.now, c.pressed), c.age) << c.now << " " << c.pressed;
  }
}

// --- The foreground keeper --------------------------------------------

TEST_F(PlayLoopTest, AnInactiveGameWindowIsBroughtToTheFrontAfterAGrace) {
  host.loop.ToggleAutoPlay();
  host.calls.clear();
  host.active = false;
  host.Advance(500);  // the keeper finds it inactive
  EXPECT_EQ(host.Period(kForegroundTimer), 3000u);
  EXPECT_TRUE(ForegroundRetry);
  host.active = false;
  host.Advance(3000);
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "front"), 1);
  EXPECT_FALSE(ForegroundRetry);
  EXPECT_EQ(host.Period(kForegroundTimer), 500u);

  host.calls.clear();
  host.active = false;
  host.button_down = true;  // the player holds the mouse: left alone
  host.Advance(2000);
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "front"), 0);
  EXPECT_EQ(host.Period(kForegroundTimer), 500u);
}

// --- The statistics -----------------------------------------------------

TEST_F(PlayLoopTest, EachEndScreenIsCountedOnce) {
  struct Read {
    const std::string* flags;
    bool active;
    int games;
  };
  const std::vector<Read> reads = {
      {&kBoard, true, 0},     {&kEndScreen, true, 1}, {&kEndScreen, true, 1},
      {&kEndScreen, false, 1}, {&kBoard, false, 1},   {&kEndScreen, true, 1},  // not re-armed
      {&kBoard, true, 1},     {&kEndScreen, true, 2}, {&kEndScreen, true, 2},
  };
  for (size_t i = 0; i < reads.size(); ++i) {
    host.active = reads[i].active;
    host.loop.UpdateStatistics(*reads[i].flags);
    EXPECT_EQ(GamesPlayed, reads[i].games) << "read " << i;
  }
  EXPECT_EQ(host.slots[kGamesSlot], "Games: 2");
}

// Reads of the game as the won-deal detector sees them. A read of the card
// board runs the real detector on a capture that shows the sign or not, and
// against the last board read; then the read's own board takes that place.
// Other screens do not run it. The statistics count each read after it, as
// the AutoPlay step does.
class PlayLoopWinTest : public PlayLoopTest {
 protected:
  struct Read {
    const std::string* flags;
    bool sign;   // the won-deal sign shows
    bool kings;  // the board read has three kings on the foundations
    int won;     // GamesWon after the read
  };

  void SetUp() override {
    PlayLoopTest::SetUp();
    screen.GameWindow = screen_testing::FakeWindow();
    screen.GameOrigin = kOrigin;
    screen.SetElementRects();
    ScreenBoard.Clear();
  }
  void TearDown() override {
    ScreenBoard.Clear();
    PlayLoopTest::TearDown();
  }

  void ReadInTurn(const std::vector<Read>& reads) {
    for (size_t i = 0; i < reads.size(); ++i) {
      const Read& r = reads[i];
      if (r.flags == &kBoard || r.flags == &kUndealt) ReadTheBoard(r);
      host.loop.UpdateStatistics(*r.flags);
      EXPECT_EQ(GamesWon, r.won) << "read " << i;
    }
  }

  const std::string kCollect = Flags({kElementCollect});
  const std::string kScorePanel = Flags({kElementScoreNext});
  const std::string kUndealt = Flags({kElementDealDeck});
  GameScreen screen;

 private:
  static constexpr POINT kOrigin{100, 620};
  static constexpr COLORREF kTableGreen = RGB(20, 110, 40);

  void ReadTheBoard(const Read& r) {
    WindowCapture = Picture(kOrigin.x + 760, kOrigin.y + 40);
    WindowCapture.Fill(kTableGreen);
    if (r.sign) {
      const RECT& at = screen.ElementRects[kElementWonDeal];
      screen_testing::Paste(WindowCapture, BitmapResource(IDB_WON_DEAL_BAR),
                            POINT{(at.left + at.right) / 2, (at.top + at.bottom) / 2});
    }
    EXPECT_EQ(screen.DetectElement6(), r.sign ? 'X' : '.');
    ScreenBoard = r.kings ? BoardFromText("foundations: KS KH KD QC").board : mainType();
  }
};

TEST_F(PlayLoopWinTest, AWinShowsAtTheEndScreenThatFollowsIt) {
  SolveStarted.store(true);
  ReadInTurn({
      {&kBoard, false, false, 0},
      {&kBoard, true, true, 1},
      {&kBoard, true, true, 1},  // the sign stays up for several reads
  });
  EXPECT_EQ(host.slots.count(kWonSlot), 0u);
  ReadInTurn({{&kEndScreen, false, false, 1}});
  EXPECT_EQ(host.slots[kWonSlot], "Won: 1");
  EXPECT_EQ(host.slots[kGamesSlot], "Games: 1");
  EXPECT_FALSE(SolveStarted.load());
}

// The screens between two deals are no card board, so the first board read
// of the next deal judges by the ended deal's kings once more before it
// reads its own board.
TEST_F(PlayLoopWinTest, AWonDealIsCountedOnceThoughTheNextDealsFirstReadStillSeesItsKings) {
  for (int round = 1; round <= 2; ++round) {
    ReadInTurn({
        {&kBoard, false, false, round - 1},
        {&kBoard, true, true, round},  // the sign
        {&kCollect, false, false, round},
        {&kEndScreen, false, false, round},
        {&kScorePanel, false, false, round},
        {&kUndealt, false, false, round},  // the ended deal's kings
        {&kUndealt, false, false, round},
        {&kBoard, false, false, round},
    });
    EXPECT_EQ(GamesPlayed, round);
  }
  // A won deal whose sign the detector missed is still counted by its kings
  // at the next deal's first read.
  ReadInTurn({
      {&kBoard, false, true, 2},
      {&kEndScreen, false, false, 2},
      {&kUndealt, false, false, 3},
      {&kBoard, false, false, 3},
  });
}

TEST_F(PlayLoopWinTest, AWinCountedLateByItsKingsLeavesTheNextDealsWinToBeCounted) {
  ReadInTurn({
      {&kBoard, false, true, 0},  // the last kings went up too fast for the sign
      {&kEndScreen, false, false, 0},
      {&kUndealt, false, false, 1},  // counted late, by the ended deal's kings
      {&kBoard, false, false, 1},
      {&kBoard, true, true, 2},  // the next deal is won too
      {&kEndScreen, false, false, 2},
      {&kUndealt, false, false, 2},  // its kings seen once more
      {&kBoard, false, false, 2},
  });
  EXPECT_EQ(GamesPlayed, 2);
}

// --- The tray timer ------------------------------------------------------

TEST_F(PlayLoopTest, TheTrayTimerHidesTheDialogOnce) {
  host.ArmTimer(kTrayTimer, kTrayDelay);
  host.Advance(99);
  EXPECT_EQ(host.hidden_to_tray, 0);
  host.Advance(1000);
  EXPECT_EQ(host.hidden_to_tray, 1);
  EXPECT_FALSE(host.Armed(kTrayTimer));
}

TEST_F(PlayLoopTest, TheMoveReadyTimerPlaysAndEndsAutoPlayWithoutItsTimers) {
  AutoPlayOn = true;
  PlayOneMove = true;
  host.loop.Idle = false;
  host.ArmTimer(kAutoPlayTimer, 1204);
  host.ArmTimer(kMoveReadyTimer, kPollPeriod);
  MoveFrom.store(POINT{30, 30});
  host.Advance(20);
  EXPECT_EQ(host.played.size(), 1u);
  EXPECT_FALSE(AutoPlayOn);
  EXPECT_FALSE(PlayOneMove);
  EXPECT_TRUE(host.loop.Idle);
  EXPECT_TRUE(host.Armed(kAutoPlayTimer)) << "no timers killed";
  EXPECT_TRUE(host.autoplay_looks.empty()) << "no button change";
}

}  // namespace
