// The location step on pictures that stand for the window capture: the
// region each call searches, the markers and where they count, the square
// around a located marker, the Chrome pages without a marker, and the
// arithmetic of the Chrome resize.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "model/shared_values.h"
#include "practice/layout.h"
#include "practice/scenarios.h"
#include "practice/truth.h"
#include "res/resource.h"
#include "screen/game_location.h"
#include "screen/game_screen.h"
#include "screen/game_window_finder.h"
#include "screen/image/capture.h"
#include "screen/image/color_match.h"
#include "screen/input/input_device.h"
#include "tests/practice/practice_testing.h"
#include "tests/screen/input/recording_device.h"
#include "tests/screen/screen_testing.h"

namespace {

using screen_testing::FakeWindow;
using screen_testing::Paste;
using screen_testing::Same;
using screen_testing::Str;
using screen_testing::ToWindow;


// A window picture of w x h (plus the capture's extra column and row) in a
// colour no template holds.
Picture Blank(int w, int h) {
  Picture p(w + 1, h + 1);
  p.Fill(RGB(90, 20, 140));
  return p;
}

class LocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_testing::ResetScreenState();
    RememberedGameWindow = FakeWindow();
  }
  void TearDown() override { screen_testing::ResetScreenState(); }

  // The number of calls (1 to max) until the game is located, 0 when it is
  // not.
  int CallsToLocate(int max = 6) {
    for (int call = 1; call <= max; ++call) {
      if (screen.FindGame()) return call;
    }
    return 0;
  }

  GameScreen screen;
};

TEST(SearchRegions, QuartersThenStripsWithHalvesTruncated) {
  const int w = 901, h = 701;
  const RECT expected[] = {
      {0, 0, 450, 350},     {450, 0, 901, 350},   {0, 350, 450, 701},
      {450, 350, 901, 701}, {420, 0, 480, 701},   {0, 320, 901, 380},
  };
  for (int region = 1; region <= 6; ++region) {
    EXPECT_TRUE(Same(SearchRegionRect(region, w, h), expected[region - 1]))
        << "region " << region << ": " << Str(SearchRegionRect(region, w, h));
  }
  EXPECT_TRUE(Same(LocatedRegion(POINT{100, 200}), RECT{75, 175, 125, 225}));
}

TEST(ChromeResize, RenderAreaBroughtTo848By600InTwoSteps) {
  // A window of 916 x 720 at (100, 50) around its render child; sizes are
  // right minus left and bottom minus top, as GetWindowRect gives them.
  struct Case {
    int render_w, render_h;
    bool resize;
    int width, height;  // the new outer size
  } cases[] = {
      {900, 600, true, 916 - 900 + 848 - 5, 720},        // too wide: 5 px short of the fit
      {843, 600, true, 916 - 843 + 848, 720},            // too narrow: the exact fit
      {848, 600, false, 0, 0},                           // right: nothing
      {900, 620, true, 916 - 900 + 848 - 5, 720 - 20},   // wrong height: both
      {848, 599, true, 916 - 848 + 848 - 5, 721},        // a pixel short in height
      {700, 650, true, 916 - 700 + 848 - 5, 670},
  };
  for (const Case& c : cases) {
    RECT window{100, 50, 100 + 916, 50 + 720};
    RECT render{108, 130, 108 + c.render_w, 130 + c.render_h};
    WindowSize size{-1, -1};
    bool resize = ChromeResizeTarget(window, render, &size);
    EXPECT_EQ(resize, c.resize) << c.render_w << " x " << c.render_h;
    if (resize && c.resize) {
      EXPECT_EQ(size.width, c.width) << c.render_w << " x " << c.render_h;
      EXPECT_EQ(size.height, c.height) << c.render_w << " x " << c.render_h;
    }
  }
  // The two steps from 900 x 600: 843, then 848, then nothing.
  RECT window{0, 0, 916, 700};
  int render_w = 900;
  int widths[3] = {};
  for (int step = 0; step < 3; ++step) {
    WindowSize size{};
    RECT render{8, 92, 8 + render_w, 692};
    if (!ChromeResizeTarget(window, render, &size)) break;
    render_w += size.width - (window.right - window.left);
    window.right = window.left + size.width;
    widths[step] = render_w;
  }
  EXPECT_EQ(widths[0], 843);
  EXPECT_EQ(widths[1], 848);
  EXPECT_EQ(widths[2], 0);
}

TEST_F(LocationTest, ElementRectanglesLieWhereThePracticeBoardPutsItsElements) {
  screen.GameOrigin = POINT{300, 700};
  screen.SetElementRects();
  for (int e = 0; e < 19; ++e) {
    practice::Box b = practice::kElementRects[e];
    RECT expected = (e == 11 || e == 17 || e == 18)
                        ? RECT{0, 10, 0, 10}
                        : RECT{300 + b.left, 700 + b.top, 300 + b.right, 700 + b.bottom};
    EXPECT_TRUE(Same(screen.ElementRects[e], expected))
        << "element " << e << ": " << Str(screen.ElementRects[e]);
  }
  EXPECT_TRUE(Same(Column0Point.load(), POINT{330, 477}));
  EXPECT_TRUE(Same(GameOriginCopy.load(), POINT{300, 700}));
}

// The game's rectangle is what the located screen shows around its origin,
// where the practice board draws it, and no more of the window than that.
TEST_F(LocationTest, TheGameRectangleIsWhatTheLocatedScreenShows) {
  WindowCapture = Blank(864, 700);
  screen.GameWindow = FakeWindow();
  const practice::Box b1 = practice::kElementRects[1], b3 = practice::kElementRects[3];
  const practice::Box site_buttons{std::min(b1.left, b3.left), std::min(b1.top, b3.top),
                                   std::max(b1.right, b3.right), std::max(b1.bottom, b3.bottom)};
  struct Case {
    int state;
    POINT origin;
    practice::Box shown;
  } cases[] = {
      {kScreenBoard, {44, 669}, practice::kBoardFrame},
      {kScreenDialog, {44, 669}, practice::kDialogFrame},
      {kScreenScorePanel, {234, 249}, practice::kScorePanel},
      {kScreenResults, {164, 229}, practice::kResultsPanel},
      {kScreenHome, {825, 150}, site_buttons},
      {kScreenSitePage, {825, 150}, site_buttons},
  };
  for (const Case& c : cases) {
    ScreenState = c.state;
    screen.GameOrigin = c.origin;
    const practice::Box& s = c.shown;
    const RECT expected{c.origin.x + s.left, c.origin.y + s.top, c.origin.x + s.right,
                        c.origin.y + s.bottom};
    EXPECT_TRUE(Same(screen.GameRect(), expected))
        << "screen " << c.state << ": " << Str(screen.GameRect());
  }
  ScreenState = kScreenBoard;
  screen.GameOrigin = POINT{5, 695};
  EXPECT_TRUE(Same(screen.GameRect(), RECT{0, 181, 740, 699}))
      << "within the window: " << Str(screen.GameRect());
}

// Tarrowin's window on the browser's page beside the located game is in
// nobody's way; over the game it is.
TEST_F(LocationTest, TheWindowsAreJudgedOverTheGameNotOverThePage) {
  RecordingDevice device;
  ScopedInputDevice use(device);
  HWND window = device.AddWindow(200, 100, 864, 700);
  WindowCapture = Blank(864, 700);
  screen.GameWindow = window;
  ScreenState = kScreenBoard;
  screen.GameOrigin = POINT{44, 669};  // the page at (4, 99), the board's corner at (40, 570) on it
  HWND own = device.AddWindow(1000, 300, 40, 40);
  device.MakeOwn(own);
  device.PutOnTop(own);
  EXPECT_EQ(screen.WaitSeenInWindows(), PlayWait::kNone) << "on the page right of the board";
  device.MoveWindowTo(own, 950, 300);
  EXPECT_EQ(screen.WaitSeenInWindows(), PlayWait::kOwnWindow) << "over the board's right edge";
}

TEST_F(LocationTest, ValidOnlyWithAWindowAndBothOriginCoordinates) {
  struct Case {
    bool window;
    POINT origin;
    bool valid;
  } cases[] = {
      {true, {40, 570}, true}, {true, {0, 570}, false}, {true, {40, 0}, false},
      {true, {0, 0}, false},   {false, {40, 570}, false},
  };
  for (const Case& c : cases) {
    screen.GameWindow = c.window ? FakeWindow() : nullptr;
    screen.GameOrigin = c.origin;
    EXPECT_EQ(screen.IsValid(), c.valid) << Str(c.origin) << " window " << c.window;
    EXPECT_EQ(screen.HasWindow(), c.window);
  }
}

// Each marker is found by the first call whose region holds it whole; the
// card board's markers and the dark dialog corner only in the lower left
// quarter. The window is 900 x 700: quarters split at 450 and 350, strips
// 420-480 and 320-380.
TEST_F(LocationTest, EachMarkerFoundByTheCallOfTheRegionThatHoldsIt) {
  struct Case {
    int id;
    POINT centre;
    int calls;  // 0: never found
    int screen_state;
  } cases[] = {
      {IDB_DIALOG_CORNER, {100, 100}, 1, 1},
      {IDB_DIALOG_CORNER, {700, 100}, 2, 1},
      {IDB_DIALOG_CORNER_DARKER, {100, 600}, 3, 1},
      {IDB_DIALOG_CORNER_DARKER, {700, 600}, 4, 1},
      {IDB_SCORE_PANEL_CORNER, {450, 100}, 5, 2},     // across the vertical middle
      {IDB_RESULTS_PANEL_CORNER, {100, 350}, 6, 3},   // across the horizontal middle
      {IDB_RESULTS_PANEL_CORNER, {450, 350}, 5, 3},   // the very middle
      {IDB_BOARD_FRAME_GREY, {100, 600}, 3, 4},
      {IDB_BOARD_FRAME_BLUE, {200, 500}, 3, 4},
      {IDB_DIALOG_CORNER_DARK, {60, 680}, 3, 1},
      {IDB_BOARD_FRAME_GREY, {100, 100}, 0, 0},       // upper left: never searched there
      {IDB_BOARD_FRAME_GREY, {700, 600}, 0, 0},
      {IDB_BOARD_FRAME_BLUE, {450, 600}, 0, 0},       // on the strip, not in the quarter
      {IDB_DIALOG_CORNER_DARK, {700, 100}, 0, 0},
  };
  for (const Case& c : cases) {
    screen_testing::ResetScreenState();
    RememberedGameWindow = FakeWindow();
    WindowCapture = Blank(900, 700);
    Paste(WindowCapture, practice_testing::LoadTemplate(c.id), c.centre);
    const std::string what = std::to_string(c.id) + " at " + Str(c.centre);
    EXPECT_EQ(CallsToLocate(), c.calls) << what;
    if (c.calls == 0) {
      EXPECT_FALSE(GameLocated) << what;
      EXPECT_TRUE(Same(screen.GameOrigin, POINT{0, 0})) << what;
      continue;
    }
    EXPECT_TRUE(GameLocated) << what;
    EXPECT_EQ(ScreenState, c.screen_state) << what;
    EXPECT_TRUE(Same(screen.GameOrigin, c.centre)) << what << ": " << Str(screen.GameOrigin);
    EXPECT_TRUE(Same(MarkerPoint, c.centre)) << what;
  }
}

TEST_F(LocationTest, BoardMarkerFoundWithUpToFivePercentOfItsPixelsOff) {
  const Picture marker = practice_testing::LoadTemplate(IDB_BOARD_FRAME_GREY);
  ASSERT_EQ(marker.width() * marker.height(), 361);
  for (int off : {18, 19}) {
    screen_testing::ResetScreenState();
    RememberedGameWindow = FakeWindow();
    WindowCapture = Blank(900, 700);
    Picture spoilt = marker;
    for (int i = 0; i < off; ++i) {
      int x = i % 19, y = i / 19;
      COLORREF c = spoilt.GetPixel(x, y);
      spoilt.SetPixel(x, y, RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)));
    }
    Paste(WindowCapture, spoilt, POINT{120, 560});
    EXPECT_EQ(CallsToLocate(), off <= 18 ? 3 : 0) << off << " pixels off";
  }
}

// Each marker with its pixels changed just inside and just outside its
// colour tolerance and its percentage, in the lower left quarter where
// every marker is sought.
TEST_F(LocationTest, EachMarkerFoundWithinItsToleranceAndPercentageOnly) {
  struct Case {
    int id;
    int tolerance;
    int percent;  // 0: exact
    int screen_state;
  } cases[] = {
      {IDB_DIALOG_CORNER, 25, 0, 1},        {IDB_DIALOG_CORNER_DARKER, 25, 0, 1},
      {IDB_DIALOG_CORNER_DARK, 15, 20, 1},  {IDB_SCORE_PANEL_CORNER, 25, 0, 2},
      {IDB_RESULTS_PANEL_CORNER, 25, 0, 3}, {IDB_BOARD_FRAME_GREY, 25, 5, 4},
      {IDB_BOARD_FRAME_BLUE, 25, 5, 4},
  };
  const POINT centre{120, 560};
  for (const Case& c : cases) {
    const Picture marker = practice_testing::LoadTemplate(c.id);
    for (const screen_testing::SpoiltTemplate& s :
         screen_testing::AtTheEdgesOf(marker, c.tolerance, c.percent)) {
      screen_testing::ResetScreenState();
      RememberedGameWindow = FakeWindow();
      WindowCapture = Blank(900, 700);
      Paste(WindowCapture, s.picture, centre);
      const std::string what = std::to_string(c.id) + ", " + s.what;
      EXPECT_EQ(CallsToLocate(), s.found ? 3 : 0) << what;
      EXPECT_EQ(ColorTolerance, 0) << what;
      if (!s.found) continue;
      EXPECT_EQ(ScreenState, c.screen_state) << what;
      EXPECT_TRUE(Same(screen.GameOrigin, centre)) << what << ": " << Str(screen.GameOrigin);
    }
  }
}

// The home marker is sought on every call, in the window's right 60 columns
// from row 70 to row 375, at tolerance 45 allowing 15 % of its pixels off.
TEST_F(LocationTest, HomeMarkerFoundWithinItsToleranceAndPercentageOnly) {
  const Picture home = practice_testing::LoadTemplate(IDB_HOME_MARKER);
  const POINT centre{870, 200};
  for (const screen_testing::SpoiltTemplate& s : screen_testing::AtTheEdgesOf(home, 45, 15)) {
    screen_testing::ResetScreenState();
    RememberedGameWindow = FakeWindow();
    WindowCapture = Blank(900, 700);
    Paste(WindowCapture, s.picture, centre);
    EXPECT_FALSE(screen.FindGame()) << s.what << ": no screen marker";
    EXPECT_EQ(HomeMarkerSeen, s.found) << s.what;
    EXPECT_EQ(ColorTolerance, 0) << s.what;
    if (s.found) {
      EXPECT_TRUE(Same(HomeMarkerPoint, centre)) << s.what << ": " << Str(HomeMarkerPoint);
    }
  }
}

TEST_F(LocationTest, HomeMarkerSoughtOnlyInTheRightStripOfTheWindow) {
  const Picture home = practice_testing::LoadTemplate(IDB_HOME_MARKER);
  ASSERT_EQ(home.width(), 23);
  ASSERT_EQ(home.height(), 23);
  // A 900 x 700 window: the strip is (840, 70)-(900, 375); the 23 x 23
  // marker lies in it with its centre from (851, 81) to (889, 364). Column
  // 900 is the capture's last: a marker one further right is cut there.
  struct Case {
    POINT centre;
    bool inside;
  } cases[] = {
      {{851, 200}, true},  {{850, 200}, false},  // left edge
      {{889, 200}, true},  {{890, 200}, false},  // right: the capture's last column
      {{870, 81}, true},   {{870, 80}, false},   // top
      {{870, 364}, true},  {{870, 365}, false},  // bottom
  };
  for (int width : {900, 1000}) {
    for (const Case& c : cases) {
      screen_testing::ResetScreenState();
      RememberedGameWindow = FakeWindow();
      WindowCapture = Blank(width, 700);
      const POINT centre{c.centre.x + width - 900, c.centre.y};
      Paste(WindowCapture, home, centre);
      screen.FindGame();
      const std::string what = std::to_string(width) + " wide, at " + Str(centre);
      // Outside, a neighbouring place may still pass at 15 %; the marker
      // is never taken where it lies.
      EXPECT_EQ(HomeMarkerSeen && Same(HomeMarkerPoint, centre), c.inside)
          << what << ": " << HomeMarkerSeen << " " << Str(HomeMarkerPoint);
    }
  }
}

// Several markers in one region: the first of the order that is found
// decides, even where a later one lies earlier in the picture.
TEST_F(LocationTest, FirstMarkerOfTheOrderFoundEndsTheSearch) {
  const int order[] = {IDB_DIALOG_CORNER,        IDB_DIALOG_CORNER_DARKER, IDB_DIALOG_CORNER_DARK,
                       IDB_SCORE_PANEL_CORNER,   IDB_RESULTS_PANEL_CORNER, IDB_BOARD_FRAME_GREY,
                       IDB_BOARD_FRAME_BLUE};
  const int screens[] = {1, 1, 1, 2, 3, 4, 4};
  const POINT earlier{100, 400};  // upper in region 3
  const POINT later{300, 600};
  for (int i = 0; i + 1 < 7; ++i) {
    screen_testing::ResetScreenState();
    RememberedGameWindow = FakeWindow();
    WindowCapture = Blank(900, 700);
    Paste(WindowCapture, practice_testing::LoadTemplate(order[i + 1]), earlier);
    Paste(WindowCapture, practice_testing::LoadTemplate(order[i]), later);
    const std::string what = std::to_string(order[i]) + " before " + std::to_string(order[i + 1]);
    EXPECT_EQ(CallsToLocate(), 3) << what;
    EXPECT_EQ(ScreenState, screens[i]) << what;
    EXPECT_TRUE(Same(screen.GameOrigin, later)) << what << ": " << Str(screen.GameOrigin);
    EXPECT_TRUE(Same(MarkerPoint, later)) << what;
  }
}

TEST_F(LocationTest, LocatedGameIsSoughtOnlyInTheSquareAroundItsMarker) {
  const Picture corner = practice_testing::LoadTemplate(IDB_DIALOG_CORNER);
  WindowCapture = Blank(900, 700);
  Paste(WindowCapture, corner, POINT{100, 100});
  ASSERT_EQ(CallsToLocate(), 1);

  // The 19 x 19 corner moved 16 px each way still lies whole in the 51 x 51
  // square around its last centre.
  WindowCapture = Blank(900, 700);
  Paste(WindowCapture, corner, POINT{116, 84});
  EXPECT_TRUE(screen.FindGame());
  EXPECT_EQ(SearchRegion, 7);
  EXPECT_TRUE(Same(screen.GameOrigin, POINT{116, 84}));

  // 17 px further it does not: a marker elsewhere is not seen while
  // located, and losing the location starts the cycle again at region 1,
  // which holds it.
  WindowCapture = Blank(900, 700);
  Paste(WindowCapture, corner, POINT{133, 84});
  EXPECT_FALSE(screen.FindGame());
  EXPECT_FALSE(GameLocated);
  EXPECT_TRUE(Same(screen.GameOrigin, POINT{0, 0}));
  EXPECT_EQ(ScreenState, 1) << "a call that locates nothing keeps the screen";
  EXPECT_TRUE(screen.FindGame());
  EXPECT_EQ(SearchRegion, 1);
  EXPECT_TRUE(Same(screen.GameOrigin, POINT{133, 84}));
}

TEST_F(LocationTest, SizeChangeOfOnePixelLosesTheLocation) {
  const Picture corner = practice_testing::LoadTemplate(IDB_DIALOG_CORNER);
  for (POINT grow : {POINT{1, 0}, POINT{0, 1}}) {
    screen_testing::ResetScreenState();
    RememberedGameWindow = FakeWindow();
    WindowCapture = Blank(900, 700);
    Paste(WindowCapture, corner, POINT{700, 600});
    ASSERT_EQ(CallsToLocate(), 4);
    ASSERT_TRUE(screen.FindGame());
    ASSERT_EQ(SearchRegion, 7);
    WindowCapture = Blank(900 + grow.x, 700 + grow.y);
    Paste(WindowCapture, corner, POINT{700, 600});
    // Unlocated again: region 1 does not hold the corner.
    EXPECT_FALSE(screen.FindGame()) << Str(grow);
    EXPECT_EQ(SearchRegion, 1) << Str(grow);
    EXPECT_EQ(CallsToLocate(), 3) << Str(grow);
  }
}

// One scenario of each marker, at the default origin and at
// the edges of the range the game may lie in. (The screen read's tests
// locate every screen in every look at the default origin.)
TEST_F(LocationTest, EveryPracticeScreenLocatedWithinSixCallsWhereverTheGameLies) {
  struct Placement {
    int ox, oy;
  } placements[] = {
      {practice::kDefaultOriginX, practice::kDefaultOriginY},
      {practice::kMinOriginX, practice::kMinOriginY},
      {practice::kMaxOriginX, practice::kMaxOriginY},
      {practice::kMinOriginX, practice::kMaxOriginY},
  };
  for (const Placement& at : placements) {
    practice::PracticeOptions options;
    options.origin_x = at.ox;
    options.origin_y = at.oy;
    std::set<int> markers;
    for (const practice::Scenario& s : practice::ScreenScenarios(options)) {
      if (s.board.screen() == practice::Screen::kSitePage) continue;
      practice::BoardTruth truth = practice::TruthOf(s.board);
      if (!markers.insert(truth.marker_id).second) continue;
      screen_testing::ResetScreenState();
      RememberedGameWindow = FakeWindow();
      WindowCapture = screen_testing::RenderInWindow(s.board);
      const std::string what = s.name + " origin " + Str(POINT{at.ox, at.oy});
      EXPECT_NE(CallsToLocate(), 0) << what;
      EXPECT_EQ(ScreenState, truth.screen_state) << what;
      EXPECT_TRUE(Same(screen.GameOrigin, ToWindow(truth.origin)))
          << what << ": " << Str(screen.GameOrigin) << " truth " << Str(ToWindow(truth.origin));
      EXPECT_TRUE(HomeMarkerSeen) << what;
      EXPECT_TRUE(Same(HomeMarkerPoint, ToWindow(s.board.home_marker()))) << what;
    }
    EXPECT_EQ(markers.size(), 7u) << "every marker of the table";
  }
}

TEST_F(LocationTest, ChromePageWithoutAMarkerIsScreen8Or9AtTheHomeMarker) {
  practice::PracticeBoard board;  // undealt card board, home marker showing
  practice::PracticeOptions site_options;
  site_options.first_deal = 3;    // the site page comes before every third deal
  practice::PracticeBoard site(site_options);
  ASSERT_EQ(site.screen(), practice::Screen::kSitePage);
  const POINT home = ToWindow(board.home_marker());

  // Not a Chrome window: the site page is not the game.
  WindowCapture = screen_testing::RenderInWindow(site);
  EXPECT_EQ(CallsToLocate(), 0);

  // Chrome: the home marker alone gives screen 8 at once, the site page
  // (no home marker) screen 9 at the point where it was last seen.
  ChromeWindow = FakeWindow(2);
  Picture home_only = screen_testing::InChromeWindow(Picture(848, 600));
  Paste(home_only, practice_testing::LoadTemplate(IDB_HOME_MARKER), home);
  WindowCapture = home_only;
  EXPECT_TRUE(screen.FindGame());
  EXPECT_EQ(ScreenState, 8);
  EXPECT_EQ(ColorTolerance, 0) << "set back after the last marker's search";
  EXPECT_TRUE(HomeMarkerSeen);
  EXPECT_TRUE(Same(screen.GameOrigin, home)) << Str(screen.GameOrigin);
  EXPECT_TRUE(Same(GameOriginCopy.load(), home));

  WindowCapture = screen_testing::RenderInWindow(site);
  for (int call = 0; call < 7; ++call) {
    EXPECT_TRUE(screen.FindGame()) << "call " << call;
    EXPECT_EQ(ScreenState, 9);
    EXPECT_FALSE(HomeMarkerSeen);
    EXPECT_TRUE(Same(screen.GameOrigin, home)) << Str(screen.GameOrigin);
  }
  // The regions still cycle on those pages, so the game is found when it
  // comes back.
  WindowCapture = screen_testing::RenderInWindow(board);
  EXPECT_NE(CallsToLocate(), 0);
  EXPECT_EQ(ScreenState, 4);
}

TEST_F(LocationTest, ChromePageNeverSeenWithItsHomeMarkerIsScreen9AtNoOrigin) {
  WindowCapture = Blank(864, 685);
  EXPECT_FALSE(screen.FindGame()) << "a new window is not known to be Chrome";
  ChromeWindow = FakeWindow(2);
  EXPECT_TRUE(screen.FindGame());
  EXPECT_EQ(ScreenState, 9);
  EXPECT_TRUE(GameLocated);
  EXPECT_FALSE(screen.IsValid()) << "located, but the origin is (0,0)";
}

TEST_F(LocationTest, HeldPrimaryButtonKeepsEverythingAsItWas) {
  static bool held = false;
  PrimaryButtonDown = [] { return held; };
  WindowCapture = Blank(900, 700);
  Paste(WindowCapture, practice_testing::LoadTemplate(IDB_DIALOG_CORNER), POINT{100, 100});

  held = true;
  EXPECT_FALSE(screen.FindGame()) << "not located before: false";
  EXPECT_EQ(SearchRegion, 0);
  held = false;
  ASSERT_TRUE(screen.FindGame());

  WindowCapture = Blank(900, 700);  // the marker gone
  held = true;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(screen.FindGame());
  EXPECT_EQ(SearchRegion, 1);
  EXPECT_TRUE(Same(screen.GameOrigin, POINT{100, 100}));
  held = false;
  EXPECT_FALSE(screen.FindGame());
}

TEST_F(LocationTest, NoWindowOrNoPictureFindsNothing) {
  WindowCapture = Blank(900, 700);
  ASSERT_FALSE(screen.FindGame());
  ChromeWindow = FakeWindow(2);
  ASSERT_TRUE(screen.FindGame()) << "a Chrome page without a marker";

  // No picture: the capture failed or the window has no size. Nothing is
  // located on it, not even a page of the site.
  WindowCapture = Picture();
  EXPECT_FALSE(screen.FindGame());
  EXPECT_FALSE(GameLocated);
  EXPECT_TRUE(Same(screen.GameOrigin, POINT{0, 0}));
  EXPECT_EQ(ScreenState, 9) << "kept from the last call that located";

  // The window gone: the Chrome window is forgotten too.
  RememberedGameWindow = nullptr;
  WindowCapture = Blank(900, 700);
  EXPECT_FALSE(screen.FindGame());
  EXPECT_EQ(ChromeWindow, nullptr);
  EXPECT_FALSE(HomeMarkerSeen);
  EXPECT_FALSE(screen.HasWindow());
}

}  // namespace
