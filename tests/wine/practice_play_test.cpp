// The action player against the practice browser window in another
// process: the game is located and read as the program reads it, a move or
// a button is played through GameScreen::PlayActions, and the practice
// board's move log and frame truth tell what it took.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/geometry.h"
#include "model/screen_elements.h"
#include "model/shared_values.h"
#include "screen/game_location.h"
#include "screen/game_screen.h"
#include "screen/input/platform_input_device.h"
#include "screen/play_settings.h"
#include "tests/screen/screen_testing.h"
#include "tests/wine/practice_browser_process.h"

namespace {

using practice_process::PracticeBrowser;
using practice_process::Truth;
using Lines = std::vector<std::string>;

// The platform's input with the pumping pauses cut short, so that a reload
// or a pause between actions does not make the test wait.
class QuickPauses : public Win32InputDevice {
 public:
  void PausePumping(unsigned ms) override {
    pumped.push_back(ms);
    Win32InputDevice::PausePumping(ms < 40 ? ms : 40);
  }
  std::vector<unsigned> pumped;
};

// Seed 45's first deal shows an Ace on a column, and its first turn of the
// stock puts the 8 of spades on the waste, which fits column 1.
const std::vector<std::string> kSeed45 = {"--seed", "45", "--size", "848x600", "--zoom", "100",
                                           "--pos", "0,0"};

class PlayOnPractice : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_testing::ResetScreenState();
    AutoPlayOn = true;  // no zoom reset or resize during the location step
    AlwaysPlayAgain = true;
    PlayOneMove = false;
    win3inarow = false;
    PlaySpeed = 1;
    browser = std::make_unique<PracticeBrowser>(kSeed45);
    ASSERT_TRUE(browser->ok()) << "the practice browser window did not come up";
    SetForegroundWindow(browser->window());
    ASSERT_TRUE(Locate());
  }
  void TearDown() override {
    browser.reset();
    AutoPlayOn = false;
    win3inarow = false;
  }

  // Calls the location step until it finds the screen the truth shows.
  bool Locate() {
    Truth t = browser->ReadTruth();
    for (int i = 0; i < 12; ++i) {
      if (screen.FindGame() && screen.IsValid() && ScreenState == t.screen) {
        POINT expected = t.ToWindow(t.origin);
        EXPECT_TRUE(PointsEqual(screen.GameOrigin, expected))
            << screen.GameOrigin.x << "," << screen.GameOrigin.y << " against " << expected.x
            << "," << expected.y;
        return true;
      }
    }
    ADD_FAILURE() << "the game was not located on screen " << t.screen;
    return false;
  }

  // Plays the list and returns the move log lines it added, waiting up to
  // limit_ms for the first.
  Lines Play(const ActionList& list, DWORD limit_ms = 3000) {
    size_t lines = browser->LogLines().size();
    screen.PlayActions(list);
    browser->WaitForLog(lines, limit_ms);
    Lines all = browser->LogLines();
    return Lines(all.begin() + static_cast<long>(std::min(lines, all.size())), all.end());
  }

  // A move as the engine leaves it for the player.
  Lines PlayMove(POINT from, POINT to) {
    MoveFrom.store(from);
    MoveTo.store(to);
    return Play({kActionPlayMove});
  }

  static POINT PointOf(const card& c) { return POINT{c.x, c.y}; }

  // A screen read that shows what the truth says the window shows: the
  // window may still be putting its last frame on the screen.
  std::string Read() {
    std::string want = browser->ReadTruth().flags;
    std::string flags;
    for (int i = 0; i < 10; ++i) {
      flags = screen.ReadScreen();
      if (flags == want) return flags;
      Sleep(30);
    }
    ADD_FAILURE() << "the read gives " << flags << ", the truth " << want;
    return flags;
  }

  // Reads the screen and deals by clicking the deck where its detector
  // puts the click.
  void Deal() {
    std::string flags = Read();
    ASSERT_EQ(flags[12], 'X') << flags;
    EXPECT_TRUE(SameLines(PlayMove(DeckPoint.load(), POINT{-1, -1}), {"deal 0 taken deal deal 0"}));
    ASSERT_TRUE(browser->ReadTruth().dealt);
  }

  void TurnStock() {
    std::string flags = Read();
    ASSERT_EQ(flags[13], 'X') << flags;
    EXPECT_TRUE(SameLines(PlayMove(Element13Point.load(), POINT{-1, -1}),
                          {"deal 0 taken stock turn the stock"}));
  }

  static ::testing::AssertionResult SameLines(const Lines& got, const Lines& expected) {
    if (got == expected) return ::testing::AssertionSuccess();
    auto f = ::testing::AssertionFailure() << "log lines:";
    for (const std::string& l : got) f << "\n  " << l;
    f << "\nexpected:";
    for (const std::string& l : expected) f << "\n  " << l;
    return f;
  }

  QuickPauses device;
  ScopedInputDevice scope{device};
  std::unique_ptr<PracticeBrowser> browser;
  GameScreen screen;
};

TEST_F(PlayOnPractice, AClickOnTheStockTurnsThreeCards) {
  Deal();
  TurnStock();
  Truth t = browser->ReadTruth();
  EXPECT_EQ(t.waste.size(), 3u);
  Read();
  ASSERT_EQ(ScreenBoard.waste.size(), 3u);
  EXPECT_EQ(ScreenBoard.waste[0].rank, t.waste[0].rank);
  EXPECT_EQ(ScreenBoard.waste[0].suit, t.waste[0].suit);
}

TEST_F(PlayOnPractice, ADragTakesTheWasteCardOntoAColumn) {
  Deal();
  TurnStock();
  Read();
  ASSERT_FALSE(ScreenBoard.waste.empty());
  ASSERT_FALSE(ScreenBoard.columns[1].empty());
  const card waste = ScreenBoard.waste[0];
  ASSERT_EQ(waste.rank, '8');
  ASSERT_EQ(waste.suit, 'S');
  Lines added = PlayMove(PointOf(waste), PointOf(ScreenBoard.columns[1].back()));
  EXPECT_TRUE(SameLines(added, {"deal 0 taken drag drag 1 from waste to column 1"}));
  Truth t = browser->ReadTruth();
  ASSERT_FALSE(t.columns[1].empty());
  EXPECT_EQ(t.columns[1].back().rank, '8');
  EXPECT_EQ(t.columns[1].back().suit, 'S');
  EXPECT_EQ(t.waste.size(), 2u);
}

TEST_F(PlayOnPractice, ADoubleClickSendsAnAceToItsFoundation) {
  Deal();
  Read();
  int column = -1;
  for (int c = 0; c < 7; ++c) {
    if (!ScreenBoard.columns[c].empty() && ScreenBoard.columns[c].back().rank == 'A') column = c;
  }
  ASSERT_GE(column, 0) << "no Ace read on a column";
  const card ace = ScreenBoard.columns[column].back();
  Lines added = PlayMove(PointOf(ace), POINT{-1, -1});
  std::string expected = "deal 0 taken double-click double click on column " +
                         std::to_string(column) + " (A" + ace.suit + ")";
  EXPECT_TRUE(SameLines(added, {expected}));
  Truth t = browser->ReadTruth();
  bool on_foundation = false;
  for (const auto& f : t.foundations) {
    if (!f.empty() && f.back().rank == 'A' && f.back().suit == ace.suit) on_foundation = true;
  }
  EXPECT_TRUE(on_foundation);
}

TEST_F(PlayOnPractice, EndScreenButtonsMoveTheFlowOn) {
  Deal();
  std::string flags = Read();
  ASSERT_EQ(flags[10], 'X') << flags;
  EXPECT_TRUE(SameLines(Play({kActionGiveUp}),
                        {"deal 0 taken button button 10", "deal 0 end given up moves 0 score 0"}));
  // Deal 0 was lost: screen 1 with CONTINUE, then PLAY AGAIN, then the next
  // undealt deck.
  struct Step {
    int element;
    int screen_after;
  } steps[] = {{kElementNextDeal, 1}, {kElementPlayAgain, 4}};
  for (const Step& s : steps) {
    ASSERT_TRUE(Locate());
    flags = Read();
    ASSERT_EQ(flags[s.element], 'X') << flags;
    EXPECT_TRUE(SameLines(Play({s.element}), {"deal 0 taken button button " + std::to_string(s.element)}));
    EXPECT_EQ(browser->ReadTruth().screen, s.screen_after) << "after button " << s.element;
  }
  Truth t = browser->ReadTruth();
  EXPECT_EQ(t.deal, 1);
  EXPECT_FALSE(t.dealt);
}

TEST_F(PlayOnPractice, GivingUpWithReloadClicksBesideTheButtonAndPressesF5) {
  win3inarow = true;
  Deal();
  Read();
  Lines added = Play({kActionGiveUp});
  EXPECT_TRUE(SameLines(added, {"deal 0 taken reload reload", "deal 0 end given up moves 0 score 0"}))
      << "the click below the button takes nothing; the reload gives the deal up";
  ASSERT_FALSE(device.pumped.empty());
  EXPECT_EQ(device.pumped.back(), 6000u);
  Truth t = browser->ReadTruth();
  EXPECT_EQ(t.deal, 1);
  EXPECT_FALSE(t.dealt);
}

TEST_F(PlayOnPractice, NoReloadWhenTheGameIsNotInFront) {
  win3inarow = true;
  Deal();
  Read();
  // Another window comes to the front: the whole list is dropped.
  HWND other = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "other", WS_POPUP | WS_VISIBLE, 900, 700,
                               200, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  SetForegroundWindow(other);
  EXPECT_TRUE(Play({kActionGiveUp}, 500).empty());
  DestroyWindow(other);
  EXPECT_TRUE(browser->ReadTruth().dealt);
}

}  // namespace
