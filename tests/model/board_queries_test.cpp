#include <string>

#include <gtest/gtest.h>

#include "model/engine.h"
#include "model/shared_values.h"
#include "tests/model/board_text.h"
#include "tests/model/model_values.h"

namespace {

class BoardQueries : public ModelTest {
 protected:
  void Use(const std::string& text) { UseAsSolveBoard(BoardFromText(text)); }
  std::string Letters(const card& c) { return std::string{c.rank, c.suit}; }
  Engine engine;
};

TEST_F(BoardQueries, CardFromEndWalksUpTheColumnAndStopsAtItsBase) {
  Use("3: # KS QH JC TD\n4: KD .H .C QS .D\n5: .S .H");
  struct Case {
    int column, depth;
    const char* expected;
  } cases[] = {
      {3, 0, "TD"}, {3, 1, "JC"}, {3, 2, "QH"}, {3, 3, "KS"}, {3, 4, "KS"}, {3, 20, "KS"},
      // Cards whose rank was not read are not counted.
      {4, 0, "QS"}, {4, 1, "KD"}, {4, 2, "KD"},
      // No read rank at all, or no card: the blank card.
      {5, 0, ".."}, {5, 1, ".."}, {0, 0, ".."}, {0, 3, ".."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Letters(engine.GetCardFromEnd(c.column, c.depth)), c.expected)
        << "column " << c.column << " depth " << c.depth;
  }
  EXPECT_EQ(Letters(engine.GetExposedCard(4)), "QS");
  EXPECT_EQ(Letters(engine.GetBaseCard(4)), "KD");
  EXPECT_EQ(engine.GetBaseCard(0).y, -1);
}

TEST_F(BoardQueries, WasteAndFoundationLookups) {
  Use("waste: 5H 9C\nfoundations: - 3D - -");
  EXPECT_EQ(Letters(engine.GetWasteTop(0)), "5H");
  EXPECT_EQ(Letters(engine.GetWasteSecond(0)), "9C");
  EXPECT_EQ(Letters(engine.GetWasteThird(0)), "..");
  EXPECT_EQ(Letters(engine.GetFoundationCard(1)), "3D");
  EXPECT_EQ(Letters(engine.GetFoundationCard(0)), "..");
  Use("");
  EXPECT_EQ(Letters(engine.GetWasteTop(0)), "..");
}

TEST_F(BoardQueries, HeightTestTurnsBetween320And321) {
  TestBoard b = BoardFromText("origin: 0 600\n0: KS\n1: QH");
  b.board.columns[0][0].y = 600 - 320;
  b.board.columns[1][0].y = 600 - 321;
  UseAsSolveBoard(b);
  const card at_320 = engine.GetBaseCard(0);
  const card at_321 = engine.GetBaseCard(1);
  EXPECT_TRUE(Engine::LiesOnFaceDownCards(at_320));
  EXPECT_FALSE(Engine::IsAtColumnTop(at_320));
  EXPECT_FALSE(Engine::LiesOnFaceDownCards(at_321));
  EXPECT_TRUE(Engine::IsAtColumnTop(at_321));
  EXPECT_TRUE(engine.HasCoveringKing());
  EXPECT_FALSE(engine.HasCoveringQueen(2));
  EXPECT_EQ(engine.CountCoveringColumns(), 1);
}

TEST_F(BoardQueries, BlankCardIsAtTheTopOnlyWhenTheOriginIsLowEnough) {
  // An empty column's blank card (rank 0, colour 0) then serves as a "base"
  // one below an Ace; the chooser never asks about Aces.
  Use("origin: 0 320\n0: KS");
  EXPECT_TRUE(engine.HasTopBaseFor('A', 1));
  EXPECT_FALSE(engine.HasCoveringBaseFor('A', 1));
  Use("origin: 0 319\n0: KS");
  EXPECT_FALSE(engine.HasTopBaseFor('A', 1));
  EXPECT_TRUE(engine.HasCoveringBaseFor('A', 1));
  EXPECT_TRUE(engine.WasteFitsOn('A', 2));  // the waste is empty
}

TEST_F(BoardQueries, FitsFoundationWantsTheNextCardOfAReadSuit) {
  Use("foundations: AH 4.  - 9C");
  struct Case {
    char rank, suit;
    bool fits;
  } cases[] = {
      {'2', 'H', true}, {'T', 'C', true}, {'2', 'D', false}, {'3', 'H', false},
      {'A', 'S', false},                   // an empty foundation takes nothing
      {'5', '.', false},                   // even onto a foundation whose suit is '.'
      {'.', 'H', false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine.FitsFoundation(c.rank, c.suit), c.fits) << c.rank << c.suit;
  }
}

TEST_F(BoardQueries, FitsColumnWantsOneLowerOfTheOtherColour) {
  TestBoard b = BoardFromText("0: ## TS\n1: 8H\n2: 6.");
  UseAsSolveBoard(b);
  struct Case {
    char rank;
    int color;
    bool fits;
  } cases[] = {
      {'9', 2, true}, {'9', 1, false}, {'7', 1, true}, {'9', 0, false}, {'.', 2, false},
      {'5', 1, false},  // the 6 of colour 0 takes nothing
      {'K', 1, false}, {'K', 2, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine.FitsColumn(c.rank, c.color), c.fits) << c.rank << " colour " << c.color;
  }
}

TEST_F(BoardQueries, BaseCardTestsTellTopFromCovering) {
  Use("0: ## 7D\n1: 9C\n2: # QH\n3: # QS 4D");
  EXPECT_TRUE(engine.HasCoveringBaseFor('8', 1));   // 7D lies on face-down cards
  EXPECT_FALSE(engine.HasTopBaseFor('8', 1));
  EXPECT_FALSE(engine.HasCoveringBaseFor('8', 2));  // same colour
  EXPECT_TRUE(engine.HasTopBaseFor('T', 2));        // 9C at the top
  EXPECT_FALSE(engine.HasTopBaseFor('T', 1));       // same colour
  EXPECT_FALSE(engine.HasCoveringBaseFor('T', 2));
  EXPECT_TRUE(engine.HasCoveringQueen(2));
  EXPECT_TRUE(engine.HasCoveringQueen(1));
  EXPECT_FALSE(engine.HasCoveringKing());
  EXPECT_EQ(engine.CountCoveringColumns(), 3);
  EXPECT_EQ(engine.CountEmptyColumns(), 3);
  Use("0: KS\n1: # QH");
  EXPECT_FALSE(engine.HasCoveringKing());  // the King is at the top
  Use("0: KS\n1: # KH");
  EXPECT_TRUE(engine.HasCoveringKing());
}

TEST_F(BoardQueries, WasteFitsOnWantsTheWasteOneLowerOfAnotherColour) {
  Use("waste: 5H 9C");
  struct Case {
    char rank;
    int color;
    bool fits;
  } cases[] = {
      {'6', 1, true}, {'6', 2, false},  // the 5H onto a black 6, not a red one
      {'6', 0, true},                   // any colour but red
      {'5', 1, false}, {'7', 1, false}, {'T', 2, false},  // only the top card counts
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine.WasteFitsOn(c.rank, c.color), c.fits) << c.rank << " colour " << c.color;
  }
}

TEST_F(BoardQueries, WasteKingTests) {
  struct Case {
    const char* board;
    bool is_king, has_queen;
  } cases[] = {
      {"waste: KH\n0: # QS", true, true},
      {"waste: KH\n0: # QD", true, false},  // same colour
      {"waste: KH\n0: QS", true, false},    // the Queen is at the top
      {"waste: KS\n0: # QH", true, true},
      {"waste: K.\n0: # QH", true, false},  // colour not read
      {"waste: QH\n0: # QS", false, false},
  };
  for (const Case& c : cases) {
    Use(c.board);
    EXPECT_EQ(engine.WasteTopIsKing(), c.is_king) << c.board;
    EXPECT_EQ(engine.WasteKingHasQueen(), c.has_queen) << c.board;
  }
  Use("waste: KH");
  EXPECT_FALSE(engine.WasteKingRelaxed());
  RelaxedRules = true;
  EXPECT_TRUE(engine.WasteKingRelaxed());
}

TEST_F(BoardQueries, SingleFaceUpCardTests) {
  // A base card that is also its column's exposed card is the column's only
  // face-up card; these queries count it only when it lies on face-down cards.
  struct Case {
    const char* what;
    const char* board;
    bool foundation_card;   // HasCoveringFoundationCard()
    bool next_of_hearts_4;  // HasCoveringNextOfSuit('4', 'H')
  } cases[] = {
      {"a lone 5H on face-down cards", "foundations: 4H - - -\n0: ## 5H", true, true},
      {"a 5H with a card on it", "foundations: 4H - - -\n0: ## 5H 4S", false, false},
      {"a 5H at the top of its column", "foundations: 4H - - -\n0: 5H", false, false},
      {"a lone 5H, the hearts not yet at 4", "foundations: 3H - - -\n0: ## 5H", false, true},
      {"a lone 5D", "foundations: 4H - - -\n0: ## 5D", false, false},
      {"a lone 6H", "foundations: 4H - - -\n0: ## 6H", false, false},
      {"a lone 5H after a column that does not count",
       "foundations: 4H 7C - -\n0: ## 8C 7H\n3: ## 5H", true, true},
  };
  for (const Case& c : cases) {
    Use(c.board);
    EXPECT_EQ(engine.HasCoveringFoundationCard(), c.foundation_card) << c.what;
    EXPECT_EQ(engine.HasCoveringNextOfSuit('4', 'H'), c.next_of_hearts_4) << c.what;
  }
  Use("0: ## 5H\n1: ## 6S 5D\n2: 5C");
  EXPECT_FALSE(engine.HasCoveringNextOfSuit('4', 'D'));  // 5D is not alone
  EXPECT_FALSE(engine.HasCoveringNextOfSuit('4', 'C'));  // 5C is at the top
  EXPECT_FALSE(engine.HasCoveringNextOfSuit('4', '.'));
}

TEST_F(BoardQueries, AllFoundationsStartedWantsFourReadCards) {
  Use("foundations: AS 2H 3D 4C");
  EXPECT_TRUE(engine.AllFoundationsStarted());
  Use("foundations: AS 2H 3D -");
  EXPECT_FALSE(engine.AllFoundationsStarted());
  Use("foundations: AS 2H 3D 4.");
  EXPECT_FALSE(engine.AllFoundationsStarted());
}

TEST_F(BoardQueries, BuriedFoundationCard) {
  // The 4 of hearts is buried under the 3 of spades, which fits the 4 of
  // diamonds of column 1.
  Use("foundations: 3H - - -\n1: ## 4D\n6: ## 4H 3S");
  EXPECT_EQ(engine.FindBuriedFoundationCard(6), 1);
  EXPECT_EQ(engine.FindBuriedFoundationCard(1), 0);  // a single card
  EXPECT_EQ(engine.FindBuriedFoundationCard(0), 0);  // no card
  // Under the 3S more cards: the 3S still moves, taking them along.
  Use("foundations: 3H - - -\n1: ## 4D\n6: ## 4H 3S 2D");
  EXPECT_EQ(engine.FindBuriedFoundationCard(6), 2);
  // A King lying on the buried card never fits a column.
  Use("foundations: 3H - - -\n6: ## 4H KS");
  EXPECT_EQ(engine.FindBuriedFoundationCard(6), 0);
  Use("foundations: 3H - - -\n1: ## 5C\n6: ## 4H 9C 8D 7S 6H 5S 4D");
  EXPECT_EQ(engine.FindBuriedFoundationCard(6), 0);
  Use("foundations: 3H - - -\n1: ## TD\n6: ## 4H 9C");
  EXPECT_EQ(engine.FindBuriedFoundationCard(6), 1);
}

TEST_F(BoardQueries, BuriedCardForWasteWantsTheWasteToFollow) {
  Use("waste: 5H\nfoundations: 3H - - -\n6: ## 4H 3S");
  EXPECT_EQ(engine.FindBuriedCardForWaste(6), 1);
  EXPECT_TRUE(engine.CanReceiveCoveringCard('4', 2));   // the 3S onto a red 4
  EXPECT_FALSE(engine.CanReceiveCoveringCard('4', 1));  // not onto a black one
  EXPECT_FALSE(engine.CanReceiveCoveringCard('5', 2));
  EXPECT_FALSE(engine.CanReceiveCoveringCard('.', 2));
  Use("waste: 5D\nfoundations: 3H - - -\n6: ## 4H 3S");
  EXPECT_EQ(engine.FindBuriedCardForWaste(6), 0);
  EXPECT_FALSE(engine.CanReceiveCoveringCard('4', 2));
  Use("waste: 5H\nfoundations: 3H - - -\n6: ## 4H");
  EXPECT_EQ(engine.FindBuriedCardForWaste(6), 0);  // nothing lies on it
}

TEST_F(BoardQueries, DropPointsStep98PixelsFromColumnZero) {
  Column0Point = POINT{50, 377};
  for (int t = 0; t < 7; ++t) {
    const POINT p = Engine::ColumnDropPoint(t);
    EXPECT_EQ(p.x, 50 + 98 * t);
    EXPECT_EQ(p.y, 377);
  }
}

}  // namespace
