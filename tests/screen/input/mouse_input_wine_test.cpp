// The input routines on real windows under Wine: what a window of our own
// receives, in order, for each routine; where the cursor ends up; that a
// window that is gone gets nothing; and that typed letters reach only the
// window in front.
#include <windows.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/window_helpers.h"
#include "screen/input/input_records.h"
#include "screen/input/mouse_input.h"
#include "screen/input/platform_input_device.h"
#include "screen/input/player_mouse.h"
#include "screen/input/player_mouse_hook.h"
#include "screen/input/text_typing.h"
#include "tests/base/pump_until.h"
#include "tests/screen/input/logging_window.h"
#include "tests/screen/input/recording_device.h"
#include "tests/screen/test_windows.h"

namespace {

using Lines = std::vector<std::string>;

// The real device with scripted draws, and a hook after each pause.
class ScriptedDevice : public Win32InputDevice {
 public:
  int Rand() override {
    if (draws.empty()) return 0;
    int v = draws.front();
    draws.pop_front();
    return v;
  }
  void Pause(unsigned ms) override {
    Win32InputDevice::Pause(ms);
    ++pauses;
    if (on_pause) on_pause(pauses);
  }
  std::deque<int> draws;
  int pauses = 0;
  std::function<void(int)> on_pause;
};

POINT Cursor() {
  POINT p{0, 0};
  GetCursorPos(&p);
  return p;
}

// Puts the pointer where no test window will be before that window is
// made. A window that appears under the pointer is told where the pointer
// is; its thread passes that on as a mouse move, on a loaded machine only
// after the test has moved the cursor, and the cursor jumps back there.
// GetCursorPos asks the display, so the move has reached it before the
// window is made.
struct PointerAway {
  PointerAway() {
    SetCursorPos(5, 5);
    POINT p;
    GetCursorPos(&p);
  }
};

class RealInput : public ::testing::Test {
 protected:
  static constexpr int kLeft = 100, kTop = 100;

  PointerAway away_;  // before the window

  void SetUp() override {
    log.ToFront();
    SetCursorPos(5, 5);  // the user's cursor, outside the window
  }
  void TearDown() override { SwapMouseButton(FALSE); }

  LoggingWindow log{kLeft, kTop, 400, 300};
  ScriptedDevice device;
  ScopedInputDevice scope{device};
};

TEST_F(RealInput, EachRoutineDeliversItsMessagesInOrder) {
  struct Case {
    const char* name;
    std::function<bool(HWND)> play;
    std::initializer_list<int> draws;
    Lines expected;
  } cases[] = {
      {"click",
       [](HWND w) { return ClickAt(w, 57, 33, 0, true, 20, 0, 8); },
       {},
       {"move 57,33", "ldown 57,33", "lup 57,33"}},
      {"double click",
       [](HWND w) { return DoubleClickAt(w, 157, 133, 0, true, 75, 75, 8); },
       {},
       {"move 157,133", "ldown 157,133", "lup 157,133", "ldbl 157,133", "lup 157,133"}},
      {"double click in a box",
       [](HWND w) { return DoubleClickInRect(w, RECT{37, 297 - 100, 43, 303 - 100}, 0, true, 75, 75, 8); },
       {5, 0},
       {"move 42,197", "ldown 42,197", "lup 42,197", "ldbl 42,197", "lup 42,197"}},
      {"drag with its intermediate points",
       [](HWND w) {
         return DragPointToPoint(w, POINT{100, 100}, POINT{300, 120}, 0, true, 50, 50, 0, 0, 0);
       },
       {},
       {"move 100,100", "ldown 100,100", "move 200,110", "move 301,119", "move 300,120",
        "lup 300,120"}},
      {"drag between boxes with two waypoints",
       [](HWND w) {
         return DragRectToRect(w, RECT{37, 97, 43, 103}, RECT{337, 217, 343, 223}, 0, true, 50, 50,
                               0, 1, 0);
       },
       {3, 3, 3, 3},
       {"move 40,100", "ldown 40,100", "move 140,140", "move 240,180", "move 341,219",
        "move 340,220", "lup 340,220"}},
      {"drag in steps",
       [](HWND w) {
         return DragInSteps(w, POINT{10, 10}, POINT{40, 70}, 3, 0, true, 0, 0, 0, 0);
       },
       {},
       {"move 10,10", "ldown 10,10", "move 20,30", "move 30,50", "move 40,70", "lup 40,70"}},
  };
  for (const Case& c : cases) {
    SetCursorPos(5, 5);
    device.draws.assign(c.draws);
    EXPECT_TRUE(c.play(log.handle())) << c.name;
    EXPECT_TRUE(SameSequence(log.Take(c.expected.size()), c.expected)) << c.name;
    POINT p = Cursor();
    EXPECT_EQ(p.x, 5) << c.name << ": the cursor is put back";
    EXPECT_EQ(p.y, 5) << c.name << ": the cursor is put back";
  }
}

// A hand on the mouse takes the cursor onto another window during one of
// the routine's pauses: the press and release still reach the point meant,
// and the window under the hand gets none of them.
TEST_F(RealInput, PressesAndReleasesReachTheirPointWhenTheUserMovesTheMouse) {
  LoggingWindow other(600, 100, 200, 200);
  log.ToFront();
  const POINT hand{700, 200};
  struct Case {
    const char* name;
    std::function<bool(HWND)> play;
    int hand_moves_after;  // that many pauses of the routine
    Lines expected;
  } cases[] = {
      {"click, the hand moves before the press",
       [](HWND w) { return ClickAt(w, 57, 33, 0, true, 20, 75, 8); },
       1,
       {"move 57,33", "ldown 57,33", "lup 57,33"}},
      {"drag, the hand moves before the release",
       [](HWND w) {
         return DragPointToPoint(w, POINT{100, 100}, POINT{300, 120}, 0, true, 50, 50, 0, 0, 0);
       },
       5,
       {"move 100,100", "ldown 100,100", "move 200,110", "move 301,119", "move 300,120",
        "lup 300,120"}},
  };
  for (const Case& c : cases) {
    SetCursorPos(5, 5);
    device.draws.clear();
    device.pauses = 0;
    device.on_pause = [&](int pauses) {
      if (pauses == c.hand_moves_after) SetCursorPos(hand.x, hand.y);
    };
    EXPECT_TRUE(c.play(log.handle())) << c.name;
    EXPECT_TRUE(SameSequence(log.Take(c.expected.size()), c.expected)) << c.name;
    for (const std::string& line : other.Take(1, 300)) {
      EXPECT_EQ(line.rfind("move", 0), 0u) << c.name << ": the other window got " << line;
    }
  }
  device.on_pause = nullptr;
}

// The window seen at a screen point is the top-level window on top there,
// also where one of its child windows holds the point.
TEST_F(RealInput, TheWindowSeenAtAPointIsTheTopLevelWindowOnTop) {
  LoggingWindow cover(300, 250, 300, 200);  // over the log window's lower right part
  test_windows::WindowSpec spec;
  spec.chrome = true;
  spec.left = 700;
  spec.top = 500;
  spec.render_width = 300;
  spec.render_height = 200;
  test_windows::TestWindow browser(spec);
  RECT page = browser.RenderRect();
  Win32InputDevice real;
  EXPECT_EQ(real.TopWindowAt(POINT{150, 150}), log.handle());
  EXPECT_EQ(real.TopWindowAt(POINT{450, 350}), cover.handle()) << "where the cover lies on top";
  EXPECT_EQ(real.TopWindowAt(POINT{page.left + 10, page.top + 10}), browser.get())
      << "over the child that shows the page";
  EXPECT_NE(real.TopWindowAt(POINT{50, 50}), log.handle());
}

// A bubble or dropdown that a window owns is a window of its own: its
// owner is not on top where it shows, and input for the owner does not go
// there.
TEST_F(RealInput, APopupTheWindowOwnsIsNotTheWindow) {
  HWND popup = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "STATIC", "",
                               WS_POPUP | WS_BORDER | SS_NOTIFY, kLeft + 40,
                               kTop + 40, 40, 30, log.handle(), nullptr, GetModuleHandleA(nullptr),
                               nullptr);
  ASSERT_NE(popup, nullptr);
  SetWindowPos(popup, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ASSERT_EQ(GetWindow(popup, GW_OWNER), log.handle());
  Win32InputDevice real;
  EXPECT_EQ(real.TopWindowAt(POINT{kLeft + 50, kTop + 50}), popup);
  EXPECT_EQ(real.RootWindow(popup), popup);
  EXPECT_FALSE(ClickAt(log.handle(), 50, 50, 0, true, 20, 0, 8)) << "under the popup";
  EXPECT_EQ(LastWithheld(), Withheld::kOwnWindow);
  EXPECT_TRUE(ClickAt(log.handle(), 150, 50, 0, true, 20, 0, 8)) << "beside it";
  EXPECT_TRUE(SameSequence(log.Take(3), Lines{"move 150,50", "ldown 150,50", "lup 150,50"}));
  DestroyWindow(popup);
}

// The windows over a window, as the z-order has them: visible ones above
// its root, the one on top first; hidden and minimised ones, a
// click-through overlay, and those below, do not show.
TEST_F(RealInput, TheStackListsTheVisibleWindowsAboveTheRootTopFirst) {
  test_windows::WindowSpec spec;
  spec.chrome = true;
  spec.left = 120;
  spec.top = 120;
  spec.render_width = 300;
  spec.render_height = 200;
  test_windows::TestWindow below(spec);  // not top-most: under every log window
  LoggingWindow middle(150, 150, 100, 100);
  auto top_most_popup = [](int left, int top, int show, DWORD ex_style = 0) {
    HWND w = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | ex_style, "STATIC", "",
                             WS_POPUP | WS_CAPTION, left, top, 80, 60, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    if (show != SW_HIDE) ShowWindow(w, show);
    SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return w;
  };
  struct Popup {
    HWND w;
    ~Popup() { DestroyWindow(w); }
  };
  const Popup hidden_popup{top_most_popup(160, 160, SW_HIDE)};
  const Popup minimised_popup{top_most_popup(170, 170, SW_SHOWMINNOACTIVE)};
  const Popup overlay_popup{
      top_most_popup(180, 180, SW_SHOWNOACTIVATE, WS_EX_LAYERED | WS_EX_TRANSPARENT)};
  SetLayeredWindowAttributes(overlay_popup.w, 0, 128, LWA_ALPHA);
  const HWND hidden = hidden_popup.w, minimised = minimised_popup.w, overlay = overlay_popup.w;
  LoggingWindow top(300, 200, 100, 100);
  ASSERT_TRUE(IsIconic(minimised));
  Win32InputDevice real;
  ASSERT_TRUE(IsWindowVisible(overlay));
  EXPECT_EQ(real.TopWindowAt(POINT{200, 200}), middle.handle()) << "input goes through the overlay";

  // Of the windows this test made, in the order the stack gives them.
  auto listed = [&](const WindowStack& stack) {
    std::vector<HWND> ours;
    for (const WindowAbove& w : stack.above) {
      for (HWND mine : {log.handle(), middle.handle(), top.handle(), hidden, minimised, overlay,
                        below.get()}) {
        if (w.window != mine) continue;
        ours.push_back(mine);
        EXPECT_TRUE(w.own) << "a window of this program";
        RECT r;
        GetWindowRect(mine, &r);
        EXPECT_TRUE(r.left == w.rect.left && r.top == w.rect.top && r.right == w.rect.right &&
                    r.bottom == w.rect.bottom);
      }
    }
    return ours;
  };
  const WindowStack of_log = real.StackAbove(log.handle());
  RECT log_rect;
  GetWindowRect(log.handle(), &log_rect);
  EXPECT_EQ(of_log.rect.left, log_rect.left);
  EXPECT_EQ(of_log.rect.bottom, log_rect.bottom);
  EXPECT_EQ(listed(of_log), (std::vector<HWND>{top.handle(), middle.handle()}));
  // The page's child stands for its root: what lies above the browser.
  const WindowStack of_page = real.StackAbove(below.render());
  RECT page = below.RenderRect();
  EXPECT_EQ(of_page.rect.left, page.left) << "the child's own rectangle";
  EXPECT_EQ(of_page.rect.top, page.top) << "the child's own rectangle";
  EXPECT_EQ(listed(of_page), (std::vector<HWND>{top.handle(), middle.handle(), log.handle()}));
  HWND gone = top_most_popup(180, 180, SW_SHOWNOACTIVATE);
  DestroyWindow(gone);
  EXPECT_TRUE(real.StackAbove(gone).above.empty()) << "a window gone";
}

// A window opens over a drag's target and its press point before the
// release: the release goes to the game window's pixel nearest the press
// point that still shows, not to the window that opened.
TEST_F(RealInput, AReleaseWithTargetAndPressPointCoveredStaysOnTheWindow) {
  std::unique_ptr<LoggingWindow> cover;
  device.draws.clear();
  device.pauses = 0;
  device.on_pause = [&](int pauses) {
    // The pause on the target, before the hold and the release.
    if (pauses == 5) cover = std::make_unique<LoggingWindow>(150, 150, 300, 100);
  };
  EXPECT_FALSE(DragPointToPoint(log.handle(), POINT{100, 100}, POINT{300, 120}, 0, true, 50, 50, 0,
                                0, 0));
  device.on_pause = nullptr;
  EXPECT_EQ(LastWithheld(), Withheld::kOwnWindow) << "the target's reason";
  // (200, 200) and (400, 220) on the screen lie under the cover; the
  // nearest pixel left showing is (200, 250), just below it.
  EXPECT_TRUE(SameSequence(log.Take(7), Lines{"move 100,100", "ldown 100,100", "move 200,110",
                                              "move 301,119", "move 300,120", "move 100,150",
                                              "lup 100,150"}));
  ASSERT_NE(cover, nullptr);
  for (const std::string& line : cover->Take(1, 300)) {
    EXPECT_EQ(line.rfind("move", 0), 0u) << "the cover got " << line;
  }
}

TEST_F(RealInput, ButtonZeroIsThePrimaryButtonWithOrWithoutSwappedButtons) {
  struct Case {
    int button;
    bool swapped;
    Lines expected;
  } cases[] = {
      {0, false, {"move 20,20", "ldown 20,20", "lup 20,20"}},
      {1, false, {"move 20,20", "rdown 20,20", "rup 20,20"}},
      {2, false, {"move 20,20", "mdown 20,20", "mup 20,20"}},
      // Windows turns injected records into the messages of the buttons as
      // the user set them up, so that button 0 acts as the primary button
      // there; Wine delivers them as they were sent.
      {0, true, {"move 20,20", "rdown 20,20", "rup 20,20"}},
      {1, true, {"move 20,20", "ldown 20,20", "lup 20,20"}},
      {2, true, {"move 20,20", "mdown 20,20", "mup 20,20"}},
  };
  for (const Case& c : cases) {
    SwapMouseButton(c.swapped ? TRUE : FALSE);
    ASSERT_EQ(GetSystemMetrics(SM_SWAPBUTTON) != 0, c.swapped);
    SetCursorPos(5, 5);
    ClickAt(log.handle(), 20, 20, c.button, false, 0, 0, 0);
    EXPECT_TRUE(SameSequence(log.Take(c.expected.size()), c.expected))
        << "button " << c.button << " swapped " << c.swapped;
  }
  SwapMouseButton(FALSE);
}

TEST_F(RealInput, RandomClicksLandInsideTheirBoxes) {
  device.draws.clear();
  // The boxes of a clicked point and of a played move; clicks alternate
  // between them so that no two make a double click.
  struct Case {
    POINT centre;
  } cases[] = {{{100, 200}}, {{40, 270}}};
  for (int i = 0; i < 12; ++i) {
    for (const Case& c : cases) {
      srand(static_cast<unsigned>(i * 7919 + c.centre.x));
      Win32InputDevice real;
      ScopedInputDevice unscripted(real);
      RECT box{c.centre.x - 3, c.centre.y - 3, c.centre.x + 3, c.centre.y + 3};
      ClickInRect(log.handle(), box, 0, false, 0, 0, 0);
      int x = -1, y = -1;
      for (const std::string& line : log.Take(3)) sscanf(line.c_str(), "ldown %d,%d", &x, &y);
      EXPECT_TRUE(x >= c.centre.x - 3 && x <= c.centre.x + 2) << x;
      EXPECT_TRUE(y >= c.centre.y - 3 && y <= c.centre.y + 2) << y;
    }
  }
}

// The cursor alone: no window is needed to see where it lands.
TEST(RealCursor, EveryPixelOfTheScreenCanBeReached) {
  int w = GetSystemMetrics(SM_CXSCREEN);
  int h = GetSystemMetrics(SM_CYSCREEN);
  for (int x = 0; x < w; ++x) {
    MoveCursorTo(x, h / 2);
    ASSERT_EQ(Cursor().x, x) << "of " << w;
  }
  for (int y = 0; y < h; ++y) {
    MoveCursorTo(w / 2, y);
    ASSERT_EQ(Cursor().y, y) << "of " << h;
  }
}

TEST_F(RealInput, AWindowThatIsGoneGetsNothing) {
  // A window that stood where the log window stands, now destroyed.
  HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, kLeft, kTop, 400, 300, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(gone, nullptr);
  DestroyWindow(gone);
  EXPECT_FALSE(ClickAt(gone, 50, 50, 0, true, 20, 0, 8));
  EXPECT_FALSE(DoubleClickInRect(gone, RECT{47, 47, 53, 53}, 0, true, 75, 75, 8));
  EXPECT_FALSE(DragRectToRect(gone, RECT{47, 47, 53, 53}, RECT{147, 47, 153, 53}, 0, true, 50, 50,
                              0, 0, 0));
  EXPECT_TRUE(SameSequence(log.Take(1, 300), Lines{}));
  POINT p = Cursor();
  EXPECT_EQ(p.x, 5);
  EXPECT_EQ(p.y, 5);
  // The window beneath was listening all along.
  EXPECT_TRUE(ClickAt(log.handle(), 50, 50, 0, true, 20, 0, 8));
  EXPECT_TRUE(SameSequence(log.Take(3), Lines{"move 50,50", "ldown 50,50", "lup 50,50"}));
}

TEST_F(RealInput, TypedLettersReachTheWindowInFrontOnly) {
  EXPECT_FALSE(TypeText(log.handle(), "ab1c"));
  Lines expected{"key A down", "key A up", "key B down", "key B up", "key C down", "key C up"};
  EXPECT_TRUE(SameSequence(log.Take(expected.size()), expected));
  EXPECT_EQ(device.pauses, 3) << "one pause per letter, none for the digit";
}

TEST_F(RealInput, TypingStopsSendingButStillPausesOnceTheWindowLosesTheFront) {
  LoggingWindow other(600, 100, 200, 200);
  log.ToFront();
  ASSERT_EQ(GetForegroundWindow(), log.handle());
  device.on_pause = [&](int pauses) {
    if (pauses == 3) other.ToFront();  // before the third letter is sent
  };
  DWORD start = GetTickCount();
  TypeText(log.handle(), "abcd");
  DWORD spent = GetTickCount() - start;
  EXPECT_TRUE(SameSequence(log.Take(4), Lines{"key A down", "key A up", "key B down", "key B up"}));
  EXPECT_TRUE(SameSequence(other.Take(1, 300), Lines{})) << "nothing goes to the other window";
  EXPECT_EQ(device.pauses, 4);
  EXPECT_GE(spent, 200u);
}

}  // namespace

// The hook sees every button record; the watch keeps the player's, which
// carry no mark, and never ours: no press of ours goes while the player
// holds a button, and our own clicks never read as the player's.
TEST_F(RealInput, TheWatchKnowsThePlayersButtonFromOurs) {
  PlayerMouseHook hook;
  ASSERT_TRUE(hook.Start(nullptr, 0)) << "the low-level mouse hook could not be installed";
  const PlayerMouse& watch = ThePlayerMouse();
  ASSERT_TRUE(watch.Watching());
  const POINT held{kLeft + 300, kTop + 250};
  SendMouseAt(held, MOUSEEVENTF_LEFTDOWN);  // the player's: no mark
  ASSERT_TRUE(PumpUntilWith(PumpMessages, [&] { return watch.Down(0); }, 5000)) << "the watch never saw the player's press";
  const PlayerPress press = watch.LastPress(0);
  EXPECT_EQ(press.at.x, held.x);
  EXPECT_EQ(press.at.y, held.y);
  EXPECT_TRUE(SameSequence(log.Take(2), Lines{"move 300,250", "ldown 300,250"}));
  EXPECT_FALSE(ClickAt(log.handle(), 57, 33, 0, false, 0, 0, 0));
  EXPECT_EQ(LastWithheld(), Withheld::kButtonDown);
  SendMouseAt(held, MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(PumpUntilWith(PumpMessages, [&] { return !watch.Down(0); }, 5000)) << "the watch never saw the player's release";
  EXPECT_TRUE(SameSequence(log.Take(3), Lines{"move 57,33", "move 300,250", "lup 300,250"}))
      << "our click went no further than its move";
  EXPECT_TRUE(DoubleClickAt(log.handle(), 57, 33, 0, false, 0, 0, 0));
  EXPECT_TRUE(SameSequence(log.Take(5),
                           Lines{"move 57,33", "ldown 57,33", "lup 57,33", "ldbl 57,33", "lup 57,33"}));
  EXPECT_FALSE(watch.Down(0)) << "our clicks are not the player's";
  EXPECT_EQ(watch.LastPress(0).serial, press.serial) << "nor our presses";
  hook.Stop();
  EXPECT_FALSE(watch.Watching());
}

// With swapped buttons our press of the primary button is a right one, and
// the hook may name it either way: the watch reads the player's primary
// button as it saw ours, so a press of it holds our input back.
TEST_F(RealInput, TheWatchReadsThePrimaryButtonAsItSawOursWithSwappedButtons) {
  SwapMouseButton(TRUE);
  PlayerMouseHook hook;
  ASSERT_TRUE(hook.Start(nullptr, 0)) << "the low-level mouse hook could not be installed";
  const PlayerMouse& watch = ThePlayerMouse();
  EXPECT_TRUE(ClickAt(log.handle(), 57, 33, 0, false, 0, 0, 0));
  const POINT held{kLeft + 300, kTop + 250};
  SendMouseAt(held, MOUSEEVENTF_RIGHTDOWN);  // the player's primary button, swapped
  PlayerPress press;
  ASSERT_TRUE(PumpUntilWith(PumpMessages, [&] { return watch.HeldPrimary(&press); }, 5000))
      << "the watch never saw the player's press of the primary button (it names "
      << watch.Primary() << " primary)";
  EXPECT_EQ(press.at.x, held.x);
  EXPECT_TRUE(PlayerButtonDown(0));
  EXPECT_FALSE(PlayerButtonDown(1));
  EXPECT_FALSE(ClickAt(log.handle(), 57, 33, 0, false, 0, 0, 0));
  EXPECT_EQ(LastWithheld(), Withheld::kButtonDown);
  SendMouseAt(held, MOUSEEVENTF_RIGHTUP);
  EXPECT_TRUE(PumpUntilWith(PumpMessages, [&] { return !PlayerButtonDown(0); }, 5000));
  hook.Stop();
}

// A hook the system dropped sees none of our records: the watch finds it
// lost once one of ours has gone unseen too long, the system's state then
// shows the player's held button, and the hook comes back and sees the
// player let go.
TEST_F(RealInput, AWatchWhoseHookWasDroppedFindsItLostAndHasItBack) {
  PlayerMouseHook hook;
  ASSERT_TRUE(hook.Start(nullptr, 0)) << "the low-level mouse hook could not be installed";
  const PlayerMouse& watch = ThePlayerMouse();
  hook.DropHook();
  EXPECT_TRUE(ClickAt(log.handle(), 57, 33, 0, false, 0, 0, 0)) << "not yet known lost";
  const POINT held{kLeft + 300, kTop + 250};
  SendMouseAt(held, MOUSEEVENTF_LEFTDOWN);  // the player's, which no hook sees
  const DWORD limit = kHookSeenBound + kOwnReleaseSettle + 5000;
  EXPECT_TRUE(PumpUntilWith(PumpMessages, [&] { return PlayerButtonDown(0); }, limit))
      << "the player's held button never counted";
  EXPECT_TRUE(PumpUntilWith(PumpMessages, [&] { return watch.Watching() && watch.Down(0); }, 5000))
      << "the hook never came back with the held button";
  SendMouseAt(held, MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(PumpUntilWith(PumpMessages, [&] { return !watch.Down(0); }, 5000))
      << "the hook that came back never saw the release";
  EXPECT_FALSE(PlayerButtonDown(0));
  hook.Stop();
}

