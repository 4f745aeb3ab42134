// The screen read on rendered practice frames: the flags of every screen
// and look, the click points and moved rectangles, the element-13 and
// won-deal counters, screen 3's two buttons, the held button, and the
// captures kept for display.
#include <gtest/gtest.h>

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
#include "screen/image/trans_bmp.h"
#include "screen/play_settings.h"
#include "screen/screen_reading.h"
#include "tests/practice/practice_testing.h"
#include "tests/screen/screen_testing.h"

namespace {

using practice::PracticeBoard;
using screen_testing::FakeWindow;
using screen_testing::Paste;
using screen_testing::Same;
using screen_testing::Str;
using screen_testing::ToWindow;

RECT Around(POINT p, int l, int t, int r, int b) {
  return RECT{p.x + l, p.y + t, p.x + r, p.y + b};
}

POINT ElementCentre(const practice::BoardTruth& truth, int e) {
  return ToWindow(truth.elements[e].centre);
}

PracticeBoard ThreeKingsBoard() {
  practice::Klondike k = practice::WonPosition();
  practice::Card king = k.foundations[3].back();
  k.foundations[3].pop_back();
  k.columns[0].face_up.push_back(king);
  PracticeBoard b;
  b.SetPosition(k);
  return b;
}

struct ResultsParts;

class ScreenReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_testing::ResetScreenState();
    RememberedGameWindow = FakeWindow();
  }
  void TearDown() override { screen_testing::ResetScreenState(); }

  // Shows the frame and reads until the game is located on its screen
  // (at most eight reads); the last read's flags.
  std::string ReadShown(const PracticeBoard& b) {
    WindowCapture = screen_testing::RenderInWindow(b);
    const int state = practice::TruthOf(b).screen_state;
    std::string flags;
    for (int read = 0; read < 8; ++read) {
      flags = screen.ReadScreen();
      if (GameLocated && ScreenState == state) return flags;
    }
    ADD_FAILURE() << "screen " << state << " not located";
    return flags;
  }

  // Reads a game page first, so the home marker's point is known, and
  // takes the window for Chrome, as the resize step does.
  void KnowHomeMarker() {
    static const Picture game_page = screen_testing::RenderInWindow(PracticeBoard());
    WindowCapture = game_page;
    for (int call = 0; call < 6 && !screen.FindGame(); ++call) {
    }
    ChromeWindow = FakeWindow(2);
  }

  // As if the last call had located the game at the truth's origin in this
  // window: the next call searches the square around it.
  void PrimeLocation(const practice::BoardTruth& truth) {
    LastGameWindow = RememberedGameWindow;
    PreviousGameWindowRect = RECT{0, 0, WindowCapture.width() - 1, WindowCapture.height() - 1};
    if (truth.screen_state == 9) return;  // no marker: found at the home marker
    GameLocated = true;
    ScreenState = truth.screen_state;
    MarkerPoint = ToWindow(truth.origin);
  }

  // Screen 3's button sought on the picture of these parts (below).
  char DetectResultsButton(const ResultsParts& parts);

  GameScreen screen;
};

TEST_F(ScreenReadTest, FlagsAndClickPointsOfEveryScreenAndLook) {
  for (const practice::Scenario& s : practice::ScreenScenarios(practice::PracticeOptions())) {
    screen_testing::ResetScreenState();
    RememberedGameWindow = FakeWindow();
    const practice::BoardTruth truth = practice::TruthOf(s.board);
    const bool site = s.board.screen() == practice::Screen::kSitePage;
    // Located where the truth says (the location's own tests find it).
    if (site) KnowHomeMarker();
    WindowCapture = screen_testing::RenderInWindow(s.board);
    PrimeLocation(truth);
    EXPECT_EQ(screen.ReadScreen(), practice::ExpectedFlags(truth)) << s.name;
    EXPECT_EQ(ScreenState, truth.screen_state) << s.name;
    // Once more: this read starts with its points and history set.
    ScreenHistory.assign(2, mainType());
    MoveFrom.store(POINT{5, 5});
    DeckPoint.store(POINT{0, 0});
    const std::string flags = screen.ReadScreen();
    EXPECT_EQ(flags, practice::ExpectedFlags(truth)) << s.name;
    EXPECT_EQ(LastReadFlags, flags) << s.name;
    EXPECT_EQ(ColorTolerance, 0) << s.name;
    EXPECT_TRUE(Same(screen.GameOrigin, ToWindow(truth.origin))) << s.name;

    if (s.board.screen() == practice::Screen::kBoard) {
      EXPECT_EQ(ScreenHistory.size(), 2u) << s.name << ": the board keeps its history";
      EXPECT_TRUE(Same(MoveFrom.load(), POINT{5, 5})) << s.name;
      // The last of 15, 16 and 12 found sets the stock's click point.
      POINT deck{0, 0};
      if (truth.elements[15].shows) {
        deck = ElementCentre(truth, 15);
        deck.y -= 15;
      }
      if (truth.elements[16].shows) deck = ElementCentre(truth, 16);
      if (truth.elements[12].shows) {
        deck = ElementCentre(truth, 12);
        deck.y -= 15;
      }
      EXPECT_TRUE(Same(DeckPoint.load(), deck)) << s.name << ": " << Str(DeckPoint.load());
      if (truth.elements[13].shows) {
        EXPECT_TRUE(Same(Element13Point.load(), ElementCentre(truth, 13))) << s.name;
      }
      EXPECT_FALSE(BoardThumbnail.empty()) << s.name;
      const POINT o = screen.GameOrigin;
      EXPECT_TRUE(Same(BoardThumbnailRect, RECT{o.x - 7, o.y - 505, o.x + 726, o.y - 32}));
      EXPECT_EQ(BoardThumbnail.GetSize().width, 734);
      EXPECT_EQ(BoardThumbnail.GetSize().height, 474);
      EXPECT_EQ(ScreenBoard.CardCount(), truth.board.CardCount()) << s.name;
    } else {
      EXPECT_TRUE(ScreenHistory.empty()) << s.name;
      EXPECT_TRUE(Same(MoveFrom.load(), POINT{-1, -1})) << s.name;
      EXPECT_TRUE(Same(MoveTo.load(), POINT{-1, -1})) << s.name;
    }

    // Rectangles moved onto what was found.
    const RECT* rects = screen.ElementRects;
    if (truth.elements[1].shows) {
      EXPECT_TRUE(Same(rects[1], Around(ElementCentre(truth, 1), -70, -15, 70, 15)))
          << s.name << ": " << Str(rects[1]);
    }
    if (truth.elements[3].shows) {
      const int id = truth.elements[3].template_id;
      const bool caption_end = id == IDB_CONTINUE_GAME_END || id == IDB_CONTINUE_GAME_END_2;
      RECT expected = caption_end ? Around(ElementCentre(truth, 3), -90, -15, 50, 15)
                                  : Around(ElementCentre(truth, 3), -70, -15, 70, 15);
      EXPECT_TRUE(Same(rects[3], expected)) << s.name << ": " << Str(rects[3]);
    }
    if (truth.elements[5].shows) {
      EXPECT_TRUE(Same(rects[5], Around(ElementCentre(truth, 5), -20, -13, 101, 12)))
          << s.name << ": " << Str(rects[5]);
    }
    if (s.board.screen() == practice::Screen::kDialog) {
      EXPECT_TRUE(Same(rects[9], rects[4])) << s.name;
    }
    if (s.board.screen() == practice::Screen::kResults) {
      const int id = truth.elements[9].template_id;
      const bool block = id == IDB_PLAY_AGAIN_BLOCK || id == IDB_PLAY_AGAIN_BLOCK_2;
      const POINT o = screen.GameOrigin;
      RECT expected = block ? RECT{o.x + 38, o.y + 230, o.x + 205, o.y + 268}
                            : Around(ElementCentre(truth, 9), 30, -12, 152, 15);
      EXPECT_TRUE(Same(rects[9], expected)) << s.name << ": " << Str(rects[9]);
    }

    // Each element found is kept as a picture of its rectangle.
    for (int e = 0; e < 19; ++e) {
      if (flags[e] != 'X') continue;
      const RECT& r = rects[e];
      EXPECT_EQ(ElementCaptures[e].GetSize().width, r.right - r.left + 1) << s.name << " " << e;
      EXPECT_EQ(ElementCaptures[e].GetSize().height, r.bottom - r.top + 1) << s.name << " " << e;
    }
  }
}

TEST_F(ScreenReadTest, DeckPointIs15PxAboveTheDealTabWhenTheDrawTabShowsToo) {
  PracticeBoard b;
  practice::ClickElement(b, 12);  // dealt: the stock's DRAW tab shows
  Picture frame = screen_testing::RenderInWindow(b);
  const POINT tab = ToWindow(practice::At(b.origin(), practice::kDealTabTemplate));
  Paste(frame, practice_testing::LoadTemplate(IDB_DEAL_TAB), tab);
  for (int read = 0; read < 6 && !GameLocated; ++read) {
    WindowCapture = frame;
    screen.ReadScreen();
  }
  ASSERT_TRUE(GameLocated);
  EXPECT_EQ(LastReadFlags[12], 'X');
  EXPECT_EQ(LastReadFlags[15], 'X');
  EXPECT_TRUE(Same(DeckPoint.load(), POINT{tab.x, tab.y - 15})) << Str(DeckPoint.load());
}

TEST_F(ScreenReadTest, StockBackCountedOncePerReappearance) {
  PracticeBoard with_stock;
  practice::ClickElement(with_stock, 12);
  PracticeBoard without_stock;
  without_stock.SetPosition(practice::EmptyStockPosition());
  ASSERT_TRUE(practice::TruthOf(with_stock).elements[13].shows);
  ASSERT_FALSE(practice::TruthOf(without_stock).elements[13].shows);

  struct Step {
    const PracticeBoard* board;
    int count;
  } steps[] = {
      {&with_stock, 1}, {&with_stock, 1},    {&with_stock, 1},
      {&without_stock, 1}, {&with_stock, 2}, {&with_stock, 2},
  };
  int n = 0;
  for (const Step& s : steps) {
    ReadShown(*s.board);
    EXPECT_EQ(Element13Count.load(), s.count) << "read " << n;
    EXPECT_EQ(Element13Absent, s.board == &without_stock) << "read " << n;
    ++n;
  }
}

TEST_F(ScreenReadTest, ThreeKingsOfTheLastBoardReadCountOneWonDealWhenArmed) {
  const PracticeBoard kings = ThreeKingsBoard();
  ASSERT_FALSE(practice::TruthOf(kings).elements[6].shows);

  ReadShown(kings);  // the kings are on ScreenBoard from here on
  EXPECT_EQ(GamesWon, 0) << "the won-deal detector runs before the board is read";
  EXPECT_EQ(screen.CountFoundationKings(), 3);
  screen.ReadScreen();
  EXPECT_EQ(GamesWon, 1);
  EXPECT_FALSE(WinCountArmed);
  EXPECT_EQ(LastReadFlags[6], '.');
  screen.ReadScreen();
  EXPECT_EQ(GamesWon, 1) << "at most one win until the statistics re-arm";

  // The won-deal sign counts the same way.
  PracticeBoard won;
  won.SetPosition(practice::WonPosition());
  WinCountArmed = true;
  EXPECT_EQ(ReadShown(won)[6], 'X');
  EXPECT_EQ(GamesWon, 2);
  screen.ReadScreen();
  EXPECT_EQ(GamesWon, 2);
}

TEST(CountFoundationKings, KingsWithAReadSuitOnly) {
  struct Case {
    const char* tops;  // rank and suit of each foundation's top, ".." empty
    int kings;
  } cases[] = {
      {"KSKHKDKC", 4}, {"KSKHKD..", 3}, {"KSK.KDQC", 2}, {"........", 0}, {"QSJHTD9C", 0},
  };
  for (const Case& c : cases) {
    ScreenBoard.Clear();
    for (int f = 0; f < 4; ++f) {
      if (c.tops[2 * f] == '.') continue;
      card k;
      k.rank = c.tops[2 * f];
      k.suit = c.tops[2 * f + 1];
      ScreenBoard.foundations[f].push_back(k);
    }
    EXPECT_EQ(GameScreen().CountFoundationKings(), c.kings) << c.tops;
  }
  ScreenBoard.Clear();
}

// Screen 3's orange button is taken only when the dark caption beside its
// edge and the orange body both show; otherwise the block lower down.
TEST_F(ScreenReadTest, ResultsButtonFallsBackToTheBlockWhenTheEdgeIsNotConfirmed) {
  practice::PracticeOptions options;
  options.looks.results = 0;
  PracticeBoard results;
  for (const practice::Scenario& s : practice::ScreenScenarios(options)) {
    if (s.name == "results look 0") results = s.board;
  }
  ASSERT_EQ(results.screen(), practice::Screen::kResults);
  const practice::BoardTruth truth = practice::TruthOf(results);
  const POINT edge = ToWindow(truth.elements[9].centre);
  const POINT o3 = ToWindow(truth.origin);
  const RECT fallback{o3.x + 38, o3.y + 230, o3.x + 205, o3.y + 268};
  const Picture frame = screen_testing::RenderInWindow(results);

  // Recolours every pixel near one of the colours in the rectangle around
  // the edge.
  auto spoil = [&](Picture p, std::initializer_list<COLORREF> colours, int tolerance, int l, int t,
                   int r, int b) {
    for (int y = edge.y + t; y <= edge.y + b; ++y) {
      for (int x = edge.x + l; x <= edge.x + r; ++x) {
        for (COLORREF c : colours) {
          if (ColorsMatch(p.GetPixel(x, y), c, tolerance)) p.SetPixel(x, y, RGB(250, 250, 250));
        }
      }
    }
    return p;
  };
  const Picture no_caption = spoil(frame, {0x212121, 0x000000}, 5, 35, -8, 140, 10);
  Picture no_body = spoil(frame, {0x0096FF}, 35, 20, 12, 30, 28);
  no_body = spoil(no_body, {0x0096FF}, 35, 20, -23, 30, -7);
  Picture no_caption_block = no_caption;
  Paste(no_caption_block, practice_testing::LoadTemplate(IDB_PLAY_AGAIN_BLOCK),
        ToWindow(practice::At(results.ScreenOrigin(practice::Screen::kResults),
                              practice::kBlockTemplate)));

  struct Case {
    const char* name;
    const Picture* picture;
    char flag;
    RECT rect;
  } cases[] = {
      {"orange button", &frame, 'X', Around(edge, 30, -12, 152, 15)},
      {"no dark caption", &no_caption, '.', fallback},
      {"no orange body", &no_body, '.', fallback},
      {"no dark caption, block below", &no_caption_block, 'X', fallback},
  };
  for (const Case& c : cases) {
    screen_testing::ResetScreenState();
    RememberedGameWindow = FakeWindow();
    WindowCapture = *c.picture;
    screen.GameWindow = FakeWindow();
    screen.GameOrigin = o3;
    screen.SetElementRects();
    EXPECT_EQ(screen.DetectElement9Screen3(), c.flag) << c.name;
    EXPECT_TRUE(Same(screen.ElementRects[9], c.rect)) << c.name << ": " << Str(screen.ElementRects[9]);
    EXPECT_EQ(ColorTolerance, 0) << c.name;
  }
}

TEST_F(ScreenReadTest, HomePageShowsNothingAndResetsTheMovePoints) {
  KnowHomeMarker();
  Picture home_only = screen_testing::InChromeWindow(Picture(848, 600));
  Paste(home_only, practice_testing::LoadTemplate(IDB_HOME_MARKER),
        ToWindow(PracticeBoard().home_marker()));
  WindowCapture = home_only;
  MoveFrom.store(POINT{5, 5});
  MoveTo.store(POINT{6, 6});
  ScreenHistory.assign(1, mainType());
  EXPECT_EQ(screen.ReadScreen(), std::string(19, '.'));
  EXPECT_EQ(ScreenState, 8);
  EXPECT_TRUE(Same(MoveFrom.load(), POINT{-1, -1}));
  EXPECT_TRUE(Same(MoveTo.load(), POINT{-1, -1}));
  EXPECT_TRUE(ScreenHistory.empty());
}

TEST_F(ScreenReadTest, HeldButtonReturnsTheLastFlagsAndChangesNothing) {
  static bool held = false;
  PrimaryButtonDown = [] { return held; };
  PracticeBoard dealt;
  practice::ClickElement(dealt, 12);
  WindowCapture = screen_testing::RenderInWindow(dealt);
  for (int call = 0; call < 6 && !screen.FindGame(); ++call) {
  }
  ASSERT_TRUE(GameLocated);

  held = true;
  EXPECT_EQ(screen.ReadScreen(), std::string(19, '.')) << "no read yet: 19 dots";
  EXPECT_TRUE(BoardThumbnail.empty());
  held = false;
  const std::string flags = screen.ReadScreen();
  ASSERT_EQ(flags[15], 'X');
  const POINT deck = DeckPoint.load();

  // Under a held button the stock empties and the board changes: nothing of
  // it is read.
  PracticeBoard empty_stock;
  empty_stock.SetPosition(practice::EmptyStockPosition());
  WindowCapture = screen_testing::RenderInWindow(empty_stock);
  const mainType board = ScreenBoard;
  held = true;
  EXPECT_EQ(screen.ReadScreen(), flags);
  EXPECT_TRUE(Same(DeckPoint.load(), deck));
  EXPECT_FALSE(ScreenBoard.IsDifferent(board));
  EXPECT_FALSE(Element13Absent);
  held = false;
  EXPECT_EQ(screen.ReadScreen()[16], 'X');
  EXPECT_FALSE(Same(DeckPoint.load(), deck));
}

TEST_F(ScreenReadTest, NoGameGivesDotsAndKeepsTheLastFlags) {
  PracticeBoard dealt;
  practice::ClickElement(dealt, 12);
  const std::string flags = ReadShown(dealt);
  MoveFrom.store(POINT{5, 5});
  ScreenHistory.assign(1, mainType());

  struct Case {
    const char* name;
    HWND window;
    Picture picture;
  } cases[] = {
      {"the window gone", nullptr, screen_testing::RenderInWindow(dealt)},
      {"no picture", FakeWindow(), Picture()},
      {"a blank window", FakeWindow(), Picture(900, 700)},
  };
  for (Case& c : cases) {
    RememberedGameWindow = c.window;
    WindowCapture = c.picture;
    // The located square first, then every region.
    for (int read = 0; read < 7; ++read) {
      EXPECT_EQ(screen.ReadScreen(), std::string(19, '.')) << c.name << " read " << read;
    }
    EXPECT_EQ(LastReadFlags, flags) << c.name;
    EXPECT_TRUE(Same(MoveFrom.load(), POINT{-1, -1})) << c.name;
    EXPECT_TRUE(ScreenHistory.empty()) << c.name;
  }
}

// Element captures are taken the first time an element is found and kept;
// CONTINUE's and CONTINUE GAME's are taken again at every hit, at their
// moved rectangles.
TEST_F(ScreenReadTest, ElementPicturesKeptUntilTheirSlotIsEmptied) {
  PracticeBoard dealt;
  practice::ClickElement(dealt, 12);
  ReadShown(dealt);
  ASSERT_FALSE(ElementCaptures[15].empty());
  const Picture first = ElementCaptures[15].picture();
  practice::PracticeOptions dark;
  dark.looks.board = 1;
  PracticeBoard dark_board(dark);
  practice::ClickElement(dark_board, 12);
  ReadShown(dark_board);
  EXPECT_EQ(ElementCaptures[15].picture(), first) << "kept, not taken again";

  KnowHomeMarker();
  // Looks 0 and 1 show CONTINUE, 2 to 5 CONTINUE GAME or BACK TO GAME: each
  // 141 x 31 around its caption.
  for (int look = 0; look < 6; ++look) {
    const int element = look < 2 ? 1 : 3;
    practice::PracticeOptions site;
    site.first_deal = 3;
    site.looks.site = look;
    ElementCaptures[element].Attach(Picture(3, 3));
    ReadShown(PracticeBoard(site));
    ASSERT_EQ(LastReadFlags[element], 'X') << look;
    EXPECT_EQ(ElementCaptures[element].GetSize().width, 141) << look;
    EXPECT_EQ(ElementCaptures[element].GetSize().height, 31) << look;
  }
}

// Each element's templates with their pixels changed just inside and just
// outside the detector's colour tolerance and percentage, in the middle of
// the rectangle it is sought in.
TEST_F(ScreenReadTest, ElementsFoundWithinTheirToleranceAndPercentageOnly) {
  struct Case {
    int element;
    int id;
    int tolerance;
    int percent;  // 0: exact
  } cases[] = {
      {0, IDB_PALE_BAR_SHORT, 25, 0},         {0, IDB_PALE_BAR_LONG_2, 25, 0},
      {1, IDB_CONTINUE_CAPTION, 55, 20},      {1, IDB_CONTINUE_CAPTION_TOP, 55, 20},
      {2, IDB_COLLECT_EDGE, 25, 0},           {2, IDB_COLLECT_EDGE_2, 25, 0},
      {3, IDB_CONTINUE_GAME_END, 55, 20},     {3, IDB_BACK_TO_GAME_MIDDLE_2, 55, 20},
      {5, IDB_SCORE_NEXT_BUTTON, 25, 0},      {6, IDB_WON_DEAL_BAR, 25, 10},
      {6, IDB_WON_DEAL_BAR_2, 25, 10},        {7, IDB_NEXT_DEAL_EDGE, 40, 10},
      {7, IDB_NEXT_DEAL_EDGE_2, 40, 10},      {8, IDB_YELLOW_STRIP, 25, 0},
      {9, IDB_PLAY_AGAIN_EDGE, 45, 10},       {9, IDB_PLAY_AGAIN_EDGE_2, 45, 10},
      {10, IDB_GIVE_UP_BUTTON, 25, 10},       {10, IDB_GIVE_UP_BUTTON_2, 25, 10},
      {12, IDB_DEAL_TAB, 55, 15},             {12, IDB_DEAL_TAB_GOLDEN, 55, 15},
      {13, IDB_STOCK_BACK, 25, 10},           {14, IDB_WASTE_ACE_RED, 55, 10},
      {15, IDB_DRAW_TAB, 55, 10},             {16, IDB_TURN_OVER_TAB, 55, 10},
  };
  auto detect = [this](int element) {
    switch (element) {
      case 0: return screen.DetectElement0();
      case 1: return screen.DetectElement1();
      case 2: return screen.DetectElement2();
      case 3: return screen.DetectElement3();
      case 5: return screen.DetectElement5();
      case 6: return screen.DetectElement6();
      case 7: return screen.DetectElement7();
      case 8: return screen.DetectElement8();
      case 9: return screen.DetectElement9();
      case 10: return screen.DetectElement10();
      case 12: return screen.DetectElement12();
      case 13: return screen.DetectElement13();
      case 14: return screen.DetectElement14();
      case 15: return screen.DetectElement15();
      default: return screen.DetectElement16();
    }
  };
  const POINT origin{650, 550};
  for (const Case& c : cases) {
    for (const screen_testing::SpoiltTemplate& s :
         screen_testing::AtTheEdgesOf(practice_testing::LoadTemplate(c.id), c.tolerance,
                                      c.percent)) {
      screen_testing::ResetScreenState();
      screen.GameWindow = FakeWindow();
      screen.GameOrigin = origin;
      screen.SetElementRects();
      // Screen 1's PLAY AGAIN is sought in rectangle 4.
      const RECT& r = screen.ElementRects[c.element == 9 ? 4 : c.element];
      WindowCapture = Picture(1400, 1100);
      WindowCapture.Fill(RGB(90, 20, 140));
      Paste(WindowCapture, s.picture, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
      const std::string what = std::to_string(c.id) + ", " + s.what;
      EXPECT_EQ(detect(c.element), s.found ? 'X' : '.') << what;
      EXPECT_EQ(ColorTolerance, 0) << what;
    }
  }
}

// Screen 3's button built of its parts on a plain picture: the orange left
// edge, the dark caption beside it, the orange body below it; or the block
// of the other form lower down. Each case changes one part.
struct ResultsParts {
  int edge = IDB_ORANGE_EDGE;  // 0: none
  POINT edge_at{20, 10};       // from the origin
  int edge_off = 0;            // pixels moved by this much
  int edge_off_pixels = -1;    // how many, from the top left; -1: every one
  COLORREF caption = 0x212121;
  int caption_pixels = 50;
  COLORREF caption_2 = 0x000000;  // more pixels of another colour
  int caption_2_pixels = 0;
  POINT caption_probe{0, 0};  // from the edge: the last pixel goes there
  bool caption_probed = false;
  COLORREF body = 0x0096FF;
  int body_pixels = 10;
  bool body_above = false;  // in the box above the edge instead
  int body_below_too = 0;   // as many more below while body_above
  POINT body_probe{0, 0};
  bool body_probed = false;
  int block = 0;  // 0: none
  POINT block_at{44, 238};  // from the origin
  int block_off = 0;
  int block_off_pixels = -1;
};

constexpr POINT kResultsOrigin{300, 300};
constexpr int kCaptionRowLength = 60;

Picture ResultsPicture(const ResultsParts& p) {
  Picture pic(1000, 800);
  pic.Fill(RGB(90, 20, 140));
  const POINT o = kResultsOrigin;
  const POINT e{o.x + p.edge_at.x, o.y + p.edge_at.y};
  if (p.edge != 0) {
    const Picture edge = practice_testing::LoadTemplate(p.edge);
    const int n = p.edge_off_pixels < 0 ? edge.width() * edge.height() : p.edge_off_pixels;
    Paste(pic, screen_testing::Shifted(edge, n, p.edge_off), e);
  }
  // Caption pixels in rows from (50, -5) of the edge, well inside its box
  // (35, -8)-(140, 10); body pixels in columns from (22, 14) below or
  // (22, -21) above, inside the boxes (20, 12)-(30, 28) and (20, -23)-(30, -7).
  auto caption_at = [&](int i) {
    return POINT{e.x + 50 + i % kCaptionRowLength, e.y - 5 + i / kCaptionRowLength};
  };
  int n = 0;
  for (int i = 0; i < p.caption_pixels; ++i, ++n) {
    const bool last = i + 1 == p.caption_pixels;
    const POINT at = last && p.caption_probed
                         ? POINT{e.x + p.caption_probe.x, e.y + p.caption_probe.y}
                         : caption_at(n);
    pic.SetPixel(at.x, at.y, p.caption);
  }
  for (int i = 0; i < p.caption_2_pixels; ++i, ++n) {
    const POINT at = caption_at(n);
    pic.SetPixel(at.x, at.y, p.caption_2);
  }
  auto paint_body = [&](int pixels, int top, bool probed) {
    for (int i = 0; i < pixels; ++i) {
      const bool last = i + 1 == pixels;
      const POINT at = last && probed ? POINT{e.x + p.body_probe.x, e.y + p.body_probe.y}
                                      : POINT{e.x + 22 + i / 7, e.y + top + i % 7};
      pic.SetPixel(at.x, at.y, p.body);
    }
  };
  paint_body(p.body_pixels, p.body_above ? -21 : 14, p.body_probed);
  if (p.body_above) paint_body(p.body_below_too, 14, false);
  if (p.block != 0) {
    const Picture block = practice_testing::LoadTemplate(p.block);
    const int n = p.block_off_pixels < 0 ? block.width() * block.height() : p.block_off_pixels;
    Paste(pic, screen_testing::Shifted(block, n, p.block_off),
          POINT{o.x + p.block_at.x, o.y + p.block_at.y});
  }
  return pic;
}

char ScreenReadTest::DetectResultsButton(const ResultsParts& parts) {
  screen_testing::ResetScreenState();
  WindowCapture = ResultsPicture(parts);
  screen.GameWindow = FakeWindow();
  screen.GameOrigin = kResultsOrigin;
  screen.SetElementRects();
  return screen.DetectElement9Screen3();
}

COLORREF Plus(COLORREF c, int red, int green, int blue) {
  return RGB(GetRValue(c) + red, GetGValue(c) + green, GetBValue(c) + blue);
}

TEST_F(ScreenReadTest, ResultsButtonTakenOnlyWithEachOfItsChecksPassed) {
  enum Answer { kButton, kBlock, kNothing };
  using Change = void (*)(ResultsParts&);
  struct Case {
    const char* name;
    Change change;
    Answer answer;
  } cases[] = {
      {"every part", [](ResultsParts&) {}, kButton},
      {"second edge", [](ResultsParts& p) { p.edge = IDB_ORANGE_EDGE_2; }, kButton},
      {"third edge", [](ResultsParts& p) { p.edge = IDB_ORANGE_EDGE_3; }, kButton},
      {"no edge", [](ResultsParts& p) { p.edge = 0; }, kNothing},
      // The edge: exact at tolerance 35. (The boxes of the parts are tested
      // below.)
      {"edge 35 off", [](ResultsParts& p) { p.edge_off = 35; }, kButton},
      {"edge 36 off", [](ResultsParts& p) { p.edge_off = 36; }, kNothing},
      {"one edge pixel 36 off",
       [](ResultsParts& p) {
         p.edge_off = 36;
         p.edge_off_pixels = 1;
       },
       kNothing},
      // The dark caption: 50 pixels within 5 of 0x212121, or 50 within 5 of
      // black.
      {"49 caption pixels", [](ResultsParts& p) { p.caption_pixels = 49; }, kNothing},
      {"caption 5 off", [](ResultsParts& p) { p.caption = Plus(0x212121, 5, 0, 0); }, kButton},
      {"caption 6 off", [](ResultsParts& p) { p.caption = Plus(0x212121, 0, 0, 6); }, kNothing},
      {"caption black", [](ResultsParts& p) { p.caption = 0x000000; }, kButton},
      {"caption black, 5 off", [](ResultsParts& p) { p.caption = RGB(5, 5, 5); }, kButton},
      {"caption black, 6 off", [](ResultsParts& p) { p.caption = RGB(0, 6, 0); }, kNothing},
      {"49 black caption pixels",
       [](ResultsParts& p) {
         p.caption = 0x000000;
         p.caption_pixels = 49;
       },
       kNothing},
      {"25 grey and 25 black",
       [](ResultsParts& p) {
         p.caption_pixels = 25;
         p.caption_2_pixels = 25;
       },
       kNothing},
      // The orange body: 10 pixels within 35 of 0x0096FF below the edge, or
      // else 10 above it.
      {"9 body pixels", [](ResultsParts& p) { p.body_pixels = 9; }, kNothing},
      {"body 35 off", [](ResultsParts& p) { p.body = Plus(0x0096FF, 0, 35, 0); }, kButton},
      {"body 36 off", [](ResultsParts& p) { p.body = Plus(0x0096FF, 0, 0, 36); }, kNothing},
      {"body above", [](ResultsParts& p) { p.body_above = true; }, kButton},
      {"9 body pixels above",
       [](ResultsParts& p) {
         p.body_above = true;
         p.body_pixels = 9;
       },
       kNothing},
      {"5 above and 5 below",
       [](ResultsParts& p) {
         p.body_above = true;
         p.body_pixels = 5;
         p.body_below_too = 5;
       },
       kNothing},
      // The block: 202 or 203, exact at tolerance 35; a confirmed button comes
      // first.
      {"button and block", [](ResultsParts& p) { p.block = IDB_PLAY_AGAIN_BLOCK; }, kButton},
      {"block",
       [](ResultsParts& p) {
         p.edge = 0;
         p.block = IDB_PLAY_AGAIN_BLOCK;
       },
       kBlock},
      {"second block",
       [](ResultsParts& p) {
         p.edge = 0;
         p.block = IDB_PLAY_AGAIN_BLOCK_2;
       },
       kBlock},
      {"block, edge not confirmed",
       [](ResultsParts& p) {
         p.caption_pixels = 0;
         p.block = IDB_PLAY_AGAIN_BLOCK;
       },
       kBlock},
      {"block 35 off",
       [](ResultsParts& p) {
         p.edge = 0;
         p.block = IDB_PLAY_AGAIN_BLOCK;
         p.block_off = 35;
       },
       kBlock},
      {"block 36 off",
       [](ResultsParts& p) {
         p.edge = 0;
         p.block = IDB_PLAY_AGAIN_BLOCK;
         p.block_off = 36;
       },
       kNothing},
      {"one block pixel 36 off",
       [](ResultsParts& p) {
         p.edge = 0;
         p.block = IDB_PLAY_AGAIN_BLOCK;
         p.block_off = 36;
         p.block_off_pixels = 1;
       },
       kNothing},
  };
  const POINT o = kResultsOrigin;
  const RECT fallback{o.x + 38, o.y + 230, o.x + 205, o.y + 268};
  for (const Case& c : cases) {
    ResultsParts parts;
    c.change(parts);
    const POINT e{o.x + parts.edge_at.x, o.y + parts.edge_at.y};
    EXPECT_EQ(DetectResultsButton(parts), c.answer == kNothing ? '.' : 'X') << c.name;
    const RECT expected = c.answer == kButton ? Around(e, 30, -12, 152, 15) : fallback;
    EXPECT_TRUE(Same(screen.ElementRects[9], expected))
        << c.name << ": " << Str(screen.ElementRects[9]);
    EXPECT_EQ(ColorTolerance, 0) << c.name;
  }
}

// Each part of screen 3's button counts only inside its box: the edge in
// (ox-82, oy-66)-(ox+216, oy+86), the grey or black caption's 50th pixel in
// (x+35, y-8)-(x+140, y+10) from the edge, the body's 10th in (x+20, y+12)-
// (x+30, y+28) or (x+20, y-23)-(x+30, y-7), the block in (ox+38, oy+230)-
// (ox+205, oy+268). Each box at each of its sides, and one past it.
TEST_F(ScreenReadTest, ResultsButtonPartsCountOnlyInTheirBoxes) {
  enum Part { kEdge, kGreyCaption, kBlackCaption, kBodyBelow, kBodyAbove, kBlock };
  const char* const part_names[] = {"edge",       "grey caption", "black caption",
                                    "body below", "body above",   "block"};
  struct Case {
    Part part;
    const char* side;
    POINT at;  // the edge's and the block's centre from the origin; the
               // caption's and the body's last pixel from the edge
    bool inside;
  } cases[] = {
      {kEdge, "left", {-79, 10}, true},           {kEdge, "left", {-80, 10}, false},
      {kEdge, "top", {20, -55}, true},            {kEdge, "top", {20, -56}, false},
      {kEdge, "right", {213, 10}, true},          {kEdge, "right", {214, 10}, false},
      {kEdge, "bottom", {20, 75}, true},          {kEdge, "bottom", {20, 76}, false},
      {kGreyCaption, "left", {35, 0}, true},      {kGreyCaption, "left", {34, 0}, false},
      {kGreyCaption, "right", {140, 0}, true},    {kGreyCaption, "right", {141, 0}, false},
      {kGreyCaption, "top", {120, -8}, true},     {kGreyCaption, "top", {120, -9}, false},
      {kGreyCaption, "bottom", {120, 10}, true},  {kGreyCaption, "bottom", {120, 11}, false},
      {kBlackCaption, "left", {35, 0}, true},     {kBlackCaption, "left", {34, 0}, false},
      {kBlackCaption, "right", {140, 0}, true},   {kBlackCaption, "right", {141, 0}, false},
      {kBlackCaption, "top", {120, -8}, true},    {kBlackCaption, "top", {120, -9}, false},
      {kBlackCaption, "bottom", {120, 10}, true}, {kBlackCaption, "bottom", {120, 11}, false},
      {kBodyBelow, "left", {20, 20}, true},       {kBodyBelow, "left", {19, 20}, false},
      {kBodyBelow, "right", {30, 20}, true},      {kBodyBelow, "right", {31, 20}, false},
      {kBodyBelow, "top", {25, 12}, true},        {kBodyBelow, "top", {25, 11}, false},
      {kBodyBelow, "bottom", {25, 28}, true},     {kBodyBelow, "bottom", {25, 29}, false},
      {kBodyAbove, "left", {20, -15}, true},      {kBodyAbove, "left", {19, -15}, false},
      {kBodyAbove, "right", {30, -15}, true},     {kBodyAbove, "right", {31, -15}, false},
      {kBodyAbove, "top", {25, -23}, true},       {kBodyAbove, "top", {25, -24}, false},
      {kBodyAbove, "bottom", {25, -7}, true},     {kBodyAbove, "bottom", {25, -6}, false},
      {kBlock, "left", {44, 250}, true},          {kBlock, "left", {43, 250}, false},
      {kBlock, "right", {199, 250}, true},        {kBlock, "right", {200, 250}, false},
      {kBlock, "top", {100, 238}, true},          {kBlock, "top", {100, 237}, false},
      {kBlock, "bottom", {100, 261}, true},       {kBlock, "bottom", {100, 262}, false},
  };
  const POINT o = kResultsOrigin;
  const RECT fallback{o.x + 38, o.y + 230, o.x + 205, o.y + 268};
  for (const Case& c : cases) {
    ResultsParts parts;
    switch (c.part) {
      case kEdge: parts.edge_at = c.at; break;
      case kGreyCaption:
      case kBlackCaption:
        if (c.part == kBlackCaption) parts.caption = 0x000000;
        parts.caption_probed = true;
        parts.caption_probe = c.at;
        break;
      case kBodyBelow:
      case kBodyAbove:
        parts.body_above = c.part == kBodyAbove;
        parts.body_probed = true;
        parts.body_probe = c.at;
        break;
      case kBlock:
        parts.edge = 0;
        parts.block = IDB_PLAY_AGAIN_BLOCK;
        parts.block_at = c.at;
        break;
    }
    const std::string what = std::string(part_names[c.part]) + " at the " + c.side + ": " +
                             Str(c.at);
    EXPECT_EQ(DetectResultsButton(parts), c.inside ? 'X' : '.') << what;
    const POINT e{o.x + parts.edge_at.x, o.y + parts.edge_at.y};
    const bool button = c.inside && c.part != kBlock;
    const RECT expected = button ? Around(e, 30, -12, 152, 15) : fallback;
    EXPECT_TRUE(Same(screen.ElementRects[9], expected))
        << what << ": " << Str(screen.ElementRects[9]);
  }
}

// The caption's grey and black and the body's orange, each channel moved up
// and down to the edge of its tolerance and one past it.
TEST_F(ScreenReadTest, ResultsColoursMatchedWithinTheirTolerancesOnEachChannel) {
  struct Colour {
    const char* what;
    COLORREF ResultsParts::*part;
    COLORREF colour;
    int tolerance;
  } colours[] = {
      {"caption grey", &ResultsParts::caption, 0x212121, 5},
      {"caption black", &ResultsParts::caption, 0x000000, 5},
      {"body orange", &ResultsParts::body, 0x0096FF, 35},
  };
  const char* const channels[] = {"red", "green", "blue"};
  for (const Colour& c : colours) {
    for (int channel = 0; channel < 3; ++channel) {
      for (int sign : {1, -1}) {
        for (int off : {c.tolerance, c.tolerance + 1}) {
          int rgb[3] = {GetRValue(c.colour), GetGValue(c.colour), GetBValue(c.colour)};
          rgb[channel] += sign * off;
          if (rgb[channel] < 0 || rgb[channel] > 255) continue;
          ResultsParts parts;
          parts.*c.part = RGB(rgb[0], rgb[1], rgb[2]);
          EXPECT_EQ(DetectResultsButton(parts), off == c.tolerance ? 'X' : '.')
              << c.what << ", " << channels[channel] << " " << sign * off;
        }
      }
    }
  }
}

// Screens 5, 6 and 7 are never located, so their detectors are called here
// on their own.
TEST_F(ScreenReadTest, DetectorsOfScreensNeverLocatedFindTheirTemplates) {
  screen.GameWindow = FakeWindow();
  screen.GameOrigin = POINT{300, 600};
  struct Case {
    int id;
    int element;
    POINT at;  // offset of the template's centre from the origin
  } cases[] = {
      {IDB_PALE_BAR_SHORT, 0, {420, 50}},  {IDB_PALE_BAR_LONG, 0, {450, 60}},
      {IDB_PALE_BAR_SHORT_2, 0, {500, 50}}, {IDB_PALE_BAR_LONG_2, 0, {420, 55}},
      {IDB_YELLOW_STRIP, 8, {10, 0}},      {IDB_YELLOW_STRIP_2, 8, {60, 5}},
      {IDB_WASTE_ACE_RED, 14, {200, -490}}, {IDB_WASTE_ACE_BLACK, 14, {210, -485}},
  };
  for (const Case& c : cases) {
    WindowCapture = Picture(1000, 1000);
    screen.SetElementRects();
    auto detect = [&] {
      return c.element == 0 ? screen.DetectElement0()
             : c.element == 8 ? screen.DetectElement8()
                              : screen.DetectElement14();
    };
    EXPECT_EQ(detect(), '.') << c.id;
    const POINT centre{300 + c.at.x, 600 + c.at.y};
    Paste(WindowCapture, practice_testing::LoadTemplate(c.id), centre);
    EXPECT_EQ(detect(), 'X') << c.id;
    EXPECT_EQ(ColorTolerance, 0);
    if (c.element == 8) {
      EXPECT_TRUE(Same(screen.ElementRects[8], Around(centre, -5, -9, 78, 11))) << c.id;
    }
  }
}

TEST_F(ScreenReadTest, ReadBeforeTheTemplateIsBuiltStillGives19Characters) {
  ScreenStateTemplate.clear();
  EXPECT_EQ(screen.ReadScreen(), std::string(19, '.'));
  PracticeBoard dealt;
  practice::ClickElement(dealt, 12);
  std::string flags = ReadShown(dealt);
  EXPECT_EQ(flags.size(), 19u);
  EXPECT_EQ(flags[15], 'X');
}

}  // namespace
