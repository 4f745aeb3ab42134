// What a read keeps of the stock's elements on the card board, and what a
// read of another screen drops: the rules the screen read and the practice
// board's AutoPlay simulation both apply through KeepStockElements and
// ClearMovesAndHistory. The other screen is read by the screen read itself,
// on a rendered page that stands for the window capture (native build).
#include <gtest/gtest.h>

#include <string>

#include "model/shared_values.h"
#include "practice/practice_board.h"
#include "practice/scenarios.h"
#include "practice/truth.h"
#include "screen/game_location.h"
#include "screen/game_screen.h"
#include "screen/game_window_finder.h"
#include "screen/image/capture.h"
#include "screen/screen_reading.h"
#include "tests/screen/screen_testing.h"

namespace {

using screen_testing::Same;
using screen_testing::Str;

// Each element found at a point of its own, so the point kept tells which
// of them set it.
constexpr POINT kDealTabAt{100, 200};
constexpr POINT kStockBackAt{110, 210};
constexpr POINT kDrawTabAt{120, 220};
constexpr POINT kTurnOverAt{130, 230};
constexpr POINT kDeckBefore{7, 7};

// The elements named in `shown` ("12 15", ...) found at their points.
StockElementsFound Showing(const std::string& shown) {
  auto found = [&](const char* element, POINT at) {
    return ElementFound{shown.find(element) != std::string::npos, at};
  };
  return StockElementsFound{found("12", kDealTabAt), found("13", kStockBackAt),
                            found("15", kDrawTabAt), found("16", kTurnOverAt)};
}

POINT Above(POINT p) { return POINT{p.x, p.y - 15}; }

class StockElementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_testing::ResetScreenState();
    RememberedGameWindow = screen_testing::FakeWindow();
  }
  void TearDown() override { screen_testing::ResetScreenState(); }

  // Shows the dialog that follows a deal given up and reads until the game
  // is located on it, so that the next read is one of that screen and not
  // one that finds no game; false when it never is.
  bool LocateOnTheDialog() {
    practice::PracticeBoard b;
    practice::ClickElement(b, 12);  // deals
    practice::ClickElement(b, 10);  // gives the deal up
    const int state = practice::TruthOf(b).screen_state;
    WindowCapture = screen_testing::RenderInWindow(b);
    for (int read = 0; read < 8; ++read) {
      screen.ReadScreen();
      if (GameLocated && ScreenState == state && state != kScreenBoard) return true;
    }
    return false;
  }

  GameScreen screen;
};

TEST_F(StockElementsTest, DeckPointFromTheLastOf15_16And12Found) {
  struct Case {
    const char* shown;
    POINT deck;
  } cases[] = {
      {"", kDeckBefore},
      {"13", kDeckBefore},
      {"15", Above(kDrawTabAt)},
      {"16", kTurnOverAt},
      {"12", Above(kDealTabAt)},
      {"15 16", kTurnOverAt},
      {"15 12", Above(kDealTabAt)},
      {"16 12", Above(kDealTabAt)},
      {"15 16 12", Above(kDealTabAt)},
  };
  for (const Case& c : cases) {
    DeckPoint.store(kDeckBefore);
    KeepStockElements(Showing(c.shown));
    EXPECT_TRUE(Same(DeckPoint.load(), c.deck))
        << "shown: \"" << c.shown << "\": " << Str(DeckPoint.load());
  }
}

// One run of reads, each with a move held and a board history: element 13
// counts when it shows again after a read of the board without it, a read of
// another screen is no such read, and only that read drops the move and the
// history.
TEST_F(StockElementsTest, StockBackCountedOncePerReappearanceAndOtherScreensDropTheMove) {
  enum Read { kStockBack, kNoStockBack, kOtherScreen };
  constexpr POINT kElsewhere{300, 400};
  struct Step {
    Read read;
    POINT at;     // where element 13 is found
    int count;    // Element13Count after the read
    POINT point;  // Element13Point after it
  } steps[] = {
      {kStockBack, kStockBackAt, 1, kStockBackAt},    // the first sighting counts
      {kStockBack, kStockBackAt, 1, kStockBackAt},
      {kStockBack, kElsewhere, 1, kElsewhere},
      {kNoStockBack, {}, 1, kElsewhere},
      {kNoStockBack, {}, 1, kElsewhere},
      {kStockBack, kStockBackAt, 2, kStockBackAt},
      {kOtherScreen, {}, 2, kStockBackAt},
      {kStockBack, kStockBackAt, 2, kStockBackAt},
      {kNoStockBack, {}, 2, kStockBackAt},
      {kOtherScreen, {}, 2, kStockBackAt},
      {kStockBack, kStockBackAt, 3, kStockBackAt},
  };
  int n = 0;
  for (const Step& s : steps) {
    if (s.read == kOtherScreen) {
      ASSERT_TRUE(LocateOnTheDialog()) << "read " << n;
    }
    MoveFrom.store(POINT{5, 5});
    MoveTo.store(POINT{6, 6});
    ScreenHistory.assign(1, mainType());
    if (s.read == kOtherScreen) {
      screen.ReadScreen();
    } else {
      KeepStockElements(StockElementsFound{{}, {s.read == kStockBack, s.at}, {}, {}});
    }
    EXPECT_EQ(Element13Count.load(), s.count) << "read " << n;
    EXPECT_TRUE(Same(Element13Point.load(), s.point))
        << "read " << n << ": " << Str(Element13Point.load());
    const bool dropped = s.read == kOtherScreen;
    EXPECT_TRUE(Same(MoveFrom.load(), dropped ? POINT{-1, -1} : POINT{5, 5})) << "read " << n;
    EXPECT_TRUE(Same(MoveTo.load(), dropped ? POINT{-1, -1} : POINT{6, 6})) << "read " << n;
    EXPECT_EQ(ScreenHistory.size(), dropped ? 0u : 1u) << "read " << n;
    ++n;
  }
}

}  // namespace
