// The mouse input family on a recording device: the records and pauses of
// each routine in order, the points drawn from their rectangles, the cursor
// put back, and nothing at all for a window that is gone.
#include "screen/input/mouse_input.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/screen/input/recording_device.h"

namespace {

using Lines = std::vector<std::string>;

class MouseInput : public ::testing::Test {
 protected:
  void SetUp() override {
    at_origin = device.AddWindow(0, 0, 800, 600);
    moved = device.AddWindow(300, 200, 800, 600);
    device.PutOnTop(moved);
    device.cursor = POINT{5, 1000};  // where the user left it
  }

  RecordingDevice device;
  ScopedInputDevice scope{device};
  HWND at_origin = nullptr;
  HWND moved = nullptr;
};

TEST_F(MouseInput, ClicksSendTheirRecordsAndPausesInOrder) {
  struct Case {
    const char* name;
    std::function<bool(HWND)> play;
    std::initializer_list<int> draws;
    Lines expected;
  } cases[] = {
      {"single click with restore",
       [](HWND w) { return ClickAt(w, 57, 33, 0, true, 20, 0, 8); },
       {3},
       {"move 357,233", "sleep 0", "down L 357,233", "sleep 11", "up L 357,233", "sleep 20",
        "move 5,1000"}},
      {"double click without restore",
       [](HWND w) { return DoubleClickAt(w, 57, 33, 0, false, 75, 75, 8); },
       {1, 6},
       {"move 357,233", "sleep 75", "down L 357,233", "sleep 9", "up L 357,233", "sleep 10",
        "down L 357,233", "sleep 14", "up L 357,233"}},
      {"double click in a box, as a move is clicked",
       [](HWND w) {
         return DoubleClickInRect(w, RECT{37, 297, 43, 303}, 0, true, 75, 75, 8);
       },
       {0, 5, 7, 2},
       {"move 337,502", "sleep 75", "down L 337,502", "sleep 15", "up L 337,502", "sleep 10",
        "down L 337,502", "sleep 10", "up L 337,502", "sleep 75", "move 5,1000"}},
      {"secondary button",
       [](HWND w) { return ClickAt(w, 1, 2, 1, false, 0, 0, 0); },
       {},
       {"move 301,202", "sleep 0", "down R 301,202", "sleep 0", "up R 301,202"}},
      {"middle button",
       [](HWND w) { return ClickAt(w, 1, 2, 2, false, 0, 0, 0); },
       {},
       {"move 301,202", "sleep 0", "down M 301,202", "sleep 0", "up M 301,202"}},
  };
  for (const Case& c : cases) {
    device.log.clear();
    device.ticks += 1000;  // apart from the last case's clicks
    device.cursor = POINT{5, 1000};
    device.Draws(c.draws);
    EXPECT_TRUE(c.play(moved)) << c.name;
    EXPECT_TRUE(SameSequence(device.log, c.expected)) << c.name;
  }
}

TEST_F(MouseInput, SwappedButtonsKeepButtonZeroOnThePrimaryButton) {
  struct Case {
    int button;
    bool swapped;
    Lines click, drag;
  } cases[] = {
      {0, false, {"down L", "up L"}, {"down L", "up L"}},
      {1, false, {"down R", "up R"}, {"down R", "up R"}},
      {2, false, {"down M", "up M"}, {"down R", "up R"}},
      {0, true, {"down R", "up R"}, {"down R", "up R"}},
      {1, true, {"down L", "up L"}, {"down L", "up L"}},
      {2, true, {"down M", "up M"}, {"down R", "up R"}},
  };
  for (const Case& c : cases) {
    device.swapped = c.swapped;
    auto buttons = [this] {
      Lines out;
      // The button of each press and release, without its point.
      for (const std::string& line : device.Sent()) {
        if (line.rfind("move", 0) == 0) continue;
        out.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
      }
      device.log.clear();
      return out;
    };
    ClickAt(at_origin, 10, 10, c.button, false, 0, 0, 0);
    EXPECT_TRUE(SameSequence(buttons(), c.click)) << "click " << c.button << " " << c.swapped;
    DragPointToPoint(at_origin, POINT{10, 10}, POINT{50, 50}, c.button, false, 0, 0, 0, 0, 0);
    EXPECT_TRUE(SameSequence(buttons(), c.drag)) << "drag " << c.button << " " << c.swapped;
    PressMouseButton(c.button, 0, 0);
    ReleaseMouseButton(c.button, 0, 0);
    EXPECT_TRUE(SameSequence(buttons(), c.drag)) << "press " << c.button << " " << c.swapped;
  }
}

// The user may move the mouse during any of the pauses; each press and
// release still goes to the point it was meant for, not to wherever the
// cursor is at that moment.
TEST_F(MouseInput, EachPressAndReleaseCarriesItsPoint) {
  struct Case {
    const char* name;
    std::function<void()> play;
    std::initializer_list<int> draws;
    Lines buttons;
  } cases[] = {
      {"click",
       [this] { ClickAt(moved, 57, 33, 0, true, 20, 75, 8); },
       {},
       {"down L 357,233", "up L 357,233"}},
      {"double click in a box",
       [this] { DoubleClickInRect(moved, RECT{37, 297, 43, 303}, 0, true, 75, 75, 8); },
       {0, 5},
       {"down L 337,502", "up L 337,502", "down L 337,502", "up L 337,502"}},
      {"drag between boxes",
       [this] {
         DragRectToRect(moved, RECT{37, 297, 43, 303}, RECT{497, 317, 503, 323}, 0, true, 50, 50,
                        0, 0, 0);
       },
       {1, 2, 3, 4},
       {"down L 338,499", "up L 800,521"}},
      {"drag in steps",
       [this] { DragInSteps(at_origin, POINT{0, 0}, POINT{30, 60}, 3, 1, true, 0, 0, 0, 0); },
       {},
       {"down R 0,0", "up R 30,60"}},
      {"held click",
       [this] { HoldClickAt(at_origin, 10, 10, 0, 40, true, false, 0); },
       {},
       {"down L 10,10", "up L 10,10"}},
  };
  for (const Case& c : cases) {
    device.log.clear();
    device.Draws(c.draws);
    device.on_pause = [this](unsigned) { device.cursor = POINT{900, 900}; };
    c.play();
    Lines buttons;
    for (const std::string& line : device.Sent()) {
      if (line.rfind("move", 0) != 0) buttons.push_back(line);
    }
    EXPECT_TRUE(SameSequence(buttons, c.buttons)) << c.name;
  }
}

TEST_F(MouseInput, TheClickedPointStaysInsideTheBox) {
  // The 6 x 6 box around (100, 200): x from 97 to 102, y from 197 to 202.
  const RECT box{97, 197, 103, 203};
  struct Case {
    int draw_x, draw_y;
    int x, y;
  } cases[] = {
      {0, 0, 97, 197}, {5, 5, 102, 202}, {6, 11, 97, 202}, {32767, 32766, 98, 197},
  };
  for (const Case& c : cases) {
    device.log.clear();
    device.Draws({c.draw_x, c.draw_y});
    ClickInRect(at_origin, box, 0, false, 0, 0, 0);
    ASSERT_FALSE(device.log.empty());
    EXPECT_EQ(device.log[0], "move " + std::to_string(c.x) + "," + std::to_string(c.y))
        << c.draw_x << "," << c.draw_y;
  }
  for (int draw = 0; draw < 40; ++draw) {
    device.Draws({draw, 39 - draw});
    ClickInRect(at_origin, box, 0, false, 0, 0, 0);
    POINT p = device.cursor;
    EXPECT_TRUE(p.x >= 97 && p.x <= 102 && p.y >= 197 && p.y <= 202) << p.x << "," << p.y;
  }
}

TEST_F(MouseInput, ARectangleWithoutWidthGivesItsCorner) {
  device.Draws({7, 7});
  ClickInRect(at_origin, RECT{20, 30, 20, 25}, 0, false, 0, 0, 0);
  EXPECT_EQ(device.log[0], "move 20,30");
  EXPECT_EQ(device.draws_taken, 1) << "only the hold time is drawn";
}

TEST_F(MouseInput, DragPassesItsWaypointsThenJustBesideTheTarget) {
  struct Case {
    BYTE waypoints;
    Lines expected;
  } cases[] = {
      {0,
       {"move 100,100", "sleep 0", "down L 100,100", "sleep 0", "move 200,110", "sleep 50",
        "move 301,119", "sleep 50", "move 300,120", "sleep 100", "sleep 60", "up L 300,120",
        "sleep 50", "move 5,1000"}},
      {1,
       {"move 100,100", "sleep 0", "down L 100,100", "sleep 0", "move 166,106", "sleep 50",
        "move 232,112", "sleep 50", "move 301,119", "sleep 50", "move 300,120", "sleep 100",
        "sleep 60", "up L 300,120", "sleep 50", "move 5,1000"}},
  };
  for (const Case& c : cases) {
    device.log.clear();
    device.ticks += 1000;
    device.Draws({2});
    EXPECT_TRUE(DragPointToPoint(at_origin, POINT{100, 100}, POINT{300, 120}, 0, true, 50, 50, 0,
                                 c.waypoints, 0));
    EXPECT_TRUE(SameSequence(device.log, c.expected)) << "waypoints " << int(c.waypoints);
  }
}

TEST_F(MouseInput, DragBetweenRectanglesDrawsTheStartThenTheEnd) {
  device.Draws({1, 2, 3, 4, 5});
  EXPECT_TRUE(DragRectToRect(moved, RECT{37, 297, 43, 303}, RECT{497, 317, 503, 323}, 0, true, 50,
                             50, 0, 0, 0));
  Lines expected{"move 338,499", "sleep 0",      "down L 338,499", "sleep 0",      "move 569,510",
                 "sleep 50",     "move 801,520", "sleep 50",       "move 800,521", "sleep 100",
                 "sleep 63",     "up L 800,521", "sleep 50",       "move 5,1000"};
  EXPECT_TRUE(SameSequence(device.log, expected));
}

TEST_F(MouseInput, DragsThroughGivenPointsPauseAfterEach) {
  struct Case {
    const char* name;
    std::function<bool()> play;
    Lines expected;
  } cases[] = {
      {"one waypoint",
       [this] {
         return DragVia(at_origin, POINT{10, 10}, POINT{20, 30}, POINT{40, 50}, 0, false, 5, 0, 0,
                        7);
       },
       {"move 10,10", "sleep 7", "down L 10,10", "move 20,30", "sleep 14", "move 40,50",
        "sleep 100", "sleep 10", "up L 40,50"}},
      {"two waypoints, cursor back",
       [this] {
         return DragViaTwo(at_origin, POINT{10, 10}, POINT{20, 30}, POINT{25, 35}, POINT{40, 50},
                           0, true, 0, 9, 3, 0);
       },
       {"move 10,10", "sleep 0", "down L 10,10", "move 20,30", "sleep 9", "move 25,35", "sleep 10",
        "move 40,50", "sleep 100", "sleep 14", "up L 40,50", "sleep 9", "move 5,1000"}},
      {"three even steps",
       [this] {
         return DragInSteps(at_origin, POINT{0, 0}, POINT{30, 60}, 3, 0, false, 0, 0, 0, 0);
       },
       {"move 0,0", "sleep 0", "down L 0,0", "move 10,20", "sleep 9", "move 20,40", "sleep 10",
        "move 30,60", "sleep 100", "sleep 11", "up L 30,60"}},
      {"one step goes straight to the target",
       [this] {
         return DragInSteps(at_origin, POINT{0, 0}, POINT{30, 60}, 1, 0, false, 0, 0, 0, 0);
       },
       {"move 0,0", "sleep 0", "down L 0,0", "move 30,60", "sleep 100", "sleep 9", "up L 30,60"}},
  };
  for (const Case& c : cases) {
    device.log.clear();
    device.ticks += 1000;
    device.cursor = POINT{5, 1000};
    device.Draws({1, 2, 3});
    EXPECT_TRUE(c.play()) << c.name;
    EXPECT_TRUE(SameSequence(device.log, c.expected)) << c.name;
  }
}

TEST_F(MouseInput, HoldClickHoldsUntilTheTimeOrTheUserMovesTheCursor) {
  device.Draws({0, 0});
  EXPECT_TRUE(HoldClickAt(at_origin, 10, 10, 0, 40, false, false, 0));
  Lines held{"move 10,10", "sleep 50", "down L 10,10", "sleep 8", "sleep 5", "sleep 5", "sleep 5",
             "sleep 5", "sleep 5", "sleep 5", "sleep 5", "up L 10,10"};
  EXPECT_TRUE(SameSequence(device.log, held));

  device.log.clear();
  device.ticks += 1000;
  device.Draws({0, 0});
  device.on_pause = [this](unsigned ms) {
    if (ms == 8) device.cursor = POINT{16, 10};  // six pixels away
  };
  EXPECT_FALSE(HoldClickAt(at_origin, 10, 10, 0, 40, false, false, 0));
  EXPECT_TRUE(SameSequence(
      device.log, Lines{"move 10,10", "sleep 50", "down L 10,10", "sleep 8", "up L 10,10"}));
}

TEST_F(MouseInput, CursorMovesCanReturn) {
  EXPECT_TRUE(MoveCursorToWindowPoint(moved, 4, 5, true, 30));
  EXPECT_TRUE(SameSequence(device.log, Lines{"move 304,205", "sleep 30", "move 5,1000"}));
  device.log.clear();
  device.Draws({1, 1});
  EXPECT_TRUE(MoveCursorInRect(moved, RECT{10, 10, 20, 20}, false, 30));
  EXPECT_TRUE(SameSequence(device.log, Lines{"move 311,211"}));
}

// Input whose press, or whose drag target, would not land on the window as
// the routine begins moves no cursor and waits for nothing: a wait costs the
// play loop nothing. The window lies at (300, 200); another covers (350,
// 250)-(449, 349) on the screen, so window point (100, 100) is covered and
// (300, 120) is not.
TEST_F(MouseInput, InputThatCannotLandNowMovesNothingAndWaitsForNothing) {
  HWND cover = device.AddWindow(350, 250, 100, 100);
  device.PutOnTop(cover);
  const POINT covered{100, 100}, open{300, 120}, off_screen{-400, 10};
  struct Case {
    const char* name;
    std::function<bool()> play;
    Withheld why;
  } cases[] = {
      {"a click", [&] { return ClickAt(moved, covered.x, covered.y, 0, true, 20, 75, 8); },
       Withheld::kOtherWindow},
      {"a double click in a box",
       [&] { return DoubleClickInRect(moved, RECT{98, 98, 104, 104}, 0, true, 75, 75, 8); },
       Withheld::kOtherWindow},
      {"a click off the screen",
       [&] { return ClickAt(moved, off_screen.x, off_screen.y, 0, true, 20, 75, 8); },
       Withheld::kOffScreen},
      {"a drag onto a covered target",
       [&] { return DragPointToPoint(moved, open, covered, 0, true, 50, 50, 0, 0, 0); },
       Withheld::kOtherWindow},
      {"a drag from a covered card",
       [&] { return DragPointToPoint(moved, covered, open, 0, true, 50, 50, 0, 0, 0); },
       Withheld::kOtherWindow},
      {"a drag between boxes, the target off the screen",
       [&] {
         return DragRectToRect(moved, RECT{297, 117, 303, 123}, RECT{-403, 7, -397, 13}, 0, true,
                               50, 50, 0, 0, 0);
       },
       Withheld::kOffScreen},
      {"a drag through two points",
       [&] { return DragViaTwo(moved, covered, open, open, open, 0, true, 0, 0, 0, 0); },
       Withheld::kOtherWindow},
      {"a hold", [&] { return HoldClickAt(moved, covered.x, covered.y, 0, 100, true, false, 0); },
       Withheld::kOtherWindow},
  };
  for (const Case& c : cases) {
    device.log.clear();
    EXPECT_FALSE(c.play()) << c.name;
    EXPECT_EQ(LastWithheld(), c.why) << c.name;
    EXPECT_TRUE(SameSequence(device.log, Lines{})) << c.name;
  }
}

// A window opens over a drag's target and its press point before the
// release: the release goes to the window's pixel that still shows nearest
// the press point, on the screen, or where the press went when nothing of
// the window shows; the drag missed its target either way. The window
// lies at (300, 200); the press goes to (400, 300), the target is (600,
// 320).
TEST_F(MouseInput, AReleaseWithTargetAndPressPointCoveredGoesWhereTheWindowShows) {
  struct Case {
    const char* name;
    RECT cover;  // opens on top before the release
    bool own;
    POINT window_at;  // where the window lies by then
    std::string release;
    Withheld why;
  } cases[] = {
      {"another window over both", {350, 250, 650, 350}, false, {300, 200}, "up L 400,350",
       Withheld::kOtherWindow},
      {"Tarrowin's window over both", {350, 250, 650, 350}, true, {300, 200}, "up L 400,350",
       Withheld::kOwnWindow},
      {"a window over all of it", {0, 0, 1920, 1080}, false, {300, 200}, "up L 400,300",
       Withheld::kOtherWindow},
      {"both off the screen with the window: its nearest pixel on the screen", {0, 0, 1, 1},
       false, {-350, 200}, "up L 0,300", Withheld::kOffScreen},
  };
  for (const Case& c : cases) {
    device.log.clear();
    device.MoveWindowTo(moved, 300, 200);
    HWND cover = nullptr;
    device.on_pause = [&](unsigned ms) {
      if (ms != 100) return;  // on the target, before the release
      device.MoveWindowTo(moved, c.window_at.x, c.window_at.y);
      const RECT& r = c.cover;
      cover = device.AddWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
      if (c.own) device.MakeOwn(cover);
      device.PutOnTop(cover);
    };
    EXPECT_FALSE(
        DragPointToPoint(moved, POINT{100, 100}, POINT{300, 120}, 0, false, 0, 0, 0, 0, 0))
        << c.name;
    device.on_pause = nullptr;
    EXPECT_EQ(LastWithheld(), c.why) << c.name << ": the target's reason";
    Lines buttons;
    for (const std::string& line : device.Sent()) {
      if (line.rfind("move", 0) != 0) buttons.push_back(line);
    }
    EXPECT_TRUE(SameSequence(buttons, Lines{"down L 400,300", c.release})) << c.name;
    device.RemoveWindow(cover);
  }
}

TEST_F(MouseInput, AWindowThatIsGoneGetsNothing) {
  HWND gone = device.AddWindow(0, 0, 100, 100);
  device.RemoveWindow(gone);
  std::function<bool()> calls[] = {
      [&] { return ClickAt(gone, 5, 5, 0, true, 20, 0, 8); },
      [&] { return DoubleClickAt(gone, 5, 5, 0, true, 20, 0, 8); },
      [&] { return ClickInRect(gone, RECT{0, 0, 6, 6}, 0, true, 20, 0, 8); },
      [&] { return DoubleClickInRect(gone, RECT{0, 0, 6, 6}, 0, true, 20, 0, 8); },
      [&] {
        return DragRectToRect(gone, RECT{0, 0, 6, 6}, RECT{9, 9, 15, 15}, 0, true, 50, 50, 0, 0, 0);
      },
      [&] { return DragPointToPoint(gone, POINT{1, 1}, POINT{9, 9}, 0, true, 50, 50, 0, 0, 0); },
      [&] { return DragVia(gone, POINT{1, 1}, POINT{5, 5}, POINT{9, 9}, 0, true, 0, 0, 0, 0); },
      [&] {
        return DragViaTwo(gone, POINT{1, 1}, POINT{3, 3}, POINT{5, 5}, POINT{9, 9}, 0, true, 0, 0,
                          0, 0);
      },
      [&] { return DragInSteps(gone, POINT{1, 1}, POINT{9, 9}, 4, 0, true, 0, 0, 0, 0); },
      [&] { return HoldClickAt(gone, 5, 5, 0, 100, true, true, 0); },
      [&] { return MoveCursorInRect(gone, RECT{0, 0, 6, 6}, true, 10); },
      [&] { return MoveCursorToWindowPoint(gone, 5, 5, true, 10); },
  };
  int i = 0;
  for (auto& call : calls) {
    EXPECT_FALSE(call()) << "call " << i;
    EXPECT_TRUE(device.log.empty()) << "call " << i << " sent or waited: " << device.log[0];
    device.log.clear();
    ++i;
  }
  EXPECT_EQ(device.cursor.x, 5);
  EXPECT_EQ(device.cursor.y, 1000);
}

TEST_F(MouseInput, AClickInARectangleDrawsItsPointEvenForAWindowThatIsGone) {
  HWND gone = device.AddWindow(0, 0, 100, 100);
  device.RemoveWindow(gone);
  DoubleClickInRect(gone, RECT{0, 0, 6, 6}, 0, true, 20, 0, 8);
  EXPECT_EQ(device.draws_taken, 2);
}

}  // namespace

// --- Whose button is held ---------------------------------------------

// The system's state shows a release of ours late. Without a watch of the
// player's mouse a button that still reads down is looked at again for up
// to kOwnReleaseSettle ms after our release, so our own late release never
// stops the second click of a double click; a state that stays down longer
// is the player's. With the watch our release is never the player's.
TEST_F(MouseInput, AReleaseOfOursThatShowsLateIsNotThePlayersButton) {
  struct Case {
    const char* name;
    bool watch;
    DWORD lag;
    bool sent;
    unsigned waited;  // ms spent in the look-again pauses
  } cases[] = {
      {"no lag", false, 0, true, 0},
      {"shown 40 ms late", false, 40, true, 30},
      {"shown as the bound runs out", false, 1000, true, 990},
      {"down a millisecond longer: the player's", false, 1001, false, 990},
      {"down for good: the player's", false, 5000, false, 990},
      {"watched: ours never counts", true, 5000, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDevice d;
    ScopedInputDevice use(d);
    HWND w = d.AddWindow(0, 0, 800, 600);
    d.release_lag = c.lag;
    if (c.watch) d.StartWatch();
    EXPECT_EQ(DoubleClickAt(w, 57, 33, 0, false, 0, 0, 0), c.sent);
    unsigned waited = 0;
    int presses = 0;
    for (const std::string& line : d.log) {
      if (line == "sleep " + std::to_string(kSettleStep)) waited += kSettleStep;
      presses += line.rfind("down L", 0) == 0;
    }
    EXPECT_EQ(presses, c.sent ? 2 : 1);
    EXPECT_EQ(waited, c.waited);
    EXPECT_EQ(LastWithheld(), c.sent ? Withheld::kNothing : Withheld::kButtonDown);
  }
}

// A press of the player's during a drag of ours: the system's state is one
// bit a button, which our release clears, but the watch keeps the player's
// press, and no press of ours follows until the player lets go. So it goes
// with swapped buttons too, whichever button the hook names for the
// primary one: the watch reads the player's records as it saw ours.
TEST_F(MouseInput, APressOfThePlayersDuringADragOfOursStaysHeld) {
  struct Case {
    const char* name;
    bool swapped;
    bool hook_swaps;
  } cases[] = {
      {"plain buttons", false, false},
      {"swapped, the hook sees the physical button", true, false},
      {"swapped, the hook sees the logical button", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDevice d;
    ScopedInputDevice use(d);
    HWND w = d.AddWindow(0, 0, 800, 600);
    d.swapped = c.swapped;
    d.hook_swaps = c.hook_swaps;
    d.StartWatch();
    const int primary = c.swapped ? 1 : 0;  // the physical button
    d.on_pause = [&](unsigned ms) {
      if (ms == 100) d.PlayerButton(primary, true);  // on the target, before our release
    };
    DragPointToPoint(w, POINT{100, 100}, POINT{300, 120}, 0, false, 0, 0, 0, 0, 0);
    d.on_pause = nullptr;
    EXPECT_TRUE(PlayerButtonDown(0));
    EXPECT_FALSE(PlayerButtonDown(1));
    // Our release cleared the system's bit for the button: it reads up for
    // as long as the player holds, which is no loss of the hook's.
    d.ticks += 3 * kStateAgreeBound;
    EXPECT_TRUE(PlayerButtonDown(0));
    d.ticks += kStateAgreeBound;
    EXPECT_TRUE(PlayerButtonDown(0));
    EXPECT_TRUE(d.watch.Watching());
    PlayerPress held;
    EXPECT_TRUE(d.watch.HeldPrimary(&held)) << "the hold rule's press";
    EXPECT_TRUE(d.watch.PrimaryPress(d.watch.Primary(), held.serial, &held))
        << "the press a stop at the press looks at";
    EXPECT_FALSE(ClickAt(w, 50, 50, 0, false, 0, 0, 0));
    EXPECT_EQ(LastWithheld(), Withheld::kButtonDown);
    d.PlayerButton(primary, false);
    EXPECT_FALSE(PlayerButtonDown(0));
    EXPECT_TRUE(ClickAt(w, 50, 50, 0, false, 0, 0, 0)) << "once the player let go";
  }
}

// A hook the system dropped sees none of our records: once one of ours has
// gone unseen too long the watch is lost, the system's state decides (a
// button it shows held past the settle bound is the player's), and the
// hook is asked back; back, the watch is believed again.
TEST_F(MouseInput, AWatchWhoseHookStopsSeeingOurRecordsGivesWayToTheSystemsState) {
  RecordingDevice d;
  ScopedInputDevice use(d);
  HWND w = d.AddWindow(0, 0, 800, 600);
  int asked_back = 0;
  d.watch.OnLost([&] { ++asked_back; });
  d.StartWatch();
  d.hook_sees = false;
  ASSERT_TRUE(ClickAt(w, 50, 50, 0, false, 0, 0, 0));
  d.PlayerButton(0, true);  // only the system's state shows it
  d.ticks += kHookSeenBound;
  EXPECT_TRUE(PlayerButtonDown(0)) << "the player's held button, the watch lost";
  EXPECT_EQ(asked_back, 1);
  EXPECT_FALSE(ClickAt(w, 50, 50, 0, false, 0, 0, 0)) << "no press of ours while it is held";
  EXPECT_EQ(LastWithheld(), Withheld::kButtonDown);

  d.hook_sees = true;
  d.watch.Rejoin(true, false, d.ticks, d.cursor);
  d.PlayerButton(0, false);
  EXPECT_FALSE(PlayerButtonDown(0));
  EXPECT_TRUE(d.watch.Watching()) << "back";
  EXPECT_TRUE(ClickAt(w, 50, 50, 0, false, 0, 0, 0));
  d.ticks += kHookSeenBound;
  EXPECT_FALSE(PlayerButtonDown(0));
  EXPECT_EQ(asked_back, 1) << "nothing owed: not lost again";
}

// A release of the player's that the hook missed (it was dropped while the
// button was down) would leave play waiting on a held button for good: the
// system's state, up for longer than any late record, ends that.
TEST_F(MouseInput, AReleaseTheHookMissedDoesNotHoldPlayBackForGood) {
  RecordingDevice d;
  ScopedInputDevice use(d);
  HWND w = d.AddWindow(0, 0, 800, 600);
  d.StartWatch();
  d.PlayerButton(0, true);
  d.hook_sees = false;
  d.PlayerButton(0, false);
  EXPECT_TRUE(PlayerButtonDown(0)) << "the watch still shows it held";
  d.ticks += kStateAgreeBound;
  EXPECT_FALSE(PlayerButtonDown(0));
  EXPECT_TRUE(ClickAt(w, 50, 50, 0, false, 0, 0, 0));
}

// --- Two clicks of ours on one place ----------------------------------

// A press soon after our single press and close to it would be the second
// of a double click: it waits until the double-click time (500 ms) and a
// tick step have passed since that press, and no longer.
TEST_F(MouseInput, APressTooSoonAfterOurClickOnThatPlaceWaitsOutTheDoubleClickTime) {
  struct Case {
    const char* name;
    POINT second;  // the next click, in the window at the origin
    DWORD later;   // ms between the two clicks' presses, apart from the wait
    unsigned wait; // the pause before the second press; 0 for none
  } cases[] = {
      {"at once on the same pixel", {57, 33}, 0, 516},
      {"200 ms later", {57, 33}, 200, 316},
      {"just before the time is out", {57, 33}, 515, 1},
      {"once it is out", {57, 33}, 516, 0},
      {"one pixel off, inside the double-click square", {58, 34}, 0, 516},
      {"two pixels off: outside it", {59, 33}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDevice d;
    ScopedInputDevice use(d);
    HWND w = d.AddWindow(0, 0, 800, 600);
    ASSERT_TRUE(ClickAt(w, 57, 33, 0, false, 0, 0, 0));
    d.ticks += c.later;
    d.log.clear();
    ASSERT_TRUE(ClickAt(w, c.second.x, c.second.y, 0, false, 0, 0, 0));
    const Lines expected_start{"move " + std::to_string(c.second.x) + "," + std::to_string(c.second.y),
                               "sleep 0"};
    Lines start(d.log.begin(), d.log.begin() + 2);
    EXPECT_TRUE(SameSequence(start, expected_start));
    if (c.wait == 0) {
      EXPECT_EQ(d.log[2].rfind("down L", 0), 0u) << d.log[2];
    } else {
      EXPECT_EQ(d.log[2], "sleep " + std::to_string(c.wait));
      EXPECT_EQ(d.log[3].rfind("down L", 0), 0u) << d.log[3];
    }
  }
}

// A double click's own second press is no click to keep apart.
TEST_F(MouseInput, ADoubleClickIsNotKeptApartFromItself) {
  ASSERT_TRUE(DoubleClickAt(at_origin, 57, 33, 0, false, 0, 0, 0));
  for (const std::string& line : device.log) {
    EXPECT_TRUE(line.rfind("sleep", 0) != 0 || line == "sleep 0" || line == "sleep 10") << line;
  }
}
