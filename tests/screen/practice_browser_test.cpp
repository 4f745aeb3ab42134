// The location step and the screen read against the practice browser
// window under Wine, in its own process: the flow from deal to deal in
// every look, each screen found by its marker and read as its truth says;
// a moved and a resized window; the Chrome resize of its render area; the
// start zoom that hides the game until the zoom reset. The clock of the
// zoom reset is the tests' own.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/screen_elements.h"
#include "model/shared_values.h"
#include "screen/game_location.h"
#include "screen/game_screen.h"
#include "screen/game_window_finder.h"
#include "screen/image/capture.h"
#include "screen/play_settings.h"
#include "screen/screen_reading.h"
#include "tests/screen/screen_testing.h"
#include "tests/screen/test_windows.h"
#include "tests/wine/practice_browser_process.h"

namespace {

using practice_process::PracticeBrowser;
using practice_process::Truth;

DWORD now = 0;
DWORD SeamClock() { return now; }

std::string Str(POINT p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }
bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }
POINT Centre(RECT r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
int Width(RECT r) { return r.right - r.left; }
int Height(RECT r) { return r.bottom - r.top; }

class PracticeBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_testing::ResetScreenState();
    ScreenTickCount = SeamClock;
    now = 0;
  }
  void TearDown() override { screen_testing::ResetScreenState(); }

  // Reads until the game is located on the truth's screen with the truth's
  // flags, at most max_reads times; the number of reads, or 0. The truth
  // is read again at every read, should it have changed since. states
  // collects the screens the reads on the way reported.
  int ReadUntilShown(PracticeBrowser& b, Truth* t, int max_reads,
                     std::set<int>* states = nullptr) {
    for (int read = 1; read <= max_reads; ++read) {
      flags = screen.ReadScreen();
      // From the second read on the truth is asked for afresh: a rewrite
      // of the file can be refused while this side reads it.
      Truth now_shown = read == 1 ? b.ReadTruth() : b.FreshTruth();
      if (now_shown.frame > t->frame) *t = now_shown;
      if (states != nullptr && GameLocated) states->insert(ScreenState);
      if (GameLocated && ScreenState == t->screen && flags == t->flags) return read;
      test_windows::Pump(5);
    }
    return 0;
  }

  GameScreen screen;
  std::string flags;
};

// The element a player clicks to go on from the screen shown, and where.
POINT NextClick(const GameScreen& s, const std::string& f) {
  if (FlagSet(f, kElementDealDeck)) return DeckPoint.load();
  for (int e : {kElementGiveUp, kElementNextDeal, kElementCollect, kElementPlayAgain,
                kElementScoreNext, kElementContinue, kElementContinueGame}) {
    if (FlagSet(f, e)) return Centre(s.ElementRects[e]);
  }
  return POINT{-1, -1};
}

// Three deals played to their end screens and the site page before the
// fourth: the card board undealt and dealt, screen 1's CONTINUE and PLAY
// AGAIN after a lost even deal, screens 2 and 3 after a lost odd one, the
// site page. Each start fixes one look of every screen (every marker is
// met, both forms of screen 3's button and both kinds of site caption;
// the rendered frames' tests read every look) and another origin.
TEST_F(PracticeBrowserTest, FlowFromDealToDealReadInEveryLook) {
  struct Run {
    int board, dialog, results, site;
    POINT origin;
  } runs[] = {
      {0, 0, 0, 0, {40, 570}},
      {1, 1, 3, 2, {9, 550}},
      {0, 2, 4, 5, {60, 590}},
  };
  std::set<int> markers;
  std::set<int> between;  // screens reported while the next one was sought
  for (const Run& r : runs) {
    screen_testing::ResetScreenState();
    ScreenTickCount = SeamClock;
    const std::string look = " looks " + std::to_string(r.board) + std::to_string(r.dialog) +
                             std::to_string(r.results) + std::to_string(r.site);
    PracticeBrowser browser({"--size", "848x600", "--zoom", "100", "--board-look",
                             std::to_string(r.board), "--dialog-look", std::to_string(r.dialog),
                             "--results-look", std::to_string(r.results), "--site-look",
                             std::to_string(r.site), "--origin",
                             std::to_string(r.origin.x) + "," + std::to_string(r.origin.y)});
    ASSERT_TRUE(browser.ok()) << look << ": " << browser.error();
    Truth t = browser.FreshTruth();
    ASSERT_EQ(t.screen, 4) << look;
    // Found within six calls, wherever the game lies.
    ASSERT_NE(ReadUntilShown(browser, &t, 6), 0) << look << " first board";
    EXPECT_EQ(ChromeWindow, browser.window()) << look;
    EXPECT_TRUE(Same(screen.GameOrigin, t.ToWindow(t.origin))) << look;

    int previous = 4;
    for (int step = 0; step < 20; ++step) {
      const std::string what = look + " step " + std::to_string(step) + " deal " +
                               std::to_string(t.deal) + " screen " + std::to_string(t.screen);
      // A new screen is sought in the square around the last marker, then
      // (the game page shows its home marker) region by region.
      std::set<int> states;
      const int reads = ReadUntilShown(browser, &t, 7, &states);
      ASSERT_NE(reads, 0) << what << ": flags " << flags << " truth " << t.flags << " state "
                          << ScreenState;
      // The page may still show the screen before for a read or two.
      states.erase(t.screen);
      states.erase(previous);
      between.insert(states.begin(), states.end());
      EXPECT_TRUE(states.empty() || (states.size() == 1 && *states.begin() == 8)) << what;
      previous = t.screen;
      EXPECT_TRUE(Same(screen.GameOrigin, t.ToWindow(t.origin)))
          << what << ": " << Str(screen.GameOrigin) << " truth " << Str(t.ToWindow(t.origin));
      markers.insert(t.marker);
      if (t.screen == 4 && t.deal == 3) break;  // past the site page
      POINT click = NextClick(screen, flags);
      ASSERT_GE(click.x, 0) << what << ": nothing to click in " << flags;
      t = browser.ClickAt(click);
    }
    EXPECT_EQ(t.deal, 3) << look;
    EXPECT_TRUE(screen.IsValid()) << look;
  }
  EXPECT_EQ(markers, (std::set<int>{157, 201, 204, 224, 230, 231, 988, 994}));
  EXPECT_EQ(between, std::set<int>{8}) << "the game page without its game is screen 8";
}

// With a window class that is no browser's: no resize and no Chrome page,
// so a lost location is lost.
TEST_F(PracticeBrowserTest, MovedWindowStaysLocatedResizedOneLosesItGoneFindsNothing) {
  auto browser = std::make_unique<PracticeBrowser>(std::vector<std::string>{
      "--size", "848x600", "--zoom", "100", "--class", "TwPracticePage"});
  ASSERT_TRUE(browser->ok()) << browser->error();
  Truth t = browser->FreshTruth();
  ASSERT_NE(ReadUntilShown(*browser, &t, 6), 0);
  const POINT origin = screen.GameOrigin;
  EXPECT_EQ(ChromeWindow, nullptr);

  for (POINT to : {POINT{120, 90}, POINT{3, 200}}) {
    SetWindowPos(browser->window(), nullptr, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    test_windows::Pump(80);
    EXPECT_TRUE(screen.FindGame()) << Str(to);
    EXPECT_TRUE(GameLocated) << Str(to);
    EXPECT_EQ(SearchRegion, 7) << Str(to);
    EXPECT_TRUE(Same(screen.GameOrigin, origin)) << Str(to);
  }
  for (SIZE grow : {SIZE{1, 0}, SIZE{0, -1}}) {
    RECT r;
    GetWindowRect(browser->window(), &r);
    SetWindowPos(browser->window(), nullptr, 0, 0, Width(r) + grow.cx, Height(r) + grow.cy,
                 SWP_NOMOVE | SWP_NOZORDER);
    test_windows::Pump(80);
    EXPECT_FALSE(screen.FindGame()) << grow.cx << "," << grow.cy;
    EXPECT_FALSE(GameLocated);
    EXPECT_EQ(SearchRegion, 1);
    t = browser->FreshTruth();
    ASSERT_NE(ReadUntilShown(*browser, &t, 6), 0) << "found again in its region";
    ASSERT_TRUE(screen.FindGame()) << "and again in the square";
  }

  // IsActive needs the game in front.
  SetForegroundWindow(browser->window());
  test_windows::Pump(50);
  EXPECT_TRUE(screen.IsActive());

  // Gone between two reads.
  browser.reset();
  test_windows::Pump(100);
  EXPECT_EQ(screen.ReadScreen(), std::string(19, '.'));
  EXPECT_FALSE(GameLocated);
  EXPECT_FALSE(screen.IsValid());
  EXPECT_FALSE(screen.IsActive());
}

TEST_F(PracticeBrowserTest, RenderAreaTooHighCorrectedTo843By600ThenTo848) {
  PracticeBrowser browser({"--size", "848x620", "--zoom", "100"});
  ASSERT_TRUE(browser.ok()) << browser.error();
  std::vector<std::pair<int, int>> sizes;
  for (int call = 0; call < 4; ++call) {
    screen.FindGame();
    test_windows::Pump(80);
    RECT page;
    GetWindowRect(browser.page(), &page);
    sizes.push_back({Width(page), Height(page)});
  }
  // The first call meets the window and sees its home marker; the next two
  // resize it; at 848 x 600 nothing more happens.
  EXPECT_EQ(sizes[0], std::make_pair(848, 620));
  EXPECT_EQ(sizes[1], std::make_pair(843, 600));
  EXPECT_EQ(sizes[2], std::make_pair(848, 600));
  EXPECT_EQ(sizes[3], std::make_pair(848, 600));
  EXPECT_EQ(ChromeWindow, browser.window());
  Truth t = browser.FreshTruth();
  EXPECT_EQ(t.render_width, 848);
  EXPECT_EQ(t.render_height, 600);
  EXPECT_NE(ReadUntilShown(browser, &t, 7), 0);
}

// The practice window starts zoomed: nothing is found until the zoom reset,
// sent once the window has been in front for 3000 ms of the seam clock and
// AutoPlay is off.
TEST_F(PracticeBrowserTest, ZoomedPageNotFoundUntilTheZoomReset) {
  PracticeBrowser browser({});
  ASSERT_TRUE(browser.ok()) << browser.error();
  ASSERT_EQ(browser.FreshTruth().zoom, 125);
  for (int call = 0; call < 6; ++call) {
    now = 500 * call;
    EXPECT_FALSE(screen.FindGame()) << "zoomed, call " << call;
  }
  EXPECT_TRUE(ZoomResetPending);
  EXPECT_EQ(ZoomResetTick, 0u);

  // Not while another window is in front, nor while AutoPlay runs.
  test_windows::WindowSpec small;
  small.width = 200;
  small.height = 200;
  auto other = std::make_unique<test_windows::TestWindow>(small);
  other->ToFront();
  now = 3000;
  screen.FindGame();
  SetForegroundWindow(browser.window());
  test_windows::Pump(50);
  AutoPlayOn = true;
  screen.FindGame();
  AutoPlayOn = false;
  test_windows::Pump(200);
  EXPECT_EQ(browser.FreshTruth().zoom, 125);
  EXPECT_TRUE(ZoomResetPending);

  const int before = browser.ReadTruth().frame;
  screen.FindGame();
  EXPECT_FALSE(ZoomResetPending);
  Truth t = browser.WaitForTruth(before);
  EXPECT_EQ(t.zoom, 100) << "Ctrl+0 reached the page";
  test_windows::Pump(60);
  t = browser.FreshTruth();
  EXPECT_NE(ReadUntilShown(browser, &t, 6), 0) << "found once the zoom is 100 %";
  EXPECT_EQ(ScreenState, 4);
  EXPECT_TRUE(Same(screen.GameOrigin, t.ToWindow(t.origin)));
}

// Not a test of speed: the time one real read takes, capture included, on
// the card board, written to the test's output.
TEST_F(PracticeBrowserTest, TimeOfOneRealScreenRead) {
  PracticeBrowser browser({"--size", "848x600", "--zoom", "100"});
  ASSERT_TRUE(browser.ok()) << browser.error();
  Truth t = browser.FreshTruth();
  ASSERT_NE(ReadUntilShown(browser, &t, 6), 0);
  t = browser.ClickAt(DeckPoint.load());  // dealt
  ASSERT_NE(ReadUntilShown(browser, &t, 7), 0);
  constexpr int kReads = 10;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kReads; ++i) flags = screen.ReadScreen();
  auto end = std::chrono::steady_clock::now();
  EXPECT_EQ(flags, t.flags);
  const double ms = std::chrono::duration<double, std::milli>(end - start).count() / kReads;
  std::cout << "one screen read of the card board with its capture: " << ms << " ms\n";
  start = std::chrono::steady_clock::now();
  for (int i = 0; i < kReads; ++i) CaptureWindow(browser.window(), WindowCapture);
  end = std::chrono::steady_clock::now();
  std::cout << "capture alone: "
            << std::chrono::duration<double, std::milli>(end - start).count() / kReads << " ms\n";
  start = std::chrono::steady_clock::now();
  for (int i = 0; i < kReads; ++i) screen.FindGame();
  end = std::chrono::steady_clock::now();
  std::cout << "location with capture: "
            << std::chrono::duration<double, std::milli>(end - start).count() / kReads << " ms\n";
  RecordProperty("read_ms", std::to_string(ms));
}

}  // namespace
