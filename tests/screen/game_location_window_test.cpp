// The window side of the location step on real windows under Wine: the
// zoom reset's keys, when and to whom they go, the Chrome resize to a
// render area of 848 x 600, a moved or resized window, and windows that
// vanish, shrink to nothing or hide.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "res/resource.h"
#include "screen/game_location.h"
#include "screen/game_screen.h"
#include "screen/game_window_finder.h"
#include "screen/image/resource_bitmap.h"
#include "screen/play_settings.h"
#include "tests/screen/screen_testing.h"
#include "tests/screen/test_windows.h"

namespace {

using test_windows::TestWindow;
using test_windows::WindowSpec;

DWORD now = 0;
DWORD SeamClock() { return now; }

int Width(RECT r) { return r.right - r.left; }
int Height(RECT r) { return r.bottom - r.top; }

class LocationWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_testing::ResetScreenState();
    ScreenTickCount = SeamClock;
    now = 1000;
  }
  void TearDown() override { screen_testing::ResetScreenState(); }

  // The keys that reached the window after one location step.
  std::vector<TestWindow::Key> KeysAfterFindGame(TestWindow& w) {
    w.keys.clear();
    screen.FindGame();
    test_windows::PumpUntil([&] { return w.keys.size() >= 4; }, 150);
    return w.keys;
  }

  GameScreen screen;
};

WindowSpec Browser(const std::string& class_name) {
  WindowSpec s;
  s.class_name = class_name;
  s.title = "Game - Browser";
  s.width = 800;
  s.height = 650;
  return s;
}

bool IsZoomReset(const std::vector<TestWindow::Key>& keys) {
  const TestWindow::Key expected[] = {
      {WM_KEYDOWN, VK_CONTROL}, {WM_KEYDOWN, '0'}, {WM_KEYUP, '0'}, {WM_KEYUP, VK_CONTROL}};
  if (keys.size() != 4) return false;
  for (int i = 0; i < 4; ++i) {
    if (keys[i].message != expected[i].message || keys[i].key != expected[i].key) return false;
  }
  return true;
}

TEST_F(LocationWindowTest, ZoomResetSentOnceToABrowserInFrontAfter3000Ms) {
  struct Case {
    const char* class_name;
    bool browser;
  } cases[] = {
      {"Chrome_WidgetWin_1", true}, {"IEFrame", true}, {"MozillaWindowClass", true},
      {"TwPlainWindow", false},     {"TwCHROME_WIDGETWIN_1", false},  // case counts
      {"TwChrome_WidgetWin_1Host", true},  // anywhere in the class
  };
  for (const Case& c : cases) {
    screen_testing::ResetScreenState();
    ScreenTickCount = SeamClock;
    now = 1000;
    TestWindow w(Browser(c.class_name));
    w.ToFront();
    EXPECT_TRUE(KeysAfterFindGame(w).empty()) << c.class_name;
    EXPECT_TRUE(ZoomResetPending) << c.class_name << ": a new window waits";
    EXPECT_EQ(ZoomResetTick, 1000u);
    now = 3999;
    EXPECT_TRUE(KeysAfterFindGame(w).empty()) << c.class_name;
    EXPECT_TRUE(ZoomResetPending);
    now = 4000;
    std::vector<TestWindow::Key> keys = KeysAfterFindGame(w);
    EXPECT_EQ(IsZoomReset(keys), c.browser) << c.class_name << ": " << keys.size() << " keys";
    if (!c.browser) {
      EXPECT_TRUE(keys.empty()) << c.class_name;
    }
    EXPECT_FALSE(ZoomResetPending) << c.class_name << ": done, or skipped for good";
    now = 9000;
    EXPECT_TRUE(KeysAfterFindGame(w).empty()) << c.class_name << ": once only";
  }
}

TEST_F(LocationWindowTest, ZoomResetWaitsWhileBehindOrWhileAutoPlayRuns) {
  TestWindow game(Browser("Chrome_WidgetWin_1"));
  WindowSpec small = Browser("TwPlainWindow");
  small.width = 200;
  small.height = 200;
  TestWindow front(small);  // too small to be the game window
  front.ToFront();
  screen.FindGame();
  ASSERT_EQ(screen.GameWindow, game.get());
  now = 60000;
  EXPECT_TRUE(KeysAfterFindGame(game).empty()) << "behind another window";
  EXPECT_TRUE(ZoomResetPending);

  game.ToFront();
  AutoPlayOn = true;
  EXPECT_TRUE(KeysAfterFindGame(game).empty()) << "while AutoPlay runs";
  EXPECT_TRUE(ZoomResetPending);
  AutoPlayOn = false;
  EXPECT_TRUE(IsZoomReset(KeysAfterFindGame(game)));
}

TEST_F(LocationWindowTest, ZoomResetWaitReadsTheTickCountWrappingAround) {
  now = 0xFFFFF000u;
  TestWindow game(Browser("Chrome_WidgetWin_1"));
  game.ToFront();
  screen.FindGame();
  now = 0xFFFFF000u + 2999u;  // wrapped past zero
  EXPECT_TRUE(KeysAfterFindGame(game).empty());
  now = 0xFFFFF000u + 3000u;
  EXPECT_TRUE(IsZoomReset(KeysAfterFindGame(game)));
}

// The home marker is taken as seen before each call, as the call before
// would leave it on the game page.
TEST_F(LocationWindowTest, ChromeRenderAreaBroughtTo848By600) {
  struct Case {
    const char* what;
    int width, height;  // the render area at start
    int first_width;    // after the first resize
  } cases[] = {
      {"too wide", 900, 600, 843},
      {"too narrow", 800, 600, 848},
      {"too high", 848, 620, 843},
  };
  for (const Case& c : cases) {
    screen_testing::ResetScreenState();
    ScreenTickCount = SeamClock;
    WindowSpec spec = Browser("Chrome_WidgetWin_1");
    spec.chrome = true;
    spec.render_width = c.width;
    spec.render_height = c.height;
    TestWindow w(spec);
    ASSERT_EQ(Width(w.RenderRect()), c.width);
    screen.FindGame();  // a new window: nothing is known of it yet
    EXPECT_EQ(ChromeWindow, nullptr);
    std::vector<int> widths;
    for (int call = 0; call < 3; ++call) {
      HomeMarkerSeen = true;
      screen.FindGame();
      test_windows::Pump(20);
      EXPECT_EQ(Height(w.RenderRect()), 600) << c.what << " call " << call;
      widths.push_back(Width(w.RenderRect()));
    }
    EXPECT_EQ(ChromeWindow, w.get()) << c.what;
    EXPECT_EQ(widths[0], c.first_width) << c.what;
    EXPECT_EQ(widths[1], 848) << c.what;
    EXPECT_EQ(widths[2], 848) << c.what;
  }
}

TEST_F(LocationWindowTest, NoResizeWithoutHomeMarkerOrRenderChildOrChromeOrWhileAutoPlayRuns) {
  struct Case {
    const char* what;
    std::string class_name;
    std::string render_class;
    bool home;
    bool autoplay;
  } cases[] = {
      {"no home marker", "Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", false, false},
      {"AutoPlay", "Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", true, true},
      {"not Chrome", "MozillaWindowClass", "Chrome_RenderWidgetHostHWND", true, false},
      {"no render child", "Chrome_WidgetWin_1", "TwPageChild", true, false},
  };
  for (const Case& c : cases) {
    screen_testing::ResetScreenState();
    WindowSpec spec = Browser(c.class_name);
    spec.chrome = true;
    spec.render_class = c.render_class;
    spec.render_width = 900;
    spec.render_height = 620;
    TestWindow w(spec);
    const RECT before = w.Rect();
    screen.FindGame();
    HomeMarkerSeen = c.home;
    AutoPlayOn = c.autoplay;
    screen.FindGame();
    AutoPlayOn = false;
    test_windows::Pump(20);
    EXPECT_EQ(Width(w.Rect()), Width(before)) << c.what;
    EXPECT_EQ(Height(w.Rect()), Height(before)) << c.what;
    EXPECT_EQ(ChromeWindow, nullptr) << c.what;
  }
  // A render class found regardless of case.
  screen_testing::ResetScreenState();
  WindowSpec spec = Browser("Chrome_WidgetWin_1");
  spec.chrome = true;
  spec.render_class = "chrome_renderwidgethosthwnd";
  spec.render_width = 848;
  spec.render_height = 600;
  TestWindow w(spec);
  screen.FindGame();
  HomeMarkerSeen = true;
  screen.FindGame();
  EXPECT_EQ(ChromeWindow, w.get());
}

// A marker painted in a real window is found by the call whose region holds
// it whole: the four quarters, then the two strips (the window is 700 x 600:
// halves at 350 and 300, strips 320-380 and 270-330); the card board's
// marker only in the lower left quarter.
TEST_F(LocationWindowTest, MarkerFoundInTheRegionThatHoldsIt) {
  struct Case {
    int id;
    POINT centre;
    int calls;  // 0: not within six calls
  } cases[] = {
      {IDB_DIALOG_CORNER, {100, 100}, 1},    {IDB_DIALOG_CORNER, {600, 100}, 2},
      {IDB_DIALOG_CORNER, {100, 500}, 3},    {IDB_DIALOG_CORNER, {600, 500}, 4},
      {IDB_DIALOG_CORNER, {350, 100}, 5},    {IDB_DIALOG_CORNER, {100, 300}, 6},
      {IDB_BOARD_FRAME_GREY, {100, 500}, 3}, {IDB_BOARD_FRAME_GREY, {600, 100}, 0},
  };
  WindowSpec spec = Browser("TwPlainWindow");
  spec.width = 700;
  spec.height = 600;
  TestWindow w(spec);
  for (const Case& c : cases) {
    screen_testing::ResetScreenState();
    w.ClearPictures();
    w.Show(LoadBitmapResource(c.id), c.centre);
    int found_at = 0;
    for (int call = 1; call <= 6 && found_at == 0; ++call) {
      if (screen.FindGame()) found_at = call;
    }
    EXPECT_EQ(found_at, c.calls) << c.id << " at " << c.centre.x << "," << c.centre.y;
    if (found_at != 0) {
      EXPECT_EQ(screen.GameOrigin.x, c.centre.x);
      EXPECT_EQ(screen.GameOrigin.y, c.centre.y);
    }
  }
}

// A marker painted in the lower right quarter of a window: found by the
// fourth call, kept while the window moves, lost when its size changes.
TEST_F(LocationWindowTest, MovedWindowStaysLocatedResizedOneLosesIt) {
  WindowSpec spec = Browser("TwPlainWindow");
  spec.width = 700;
  spec.height = 600;
  TestWindow w(spec);
  w.Show(LoadBitmapResource(IDB_DIALOG_CORNER), POINT{500, 450});
  int calls = 0;
  while (calls < 6 && !screen.FindGame()) ++calls;
  ASSERT_EQ(calls, 3) << "found by the fourth call";
  EXPECT_EQ(ScreenState, 1);
  EXPECT_EQ(screen.GameOrigin.x, 500);
  EXPECT_EQ(screen.GameOrigin.y, 450);

  // Also when the window reaches past an edge of the screen, so long as
  // the marker is shown.
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  for (POINT to : {POINT{77, 63}, POINT{5, 300}, POINT{-300, 63}, POINT{77, -300},
                   POINT{sw - 600, 63}, POINT{77, sh - 500}}) {
    SetWindowPos(w.get(), nullptr, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    test_windows::Pump(30);
    EXPECT_TRUE(screen.FindGame()) << to.x << "," << to.y;
    EXPECT_TRUE(GameLocated);
    EXPECT_EQ(SearchRegion, 7);
    EXPECT_EQ(screen.GameOrigin.x, 500);
  }
  for (SIZE grow : {SIZE{1, 0}, SIZE{0, 1}}) {
    RECT r = w.Rect();
    SetWindowPos(w.get(), nullptr, 0, 0, Width(r) + grow.cx, Height(r) + grow.cy,
                 SWP_NOMOVE | SWP_NOZORDER);
    test_windows::Pump(30);
    EXPECT_FALSE(screen.FindGame()) << grow.cx << "," << grow.cy;
    EXPECT_FALSE(GameLocated);
    EXPECT_EQ(SearchRegion, 1);
    for (int call = 0; call < 6 && !screen.FindGame(); ++call) {
    }
    ASSERT_TRUE(screen.FindGame()) << "located in the square again";
  }
}

TEST_F(LocationWindowTest, VanishedEmptyOrHiddenWindowFindsNothing) {
  WindowSpec spec = Browser("TwPlainWindow");
  auto w = std::make_unique<TestWindow>(spec);
  w->Show(LoadBitmapResource(IDB_DIALOG_CORNER), POINT{100, 100});
  ASSERT_TRUE(screen.FindGame());
  RememberedGameWindow = w->get();

  // Shrunk to nothing: the remembered window is still taken, and nothing
  // is found in it.
  SetWindowPos(w->get(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER);
  test_windows::Pump(20);
  EXPECT_FALSE(screen.FindGame());
  EXPECT_EQ(screen.ReadScreen(), std::string(19, '.'));

  // Minimised: no game window at all.
  SetWindowPos(w->get(), nullptr, 0, 0, 800, 650, SWP_NOMOVE | SWP_NOZORDER);
  ShowWindow(w->get(), SW_MINIMIZE);
  test_windows::Pump(20);
  EXPECT_FALSE(screen.FindGame());
  EXPECT_EQ(screen.GameWindow, nullptr);

  // Gone between two calls.
  ShowWindow(w->get(), SW_RESTORE);
  test_windows::Pump(20);
  RememberedGameWindow = nullptr;
  int calls = 0;
  while (calls < 6 && !screen.FindGame()) ++calls;
  ASSERT_LT(calls, 6);
  HWND gone = w->get();
  w.reset();
  EXPECT_FALSE(IsWindow(gone));
  EXPECT_FALSE(screen.FindGame());
  EXPECT_EQ(screen.ReadScreen(), std::string(19, '.'));
  EXPECT_FALSE(screen.IsValid());
  EXPECT_FALSE(screen.IsActive());

  // Off the screen: the capture has nothing to show.
  WindowSpec away = spec;
  away.left = -5000;
  away.top = -5000;
  TestWindow off(away);
  off.Show(LoadBitmapResource(IDB_DIALOG_CORNER), POINT{100, 100});
  for (int call = 0; call < 6; ++call) EXPECT_FALSE(screen.FindGame()) << call;
}

}  // namespace
