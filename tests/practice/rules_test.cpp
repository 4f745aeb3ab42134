// The practice board's rules and the moves it takes from the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "practice/card_art.h"
#include "practice/deal.h"
#include "practice/klondike.h"
#include "practice/practice_board.h"
#include "practice/scenarios.h"
#include "practice/truth.h"

namespace {

using namespace practice;

int Key(Card c) { return c.rank * 8 + (std::find(kSuits, kSuits + 4, c.suit) - kSuits); }

std::multiset<int> AllCards(const Klondike& k) {
  std::multiset<int> cards;
  auto add = [&](const std::vector<Card>& pile) {
    for (Card c : pile) cards.insert(Key(c));
  };
  add(k.stock);
  add(k.waste);
  for (const auto& f : k.foundations) add(f);
  for (const Column& c : k.columns) {
    add(c.face_down);
    add(c.face_up);
  }
  return cards;
}

TEST(DealTest, SameSeedSameDealAndEveryCardOnce) {
  Card deck[52];
  NewDeck(deck);
  std::multiset<int> full;
  for (Card c : deck) full.insert(Key(c));
  for (uint32_t seed : {0u, 1u, 2u, 0xFFFFFFFFu, 123456789u}) {
    Klondike a = DealKlondike(seed), b = DealKlondike(seed);
    EXPECT_EQ(AllCards(a), full) << seed;
    EXPECT_EQ(a.stock, b.stock) << seed;
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(a.columns[i].face_down.size(), static_cast<size_t>(i));
      ASSERT_EQ(a.columns[i].face_up.size(), 1u);
      EXPECT_EQ(a.columns[i].face_up, b.columns[i].face_up);
    }
    EXPECT_EQ(a.stock.size(), 24u);
  }
  EXPECT_NE(DealKlondike(1).stock, DealKlondike(2).stock);
}

TEST(DealTest, TheGeneratorIsFixedAcrossBuilds) {
  // The same numbers natively and on Windows: the deal of a seed is part of
  // the board's contract, so a changed generator must show here.
  DealRandom r(42);
  uint32_t first = r.Next(), second = r.Next();
  DealRandom again(42);
  EXPECT_EQ(again.Next(), first);
  EXPECT_EQ(again.Next(), second);
  Card deck[52];
  ShuffledDeck(42, deck);
  std::string start;
  for (int i = 0; i < 5; ++i) start += std::string(1, RankLetter(deck[i].rank)) + deck[i].suit;
  EXPECT_EQ(start, "3HAH6S2SAD");
}

TEST(DealTest, BelowStaysInRange) {
  DealRandom r(7);
  for (uint32_t n : {1u, 2u, 3u, 52u, 1000u}) {
    for (int i = 0; i < 200; ++i) EXPECT_LT(r.Below(n), n);
  }
}

Klondike Position() {
  // Column 0: red 8 exposed on two face-down cards; column 1: black 7 on
  // a face-down card; column 2 empty; waste: black King; foundation 0:
  // Ace of hearts; stock: four cards.
  Klondike k;
  k.columns[0].face_down = {Card{13, 'C'}, Card{2, 'S'}};
  k.columns[0].face_up = {Card{8, 'H'}};
  k.columns[1].face_down = {Card{5, 'D'}};
  k.columns[1].face_up = {Card{7, 'S'}};
  k.columns[3].face_up = {Card{3, 'H'}, Card{2, 'H'}};
  k.waste = {Card{9, 'D'}, Card{13, 'S'}};
  k.fan = 2;
  k.foundations[0] = {Card{1, 'H'}};
  k.stock = {Card{4, 'C'}, Card{5, 'C'}, Card{6, 'C'}, Card{7, 'C'}};
  return k;
}

TEST(MoveTest, MovesTakenAndRefused) {
  const PileRef waste{PileKind::kWaste, 0};
  auto col = [](int i) { return PileRef{PileKind::kColumn, i}; };
  auto fnd = [](int i) { return PileRef{PileKind::kFoundation, i}; };
  struct Case {
    const char* what;
    PileRef from;
    int count;
    PileRef to;
    bool taken;
  } cases[] = {
      {"black 7 onto red 8", col(1), 1, col(0), true},
      {"red 8 onto black 7", col(0), 1, col(1), false},
      {"King from the waste to an empty column", waste, 1, col(2), true},
      {"a non-King to an empty column", col(1), 1, col(2), false},
      {"2 of hearts onto the Ace of hearts", col(3), 1, fnd(0), true},
      {"two cards onto a foundation", col(3), 2, fnd(0), false},
      {"an Ace's foundation back onto a column", fnd(0), 1, col(1), false},
      {"a run larger than the column", col(3), 3, col(2), false},
      {"onto the waste", col(1), 1, waste, false},
      {"onto its own column", col(1), 1, col(1), false},
  };
  for (const Case& c : cases) {
    Klondike k = Position();
    Klondike before = k;
    bool taken = MoveCards(k, c.from, c.count, c.to);
    EXPECT_EQ(taken, c.taken) << c.what;
    if (!taken) {
      EXPECT_EQ(AllCards(k), AllCards(before)) << c.what;
      EXPECT_EQ(k.columns[1].face_up, before.columns[1].face_up) << c.what;
      EXPECT_EQ(k.waste, before.waste) << c.what;
    }
  }
}

TEST(MoveTest, AnExposedFaceDownCardTurnsUpAndTheFanShrinks) {
  Klondike k = Position();
  ASSERT_TRUE(MoveCards(k, PileRef{PileKind::kColumn, 1}, 1, PileRef{PileKind::kColumn, 0}));
  EXPECT_TRUE(k.columns[1].face_down.empty());
  ASSERT_EQ(k.columns[1].face_up.size(), 1u);
  EXPECT_EQ(k.columns[1].face_up[0], (Card{5, 'D'}));
  ASSERT_TRUE(MoveCards(k, PileRef{PileKind::kWaste, 0}, 1, PileRef{PileKind::kColumn, 2}));
  EXPECT_EQ(k.fan, 1);
  // A run goes only where its upper-most card fits: the red 8 with the
  // black 7 on it does not go onto the black King.
  EXPECT_FALSE(MoveCards(k, PileRef{PileKind::kColumn, 0}, 2, PileRef{PileKind::kColumn, 2}));
}

TEST(StockTest, TurnsThreeAndTheWasteTurnsOverWithoutLimit) {
  Klondike k = Position();
  k.waste.clear();
  k.fan = 0;
  std::vector<Card> stock = k.stock;
  for (int pass = 0; pass < 5; ++pass) {
    EXPECT_FALSE(TurnWasteOver(k)) << "the stock is not empty yet";
    ASSERT_TRUE(TurnStock(k));
    EXPECT_EQ(k.fan, 3);
    EXPECT_EQ(k.waste.back(), stock[1]);
    ASSERT_TRUE(TurnStock(k));
    EXPECT_EQ(k.fan, 1) << "the last card turns alone";
    EXPECT_FALSE(TurnStock(k));
    ASSERT_TRUE(TurnWasteOver(k));
    EXPECT_EQ(k.stock, stock) << "pass " << pass;
    EXPECT_TRUE(k.waste.empty());
  }
}

TEST(WinTest, FiftyTwoCardsOnTheFoundationsWin) {
  Klondike k = WonPosition();
  EXPECT_TRUE(IsWon(k));
  Card king = k.foundations[3].back();
  k.foundations[3].pop_back();
  k.columns[0].face_up.push_back(king);
  EXPECT_FALSE(IsWon(k));
  EXPECT_TRUE(MoveCards(k, PileRef{PileKind::kColumn, 0}, 1, PileRef{PileKind::kFoundation, 3}));
  EXPECT_TRUE(IsWon(k));
}

// The board as the mouse plays it.
class BoardInputTest : public ::testing::Test {
 protected:
  BoardInputTest() : board_(PracticeOptions()) { board_.SetPosition(Position()); }

  POINT Column(int c, int row) {
    POINT m = TableauCardMarker(board_.origin(), board_.game(), c, row);
    return POINT{m.x - 24, m.y + 8};  // the rank mark's centre
  }
  POINT Waste() {
    POINT m = WasteMarker(board_.origin(), board_.game().fan);
    return POINT{m.x - 25, m.y + 9};
  }
  void Drag(POINT a, POINT b) {
    board_.MouseDown(a.x, a.y);
    board_.MouseMove((a.x + b.x) / 2, (a.y + b.y) / 2);
    board_.MouseMove(b.x + 1, b.y - 1);
    board_.MouseUp(b.x, b.y);
  }
  bool LastTaken() { return board_.log().back().taken; }

  PracticeBoard board_;
};

TEST_F(BoardInputTest, DragsAreTakenOrReturned) {
  Drag(Column(0, 0), Column(1, 0));  // red 8 onto black 7: refused
  EXPECT_FALSE(LastTaken());
  EXPECT_EQ(board_.game().columns[0].face_up.size(), 1u);
  EXPECT_FALSE(board_.drag().active);
  Drag(Column(1, 0), Column(0, 0));  // black 7 onto red 8
  EXPECT_TRUE(LastTaken());
  EXPECT_EQ(board_.game().columns[0].face_up.size(), 2u);
  // The King from the waste to the empty column, dropped where the engine
  // drops it: 98 px a column from the first column's drop point.
  POINT o = board_.origin();
  Drag(Waste(), POINT{o.x + kColumn0DropPoint.dx + kDropPointStep * 2, o.y + kColumn0DropPoint.dy});
  EXPECT_TRUE(LastTaken());
  EXPECT_EQ(board_.game().columns[2].face_up.size(), 1u);
  // A drop on the felt between piles returns the card.
  Drag(Column(3, 1), POINT{o.x + 5, o.y - 440});
  EXPECT_FALSE(LastTaken());
  EXPECT_EQ(board_.game().columns[3].face_up.size(), 2u);
}

TEST_F(BoardInputTest, DropPointsOfEveryEmptyColumnLandInIt) {
  POINT o = board_.origin();
  for (int t = 0; t < 7; ++t) {
    Klondike k;
    k.waste = {Card{13, 'H'}};
    k.fan = 1;
    board_.SetPosition(k);
    for (int dx : {-3, 2}) {
      board_.SetPosition(k);
      Drag(Waste(), POINT{o.x + kColumn0DropPoint.dx + kDropPointStep * t + dx,
                          o.y + kColumn0DropPoint.dy});
      EXPECT_EQ(board_.game().columns[t].face_up.size(), 1u) << "column " << t;
    }
  }
}

TEST_F(BoardInputTest, DoubleClickSendsTheCardToItsFoundation) {
  POINT two = Column(3, 1);
  board_.DoubleClickAt(two.x, two.y);
  EXPECT_TRUE(LastTaken());
  EXPECT_EQ(board_.game().foundations[0].size(), 2u);
  POINT seven = Column(1, 0);
  board_.DoubleClickAt(seven.x, seven.y);
  EXPECT_FALSE(LastTaken()) << "a 7 fits no foundation";
  EXPECT_EQ(board_.game().columns[1].face_up.size(), 1u);
  // A covered card does not go.
  board_.SetPosition(Position());
  POINT three = Column(3, 0);
  board_.DoubleClickAt(three.x, three.y);
  EXPECT_FALSE(LastTaken());
}

TEST_F(BoardInputTest, StockClicksTurnThreeAndADoubleClickCountsOnce) {
  POINT o = board_.origin();
  POINT stock{o.x + kStockMedallion.dx, o.y + kStockMedallion.dy};
  board_.Click(stock.x, stock.y);
  EXPECT_EQ(board_.game().stock.size(), 1u);
  EXPECT_EQ(board_.game().fan, 3);
  board_.SetPosition(Position());
  POINT deck{o.x + kDrawTabTemplate.dx, o.y + kDrawTabTemplate.dy - 15};  // DeckPoint
  board_.DoubleClickAt(deck.x, deck.y);
  EXPECT_EQ(board_.game().stock.size(), 1u);
  board_.DoubleClickAt(deck.x, deck.y);
  EXPECT_TRUE(board_.game().stock.empty());
  // The same point on the empty stock place turns the waste over.
  board_.DoubleClickAt(deck.x, deck.y);
  EXPECT_EQ(board_.game().stock.size(), 6u);
  EXPECT_TRUE(board_.game().waste.empty());
  EXPECT_EQ(board_.log().back().kind, MoveKind::kTurnWasteOver);
}

// Which of the stock's parts show (the card back 13, the DRAW tab 15, the
// TURN OVER tab 16) and what a click on the stock's click point does, in
// each state of the stock.
TEST(StockPartsTest, EachStateShowsItsPartsAndTheStockPointActs) {
  // No column takes a 4 of clubs or a 2 of diamonds, no foundation either.
  auto no_fit = [] {
    Klondike k;
    k.columns[0].face_up = {Card{8, 'H'}};
    k.columns[1].face_down = {Card{5, 'D'}};
    k.columns[1].face_up = {Card{7, 'S'}};
    for (int c = 2; c < 7; ++c) k.columns[c].face_up = {Card{13 - (c % 2), c % 2 ? 'C' : 'S'}};
    k.waste = {Card{9, 'C'}, Card{10, 'C'}, Card{2, 'D'}};
    k.fan = 3;
    return k;
  };
  struct Case {
    const char* what;
    Klondike position;
    bool back, draw, turn_over;
    MoveKind click;  // what a click on DeckPoint does
    bool taken;
  };
  Klondike with_stock = no_fit();
  with_stock.stock = {Card{4, 'C'}};
  Klondike top_fits = no_fit();
  top_fits.waste.back() = Card{7, 'C'};  // onto the red 8
  Klondike empty = no_fit();
  empty.waste.clear();
  empty.fan = 0;
  Klondike nothing_left = empty;
  nothing_left.columns[1].face_down.clear();
  const Case cases[] = {
      {"the stock holds cards", with_stock, true, true, false, MoveKind::kTurnStock, true},
      {"the stock is empty and the waste's top card fits a column", top_fits, false, true, false,
       MoveKind::kTurnWasteOver, true},
      {"the stock is empty and the waste's top card fits nowhere", no_fit(), false, true, true,
       MoveKind::kTurnWasteOver, true},
      {"the stock and the waste are empty, a face-down card is left", empty, false, true, false,
       MoveKind::kTurnWasteOver, false},
      {"the stock and the waste are empty, every card face up", nothing_left, false, false,
       false, MoveKind::kTurnWasteOver, false},
  };
  for (const Case& c : cases) {
    PracticeBoard b;
    b.SetPosition(c.position);
    EXPECT_EQ(b.StockBackShows(), c.back) << c.what;
    EXPECT_EQ(b.DrawTabShows(), c.draw) << c.what;
    EXPECT_EQ(b.TurnOverShows(), c.turn_over) << c.what;
    BoardTruth t = TruthOf(b);
    EXPECT_EQ(t.elements[13].shows, c.back) << c.what;
    EXPECT_EQ(t.elements[15].shows, c.draw) << c.what;
    EXPECT_EQ(t.elements[16].shows, c.turn_over) << c.what;
    POINT o = b.origin();
    size_t before = b.log().size();
    b.DoubleClickAt(o.x + kDrawTabTemplate.dx, o.y + kDrawTabTemplate.dy - 15);
    if (!c.draw) {
      EXPECT_EQ(b.log().size(), before) << c.what << ": nothing to click";
      continue;
    }
    ASSERT_EQ(b.log().size(), before + 1) << c.what << ": a double click counts once";
    EXPECT_EQ(b.log().back().kind, c.click) << c.what;
    EXPECT_EQ(b.log().back().taken, c.taken) << c.what;
  }
}

// TURN OVER shows at most once a pass, and only after the deal gained.
TEST(StockPartsTest, TurnOverNeedsAGainSinceTheLastTurnOver) {
  Klondike k;
  k.columns[0].face_up = {Card{8, 'H'}};
  k.columns[1].face_down = {Card{5, 'D'}};
  k.columns[1].face_up = {Card{7, 'S'}};
  for (int c = 2; c < 7; ++c) k.columns[c].face_up = {Card{13, c % 2 ? 'C' : 'S'}};
  k.waste = {Card{9, 'C'}, Card{10, 'C'}, Card{2, 'D'}};
  k.fan = 3;
  PracticeBoard b;
  b.SetPosition(k);
  POINT o = b.origin();
  ASSERT_TRUE(b.TurnOverShows());
  b.Click(o.x + kTurnOverTabTemplate.dx, o.y + kTurnOverTabTemplate.dy);
  ASSERT_TRUE(b.log().back().taken);
  EXPECT_TRUE(b.StockBackShows()) << "the card back comes back with the turned waste";
  EXPECT_FALSE(b.TurnOverShows());
  b.Click(o.x + kStockMedallion.dx, o.y + kStockMedallion.dy);  // the same three again
  ASSERT_EQ(b.game().waste.back(), (Card{2, 'D'}));
  EXPECT_FALSE(b.TurnOverShows()) << "no gain since the waste was turned over";
  EXPECT_TRUE(b.DrawTabShows());
  // The black 7 onto the red 8 turns the 5 of diamonds up: a gain.
  POINT seven = TableauCardMarker(o, b.game(), 1, 0), eight = TableauCardMarker(o, b.game(), 0, 0);
  b.MouseDown(seven.x - 24, seven.y + 8);
  b.MouseMove(eight.x - 24, eight.y + 30);
  b.MouseUp(eight.x - 24, eight.y + 30);
  ASSERT_TRUE(b.log().back().taken);
  EXPECT_TRUE(b.TurnOverShows());
  // Another pass with no gain: no TURN OVER.
  b.Click(o.x + kTurnOverTabTemplate.dx, o.y + kTurnOverTabTemplate.dy);
  b.Click(o.x + kStockMedallion.dx, o.y + kStockMedallion.dy);
  EXPECT_FALSE(b.TurnOverShows());
}

// Clicks on the elements the engine clicks carry the board from deal to
// deal through every end screen.
TEST(FlowTest, ClickingTheElementsPlaysDealAfterDeal) {
  PracticeOptions o;
  PracticeBoard b(o);
  std::set<int> screens;
  for (int deal = 0; deal < 7; ++deal) {
    if (b.screen() == Screen::kSitePage) {
      screens.insert(9);
      ClickElement(b, b.site_look() < 2 ? 1 : 3);
    }
    ASSERT_EQ(b.screen(), Screen::kBoard);
    ASSERT_FALSE(b.dealt());
    ClickElement(b, 12);
    ASSERT_TRUE(b.dealt());
    if (deal == 4) {
      b.SetPosition(WonPosition());
      ClickElement(b, 6);
      ASSERT_EQ(b.dialog_page(), DialogPage::kWon);
      ClickElement(b, 2);
    } else {
      ClickElement(b, 10);
    }
    while (b.screen() != Screen::kBoard && b.screen() != Screen::kSitePage) {
      screens.insert(static_cast<int>(b.screen()));
      int element = b.screen() == Screen::kScorePanel ? 5
                    : b.screen() == Screen::kResults  ? 9
                    : b.dialog_page() == DialogPage::kLost ? 7
                                                           : 9;
      int deal_before = b.deal_number();
      ClickElement(b, element);
      if (b.deal_number() != deal_before) break;
    }
    EXPECT_EQ(b.deal_number(), deal + 1);
  }
  EXPECT_EQ(screens, (std::set<int>{1, 2, 3, 9}));
}

TEST(FlowTest, EveryButtonTakesAnyPointOfItsRectangle) {
  for (Scenario& s : ScreenScenarios(PracticeOptions())) {
    BoardTruth truth = TruthOf(s.board);
    for (int e = 0; e <= 10; ++e) {
      if (!truth.elements[e].shows) continue;
      // The action player's random point never lies on the right or bottom
      // edge; try the four extreme points it can pick.
      Box rect = ElementClickRect(truth, e);
      for (POINT p : {POINT{rect.left, rect.top}, POINT{rect.right - 1, rect.bottom - 1},
                      POINT{rect.left, rect.bottom - 1}, POINT{rect.right - 1, rect.top}}) {
        PracticeBoard b = s.board;
        size_t before = b.log().size();
        b.Click(p.x, p.y);
        ASSERT_GT(b.log().size(), before) << s.name << " element " << e;
        EXPECT_EQ(b.log()[before].text, "button " + std::to_string(e)) << s.name;
      }
    }
  }
}

// The log: every entry names its deal; a deal's end is logged with its
// moves and score.
TEST(LogTest, EntriesCarryTheirDealAndEveryEndIsLogged) {
  PracticeOptions o;
  o.first_deal = 4;
  PracticeBoard b(o);
  ClickElement(b, 12);
  ClickElement(b, 15);
  ClickElement(b, 10);
  struct Expected {
    MoveKind kind;
    const char* text;
  } expected[] = {
      {MoveKind::kDeal, "deal 4"},
      {MoveKind::kTurnStock, "turn the stock"},
      {MoveKind::kButton, "button 10"},
      {MoveKind::kDealEnd, "given up moves 1 score 0"},
  };
  ASSERT_EQ(b.log().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(b.log()[i].kind, expected[i].kind) << i;
    EXPECT_EQ(b.log()[i].text, expected[i].text) << i;
    EXPECT_EQ(b.log()[i].deal, 4) << i;
  }
  // Through the end screens to the next deal, which is then won.
  while (b.screen() != Screen::kBoard) {
    ClickElement(b, b.screen() == Screen::kDialog ? (b.dialog_page() == DialogPage::kLost ? 7 : 9)
                                                  : 9);
  }
  ClickElement(b, 12);
  b.SetPosition(WonPosition());
  ClickElement(b, 6);
  EXPECT_EQ(b.log().back().kind, MoveKind::kDealEnd);
  EXPECT_EQ(b.log().back().text, "won moves 0 score 720");
  EXPECT_EQ(b.log().back().deal, 5);
}

// A reload loses the deal on the board and starts the flow again at an
// undealt deck.
TEST(ReloadTest, TheFlowStartsAgainAtAnUndealtDeck) {
  struct Case {
    const char* what;
    int first_deal;
    int clicks;  // elements clicked before the reload: deal, give up, ...
    int deal_after;
    bool logs_an_end;
  } cases[] = {
      {"an undealt deck stays the deal to come", 1, 0, 1, false},
      {"a dealt deal is given up", 1, 1, 2, true},
      {"the end screens of an ended deal are skipped", 1, 2, 2, false},
      {"the site page before a deal is skipped, the deal kept", 3, 0, 3, false},
  };
  for (const Case& c : cases) {
    PracticeOptions o;
    o.first_deal = c.first_deal;
    PracticeBoard b(o);
    if (c.clicks >= 1) ClickElement(b, 12);
    if (c.clicks >= 1) ClickElement(b, 15);
    if (c.clicks >= 2) ClickElement(b, 10);
    size_t before = b.log().size();
    b.Reload();
    EXPECT_EQ(b.screen(), Screen::kBoard) << c.what;
    EXPECT_FALSE(b.dealt()) << c.what;
    EXPECT_EQ(b.deal_number(), c.deal_after) << c.what;
    EXPECT_EQ(b.moves(), 0) << c.what;
    ASSERT_GT(b.log().size(), before) << c.what;
    EXPECT_EQ(b.log()[before].kind, MoveKind::kReload) << c.what;
    bool ended = b.log().back().kind == MoveKind::kDealEnd;
    EXPECT_EQ(ended, c.logs_an_end) << c.what;
    if (ended) {
      EXPECT_EQ(b.log().back().text, "given up moves 1 score 0") << c.what;
    }
    // The deck deals the deal after the reload.
    ClickElement(b, 12);
    EXPECT_EQ(b.log().back().text, "deal " + std::to_string(c.deal_after)) << c.what;
  }
}

}  // namespace
