// The program's main dialog against the practice browser window under
// Wine, worked with real mouse input as a player works it: it finds the
// game, shows the engine's move, plays one move on Play Hint, and starts
// and stops AutoPlay by its button and by the mouse-hold rule. The practice
// board's move log tells what reached the game.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/shared_values.h"
#include "res/resource.h"
#include "screen/image/resource_bitmap.h"
#include "screen/image/trans_bmp.h"
#include "screen/input/own_input_filter.h"
#include "screen/input/player_mouse.h"
#include "shell/comrix_display.h"
#include "shell/play_loop.h"
#include "tests/base/input_arrival.h"
#include "tests/model/model_values.h"
#include "tests/screen/screen_testing.h"
#include "tests/shell/main_dialog_testing.h"
#include "tests/wine/practice_browser_process.h"

namespace {

using practice_process::PracticeBrowser;
using practice_process::Truth;

// The hint markers' red.
constexpr COLORREF kMarkerRed = RGB(224, 36, 36);
// How long a tick of the dialog's timers may take to come, on a loaded
// machine too: their periods are at most a second.
constexpr DWORD kTickLimitMs = 5000;

// Runs `look` after each paint of a window, while it lives: what a paint
// drew that the next one drops is seen before the next one can come.
class AfterEachPaint {
 public:
  AfterEachPaint(HWND w, std::function<void()> look) : window_(w), look_(std::move(look)) {
    SetWindowSubclass(window_, Proc, kId, reinterpret_cast<DWORD_PTR>(this));
  }
  ~AfterEachPaint() { RemoveWindowSubclass(window_, Proc, kId); }
  AfterEachPaint(const AfterEachPaint&) = delete;
  AfterEachPaint& operator=(const AfterEachPaint&) = delete;

 private:
  static constexpr UINT_PTR kId = 1;
  static LRESULT CALLBACK Proc(HWND w, UINT message, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR self) {
    const LRESULT result = DefSubclassProc(w, message, wp, lp);
    if (message == WM_PAINT) reinterpret_cast<AfterEachPaint*>(self)->look_();
    return result;
  }

  HWND window_;
  std::function<void()> look_;
};

// Lines of the move log that the board took.
size_t TakenLines(const std::vector<std::string>& lines) {
  size_t n = 0;
  for (const std::string& l : lines) n += l.find(" taken ") != std::string::npos ? 1 : 0;
  return n;
}

// A player's hand on a thread of its own, which acts while the dialog's
// thread is busy in a drag of ours: once a press of ours (marked) has held
// the primary button for a while and the page holds the mouse capture, as
// a browser does while a card is dragged, it presses at a point with no
// mark, as the player's mouse does, and releases after `hold_ms`.
class HandDuringADrag {
 public:
  HandDuringADrag(HWND page, POINT at, DWORD hold_ms) : page_(page), at_(at), hold_ms_(hold_ms) {
    thread_ = std::thread([this] { Run(); });
  }
  ~HandDuringADrag() {
    stop_ = true;
    thread_.join();
  }
  HandDuringADrag(const HandDuringADrag&) = delete;
  HandDuringADrag& operator=(const HandDuringADrag&) = delete;

  // The hand has pressed, and when (tick count).
  bool pressed() const { return pressed_; }
  DWORD pressed_at() const { return pressed_at_; }
  // The hand has let go again.
  bool released() const { return released_; }

 private:
  // Longer than any click of ours holds, shorter than a drag does.
  static constexpr DWORD kDragHeld = 60;
  static constexpr DWORD kWaitLimit = 60000;

  bool PageHoldsTheCapture() const {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(page_, nullptr), &info) &&
           info.hwndCapture == page_;
  }
  void Run() {
    const DWORD start = GetTickCount();
    DWORD down_since = 0;
    bool down = false;
    while (!stop_ && GetTickCount() - start < kWaitLimit) {
      const bool now_down = (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
      if (now_down && !down) down_since = GetTickCount();
      down = now_down;
      if (down && GetTickCount() - down_since >= kDragHeld && PageHoldsTheCapture()) {
        pressed_at_ = GetTickCount();
        SendMouseAt(at_, MOUSEEVENTF_LEFTDOWN);
        pressed_ = true;
        while (!stop_ && GetTickCount() - pressed_at_ < hold_ms_) Sleep(1);
        SendMouseAt(at_, MOUSEEVENTF_LEFTUP);
        released_ = true;
        return;
      }
      Sleep(1);
    }
  }

  HWND page_;
  POINT at_;
  DWORD hold_ms_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> pressed_{false};
  std::atomic<bool> released_{false};
  std::atomic<DWORD> pressed_at_{0};
};

class MainDialogPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModelValues();
    screen_testing::ResetScreenState();
    ResetPlayLoopState();
    ComrixDisplay::ClearHintPoints(LastHintPoints);
    SendMouseAt(POINT{1200, 1000});
    browser_ = std::make_unique<PracticeBrowser>(std::vector<std::string>{
        "--seed", "45", "--size", "848x600", "--zoom", "100", "--pos", "300,0"});
    ASSERT_TRUE(browser_->ok()) << "the practice browser window did not come up";
    WriteTestSettings(TestSettings());
    ASSERT_TRUE(dialog_.Create());
    ASSERT_TRUE(PumpUntil([&] { return dialog_.slot_text(kStatusSlot) == "Monitoring game..."; },
                          10000))
        << "status: " << dialog_.slot_text(kStatusSlot);
  }
  void TearDown() override {
    MouseButtonAt(POINT{1200, 1000}, false);
    if (dialog_.hwnd() != nullptr) {
      if (AutoPlayOn) dialog_.ToggleAutoPlay();
      SendMessageA(dialog_.hwnd(), WM_CLOSE, 0, 0);
      DestroyWindow(dialog_.hwnd());
    }
    browser_.reset();
    ResetPlayLoopState();
  }

  // A real click on one of the dialog's buttons: the pointer onto it, the
  // press and the release, each taken before the next is sent; done once
  // the button has handled the release.
  void Click(int id) {
    const POINT centre = CentreOnScreen(dialog_.GetDlgItem(id));
    ASSERT_TRUE(MoveMouseAndWait(PumpMessages, centre)) << "the move onto button " << id << " never came";
    ASSERT_TRUE(SendMouseAndWait(PumpMessages, centre, MOUSEEVENTF_LEFTDOWN, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}))
        << "the press on button " << id << " never came";
    ASSERT_TRUE(SendMouseAndWait(PumpMessages, centre, MOUSEEVENTF_LEFTUP, {WM_LBUTTONUP}))
        << "the release on button " << id << " never came";
  }
  // AutoPlay started and running, then the player's press held at a point
  // off the dialog.
  void StartAndHoldAt(POINT held) {
    Click(IDC_AUTOPLAY_BUTTON);
    ASSERT_TRUE(AutoPlayOn);
    ASSERT_TRUE(NextTick(kAutoPlayTimer)) << "AutoPlay runs";
    SendMouseAt(held);
    MouseButtonAt(held, true);
  }
  // The player's press on STOP, taken by this thread; its point.
  POINT PressOnStop() {
    const POINT stop = CentreOnScreen(dialog_.GetDlgItem(IDC_AUTOPLAY_BUTTON));
    EXPECT_TRUE(MoveMouseAndWait(PumpMessages, stop)) << "the move onto STOP never came";
    EXPECT_TRUE(SendMouseAndWait(PumpMessages, stop, MOUSEEVENTF_LEFTDOWN,
                                 {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}))
        << "the press on STOP never came";
    return stop;
  }
  // Waits, pumping, until the dialog has handled one more tick of the timer.
  ::testing::AssertionResult NextTick(unsigned timer) {
    const int seen = dialog_.ticks(timer);
    if (PumpUntil([&] { return dialog_.ticks(timer) > seen; }, kTickLimitMs)) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no tick of timer " << timer << " within " << kTickLimitMs << " ms";
  }
  // Waits, pumping, until the board has taken more than n moves.
  bool WaitForTaken(size_t n, DWORD limit_ms) {
    return PumpUntil([&] { return TakenLines(browser_->LogLines()) > n; }, limit_ms);
  }
  // Play Hint on the undealt deck deals the cards.
  void Deal() {
    Click(IDC_PLAY_HINT_BUTTON);
    ASSERT_TRUE(WaitForTaken(0, 5000));
    ASSERT_TRUE(browser_->ReadTruth().dealt);
    ASSERT_TRUE(PumpUntil([] { return !AutoPlayOn; }, 3000));
    ASSERT_TRUE(NextTick(kMonitorTimer)) << "a monitor tick reads the dealt board";
  }
  ::testing::AssertionResult ShowsFace(int id, int face) {
    const RECT r = ChildRect(dialog_.GetDlgItem(id));
    const Picture expected = LoadBitmapResource(face);
    if (PumpUntil([&] { return Part(ClientPixels(dialog_.hwnd()), r.left, r.top, 93, 32) == expected; },
                  2000)) {
      return ::testing::AssertionSuccess();
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    const Picture shown = Part(ClientPixels(dialog_.hwnd()), r.left, r.top, 93, 32);
    int other = 0;
    for (int f = 138; f <= 165 && other == 0; ++f) other = shown == LoadBitmapResource(f) ? f : 0;
    return ::testing::AssertionFailure() << "button " << id << " shows face " << other << ", not " << face
                                         << " (cursor at " << cursor.x << "," << cursor.y << ")";
  }

  std::unique_ptr<PracticeBrowser> browser_;
  TestMainDialog dialog_;
};

TEST_F(MainDialogPlayTest, ShowHintPutsTheMarkersOnTheEnginesMove) {
  Deal();
  HWND display = dialog_.GetDlgItem(IDC_STATUS_DISPLAY);
  // The next paint draws the markers, maybe before the click is done; with
  // AlwaysHint off that same paint drops them, and the next one paints over
  // them. So the display is looked at after each of its paints from the
  // click on, until one shows them.
  int red = 0;
  AfterEachPaint look(display, [&] {
    if (LastHintPoints[0].x < 0 || red > 10) return;
    const Picture shown = ClientPixels(display);
    int seen = 0;
    for (int y = LastHintPoints[0].y - 12; y <= LastHintPoints[0].y + 12; ++y) {
      for (int x = LastHintPoints[0].x - 12; x <= LastHintPoints[0].x + 12; ++x) {
        if (shown.contains(x, y) && shown.GetPixel(x, y) == kMarkerRed) ++seen;
      }
    }
    red = std::max(red, seen);
  });
  Click(IDC_SHOW_HINT_BUTTON);
  PumpUntil([&] { return red > 10; }, 4000);
  ASSERT_GE(LastHintPoints[0].x, 0) << "no hint was shown";
  EXPECT_GT(red, 10) << "the display shows a marker at the hint point";

  // The engine's move starts at a card the board shows, or at the stock.
  const POINT from = MoveFrom.load();
  const Truth t = browser_->ReadTruth();
  bool on_board = false;
  auto lies_at_move = [&](POINT page) {
    const POINT w = t.ToWindow(page);
    return std::abs(w.x - from.x) <= 3 && std::abs(w.y - from.y) <= 3;
  };
  for (const auto& c : t.waste) on_board = on_board || lies_at_move(c.at);
  for (const auto& column : t.columns) {
    for (const auto& c : column) on_board = on_board || lies_at_move(c.at);
  }
  for (const auto& e : t.elements) {
    on_board = on_board || (e.first == 13 && lies_at_move(e.second.centre));
  }
  EXPECT_TRUE(on_board) << "the move from " << from.x << "," << from.y << " is no card of the board";
}

TEST_F(MainDialogPlayTest, PlayHintPlaysOneMoveAndStops) {
  // On the undealt deck the one move is the deal; on the dealt board a card
  // move or a turn of the stock.
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    const size_t before = TakenLines(browser_->LogLines());
    Click(IDC_PLAY_HINT_BUTTON);
    ASSERT_TRUE(WaitForTaken(before, 8000)) << "Play Hint played nothing";
    EXPECT_TRUE(PumpUntil([] { return !AutoPlayOn; }, 3000)) << "Play Hint goes on";
    PumpFor(2000);
    EXPECT_EQ(TakenLines(browser_->LogLines()), before + 1);
    EXPECT_FALSE(PlayOneMove);
    EXPECT_TRUE(ShowsFace(IDC_AUTOPLAY_BUTTON, IDB_AUTOPLAY_NORMAL));
    PumpFor(600);
  }
}

TEST_F(MainDialogPlayTest, TheAutoPlayButtonStartsAndStopsAutoPlay) {
  const POINT centre = CentreOnScreen(dialog_.GetDlgItem(IDC_AUTOPLAY_BUTTON));
  Click(IDC_AUTOPLAY_BUTTON);
  ASSERT_TRUE(AutoPlayOn);
  POINT cursor;
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.y, centre.y - 25) << "the cursor is lifted off the button";
  EXPECT_TRUE(ShowsFace(IDC_AUTOPLAY_BUTTON, IDB_STOP_NORMAL));
  EXPECT_FALSE(IsWindowEnabled(dialog_.GetDlgItem(IDC_SHOW_HINT_BUTTON)));
  EXPECT_FALSE(IsWindowEnabled(dialog_.GetDlgItem(IDC_PLAY_HINT_BUTTON)));
  EXPECT_TRUE(WaitForTaken(3, 15000)) << "AutoPlay deals and plays";
  EXPECT_EQ(dialog_.slot_text(kStatusSlot).empty(), false);

  Click(IDC_AUTOPLAY_BUTTON);
  EXPECT_FALSE(AutoPlayOn);
  EXPECT_TRUE(ShowsFace(IDC_AUTOPLAY_BUTTON, IDB_AUTOPLAY_HOVER)) << "STOP becomes AUTOPLAY again";
  PumpFor(1500);  // a move under way ends
  const size_t stopped = browser_->LogLines().size();
  PumpFor(2000);
  EXPECT_EQ(browser_->LogLines().size(), stopped) << "nothing is played once AutoPlay is off";
  EXPECT_TRUE(IsWindowEnabled(dialog_.GetDlgItem(IDC_PLAY_HINT_BUTTON)));
}

// A watched hold is looked at by a timer of its own at its third second,
// wherever the AutoPlay ticks fall: it is that timer's tick that stops
// AutoPlay.
TEST_F(MainDialogPlayTest, AHoldIsStoppedByItsOwnTimerAtItsThirdSecond) {
  const POINT held{150, 900};
  StartAndHoldAt(held);
  const bool looked = PumpUntil([&] { return dialog_.ticks(kMouseHoldTimer) > 0; },
                                kMouseHoldTime + kTickLimitMs);
  MouseButtonAt(held, false);
  SendMouseAt(POINT{1200, 1000});
  ASSERT_TRUE(looked) << "the hold's timer never fired";
  EXPECT_FALSE(AutoPlayOn) << "the hold stops AutoPlay";
  EXPECT_EQ(dialog_.stops(kMouseHoldTimer), 1) << "stopped by the hold's own timer";
}

// Once AutoPlay was stopped at a press, no press that began before it can
// start it again: a press of ours that the player's hand carried onto the
// button (it carries our mark) never reaches it, and one stamped before the
// stop press, on its way behind it, is taken without a click. A press made
// after the stop still starts AutoPlay.
TEST_F(MainDialogPlayTest, AStopAtAPressStaysAStop) {
  Click(IDC_AUTOPLAY_BUTTON);
  ASSERT_TRUE(AutoPlayOn);
  const POINT stop = PressOnStop();
  ASSERT_FALSE(AutoPlayOn) << "the press stops it";
  ASSERT_TRUE(SendMouseAndWait(PumpMessages, stop, MOUSEEVENTF_LEFTUP, {WM_LBUTTONUP}));
  const DWORD stopped_at = dialog_.StopPressMessageTime();

  // Ours, at the button's centre.
  const unsigned strays = OwnInputFilter::Stray();
  for (DWORD button : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
    INPUT ours = MouseRecordAt(stop, button);
    ours.mi.dwExtraInfo = kOwnInputMark;
    SendInput(1, &ours, sizeof ours);
  }
  EXPECT_TRUE(PumpUntil([&] { return OwnInputFilter::Stray() > strays; }, kInputArrivalLimitMs))
      << "our press never came to be dropped";
  // Input comes in order: once a move sent after them has been handled, so
  // have our press and release.
  ASSERT_TRUE(MoveMouseAndWait(PumpMessages,
                               CentreOnScreen(dialog_.GetDlgItem(IDC_STATUS_DISPLAY))))
      << "the move after our records never came";
  EXPECT_FALSE(AutoPlayOn) << "our press worked the button";

  // The player's, stamped before the stop press; off the centre, so that
  // the click below is no double click with it.
  const POINT aside{stop.x + 10, stop.y};
  for (DWORD button : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
    InputArrival taken({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP}, aside);
    INPUT early = MouseRecordAt(aside, button);
    early.mi.time = stopped_at - 60;
    SendInput(1, &early, sizeof early);
    EXPECT_TRUE(PumpUntilWith(PumpMessages, [&] { return taken.Arrived(); }, kInputArrivalLimitMs))
        << "the early record never came";
  }
  EXPECT_FALSE(AutoPlayOn) << "a press from before the stop started AutoPlay";

  Click(IDC_AUTOPLAY_BUTTON);
  EXPECT_TRUE(AutoPlayOn) << "a click after the stop starts it";
}

TEST_F(MainDialogPlayTest, HoldingTheMouseButtonStopsAutoPlay) {
  const POINT held{150, 900};
  StartAndHoldAt(held);
  EXPECT_TRUE(PumpUntil([] { return MouseHeld; }, kTickLimitMs))
      << "the hold's clock never started";
  EXPECT_TRUE(AutoPlayOn);
  dialog_.tick_offset += 3100;  // three seconds on
  EXPECT_TRUE(NextTick(kAutoPlayTimer)) << "the hold rule looks again";
  EXPECT_FALSE(AutoPlayOn) << "the hold stops AutoPlay";
  MouseButtonAt(held, false);
  SendMouseAt(POINT{1200, 1000});
}

// A press on STOP stops AutoPlay at once, so the click is not lost when its
// release never reaches the button (a move's own release takes it
// elsewhere, as the one below does). Held over the button, the hold rule
// has nothing left to stop.
TEST_F(MainDialogPlayTest, APressOnStopStopsAutoPlayWhereverItsReleaseGoes) {
  Click(IDC_AUTOPLAY_BUTTON);
  ASSERT_TRUE(AutoPlayOn);
  PressOnStop();
  EXPECT_FALSE(AutoPlayOn) << "the press alone stops it";
  MouseButtonAt(POINT{1200, 1000}, false);
  EXPECT_TRUE(ShowsFace(IDC_AUTOPLAY_BUTTON, IDB_AUTOPLAY_NORMAL));
  EXPECT_FALSE(AutoPlayOn) << "the release starts nothing";
  Click(IDC_AUTOPLAY_BUTTON);
  EXPECT_TRUE(AutoPlayOn) << "a click still starts it";
}

}  // namespace

// While a card of ours is dragged the page holds the mouse capture, so a
// click of the player's on STOP goes to the page and the button never sees
// it. The watch of the player's mouse sees the unmarked press and stops
// AutoPlay at it; its release starts nothing again.
TEST_F(MainDialogPlayTest, AClickOnStopDuringADragOfOursStopsAutoPlay) {
  const POINT stop = CentreOnScreen(dialog_.GetDlgItem(IDC_AUTOPLAY_BUTTON));
  HandDuringADrag hand(browser_->page(), stop, 40);
  Click(IDC_AUTOPLAY_BUTTON);
  ASSERT_TRUE(AutoPlayOn);
  ASSERT_TRUE(PumpUntil([&] { return hand.released() || !AutoPlayOn; }, 60000))
      << "no drag of ours came for the hand to click STOP during";
  ASSERT_TRUE(hand.pressed()) << "AutoPlay stopped before the hand pressed";
  EXPECT_TRUE(PumpUntil([] { return !AutoPlayOn; }, kTickLimitMs)) << "the press on STOP stopped nothing";
  EXPECT_EQ(dialog_.StopPressSerial(), ThePlayerMouse().LastPress(0).serial)
      << "the press that stopped it is the hand's";
  // The board logs the drag under way once a release ends it.
  ASSERT_TRUE(PumpUntil([&] { return !browser_->FreshTruth().dragging; }, kTickLimitMs))
      << "the drag under way never ended";
  const size_t stopped = browser_->LogLines().size();
  PumpFor(1500);  // a span in which nothing more may come
  EXPECT_EQ(browser_->LogLines().size(), stopped) << "nothing is played once AutoPlay is off";
}

// A hold of the player's that begins while our button is down, during a
// drag: our release does not end it, and the hold rule times it from the
// player's own press.
TEST_F(MainDialogPlayTest, AHoldThatBeginsDuringADragOfOursStopsAutoPlay) {
  const POINT held{150, 900};
  HandDuringADrag hand(browser_->page(), held, 60000);
  Click(IDC_AUTOPLAY_BUTTON);
  ASSERT_TRUE(AutoPlayOn);
  ASSERT_TRUE(PumpUntil([&] { return hand.pressed(); }, 60000)) << "no drag of ours came to hold during";
  EXPECT_TRUE(PumpUntil([] { return MouseHeld; }, kTickLimitMs))
      << "no AutoPlay tick saw the player's hold";
  EXPECT_TRUE(AutoPlayOn);
  // The hook's time of the press and the hand's lie a tick step apart at most.
  const int from_press = static_cast<int>(MouseHoldStart - dialog_.tick_offset - hand.pressed_at());
  EXPECT_LE(std::abs(from_press), 100) << "the hold is timed from the player's press";
  dialog_.tick_offset += 3000;
  EXPECT_TRUE(NextTick(kAutoPlayTimer)) << "the hold rule looks again";
  EXPECT_FALSE(AutoPlayOn) << "the hold stops AutoPlay";
}
