// The move chooser on boards written by hand. Each case names the card (or
// the stock, or element 13) that should be chosen and where it should go.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/engine.h"
#include "model/screen_elements.h"
#include "model/shared_values.h"
#include "base/geometry.h"
#include "tests/model/board_text.h"
#include "tests/model/model_values.h"

namespace {

const POINT kDeck{480, 90};
const POINT kElement13{470, 95};
// Where the shared move points stand while the chooser runs.
const POINT kUntouched{7, 7};

struct Case {
  const char* what;
  const char* board;
  std::vector<int> flags;
  const char* from;  // card letters, "deck", "element13" or "-" for none
  const char* to;    // card letters, "column N" or "-" for none
  int element13_count = 0;
};

class ChooseMove : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    DeckPoint = kDeck;
    Element13Point = kElement13;
  }

  ChosenMove Run(const Case& c) {
    UseAsSolveBoard(BoardFromText(c.board));
    SolveFlags = FlagsWith({});
    for (int i : c.flags) SolveFlags[i] = 'X';
    Element13Count = c.element13_count;
    Engine engine;
    MoveFrom = kUntouched;
    MoveTo = kUntouched;
    return engine.ChooseMove();
  }

  // Names a chosen point the way the cases do: the card of SolveBoard drawn
  // there, the stock, element 13, an empty column's drop point, or "-".
  static std::string NameOf(POINT p) {
    if (p.x == -1 && p.y == -1) return "-";
    if (PointsEqual(p, kDeck)) return "deck";
    if (PointsEqual(p, kElement13)) return "element13";
    for (const auto* pile : AllPiles(SolveBoard)) {
      for (const card& c : *pile) {
        if (c.x == p.x && c.y == p.y) return std::string{c.rank, c.suit};
      }
    }
    for (int t = 0; t < 7; ++t) {
      if (PointsEqual(p, Engine::ColumnDropPoint(t))) return "column " + std::to_string(t);
    }
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  }

  void Check(const Case& c) {
    const ChosenMove m = Run(c);
    EXPECT_EQ(NameOf(m.from), c.from) << c.what << "\n" << c.board;
    EXPECT_EQ(NameOf(m.to), c.to) << c.what << "\n" << c.board;
    // The solve thread publishes the move whole; a point written while the
    // rules run could be reset on the user-interface thread meanwhile.
    EXPECT_TRUE(PointsEqual(MoveFrom.load(), kUntouched)) << c.what;
    EXPECT_TRUE(PointsEqual(MoveTo.load(), kUntouched)) << c.what;
  }
};

TEST_F(ChooseMove, NothingToDoOnAnEmptyBoard) {
  Check({"empty board, no flags", "", {}, "-", "-"});
}

TEST_F(ChooseMove, StockRules) {
  const Case cases[] = {
      {"the deal deck beats an exposed Ace", "0: # 9C AS", {kElementDealDeck}, "deck", "-"},
      {"the turn-over tab beats an exposed Ace", "0: # 9C AS", {kElementTurnOver}, "deck", "-"},
      {"the draw tab with nothing buried and no waste, even with an Ace", "0: AS\n1: KH",
       {kElementDrawTab}, "deck", "-"},
      {"the draw tab but a base card lies on face-down cards", "0: # AS\n1: KH",
       {kElementDrawTab}, "AS", "-"},
      {"the draw tab but the waste shows a card", "waste: 9C\n0: AS", {kElementDrawTab}, "AS",
       "-"},
      {"the draw tab as the last resort", "waste: 9C\n0: # 5H", {kElementDrawTab}, "deck", "-"},
      {"the stock's back as the last resort", "waste: 9C\n0: # 5H", {kElementStockBack},
       "element13", "-"},
      {"the draw tab before the stock's back", "waste: 9C\n0: # 5H",
       {kElementStockBack, kElementDrawTab}, "deck", "-"},
      // An empty waste is no card to drag: the stock is clicked, not dragged
      // onto the Ace (whose suit was not read, so it stays).
      {"the draw tab as the last resort with no waste", "0: # 9C A./2", {kElementDrawTab}, "deck",
       "-"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(ChooseMove, AcesAndTwosFromColumns) {
  const Case cases[] = {
      {"Aces in columns 2 and 5: the later column", "2: # 9C AD\n5: # AH", {}, "AH", "-"},
      {"an Ace whose suit was not read stays", "2: # 9C A.", {}, "-", "-"},
      {"a Two onto its Ace", "foundations: AH - - -\n3: # 2H", {}, "2H", "-"},
      {"a Two whose Ace is not out stays", "foundations: AS - - -\n3: # 2H", {}, "-", "-"},
      {"an Ace before a Two", "foundations: AH - - -\n1: # AC\n3: # 2H", {}, "AC", "-"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(ChooseMove, BaseCardToAnotherColumn) {
  const Case cases[] = {
      {"a covering base card onto the other colour", "0: # 7S\n2: # 9C 8D", {}, "7S", "8D"},
      {"not onto the same colour", "0: # 7S\n2: # 9C 8C", {}, "-", "-"},
      {"a covering King to the last empty column",
       "0: # 9C\n1: # KH\n2: # 4S\n5: # 7D\n6: # JC", {}, "KH", "column 4"},
      {"a King at the top stays out of an empty column", "1: KH", {}, "-", "-"},
      {"a base card at the top stays without a waiting King",
       "waste: 3D\n0: 7S\n1: # 2C\n2: # 9C 8D\n3: # JS\n4: # 5H\n5: # TS\n6: # 4H", {}, "-", "-"},
      {"it goes for a covering King when no column is empty",
       "waste: 3D\n0: 7S\n1: # KC\n2: # 9C 8D\n3: # JS\n4: # 5H\n5: # TS\n6: # 4H", {}, "7S", "8D"},
      {"not for a King at the top of its column, which waits for nothing",
       "waste: 3D\n0: 7S\n1: KC\n2: # 9C 8D\n3: # JS\n4: # 5H\n5: # TS\n6: # 4H", {}, "-", "-"},
      {"it goes for a waste King whose Queen lies on face-down cards",
       "waste: KD\n0: 7S\n1: # QC\n2: # 9C 8D\n3: # JS\n4: # 5H\n5: # TS\n6: # 4H", {}, "7S", "8D"},
      {"it goes for a waste King over a card that fits a foundation",
       "waste: KD 2H\nfoundations: AH - - -\n0: 7S\n1: # 3D\n2: # 9C 8D\n3: # JS\n4: # 5H\n"
       "5: # TS\n6: # 4H",
       {}, "7S", "8D"},
      {"it goes for a waste King over an Ace",
       "waste: KD AS\n0: 7S\n1: # 3D\n2: # 9C 8D\n3: # JS\n4: # 5H\n5: # TS\n6: # 4H", {},
       "7S", "8D"},
      // Without a King in the waste nothing needs the room.
      {"not for an Ace under a waste card that is no King",
       "waste: 3D AS\n0: 7S\n1: # 2C\n2: # 9C 8D\n3: # JS\n4: # 5H\n5: # TS\n6: # 4H", {},
       "-", "-"},
      {"not for a card that fits a foundation under a waste card that is no King",
       "waste: 6C 2H\nfoundations: AH - - -\n0: 7S\n1: # 3D\n2: # 9C 8D\n3: # JS\n4: # 5H\n"
       "5: # TS\n6: # 4H",
       {}, "-", "-"},
      // With an empty column the waiting King goes there instead, and the
      // base card at the top stays.
      {"not for a covering King while a column is empty",
       "waste: 3D\n0: # KC\n1: # 9C 8D\n2: # JS\n3: # 5H\n4: 7S\n5: # TS", {}, "KC",
       "column 6"},
      {"not for a waste King with its Queen while a column is empty",
       "waste: KD\n0: 7S\n1: # QC\n2: # 9C 8D\n3: # JS\n4: # 5H\n5: # TS", {}, "KD",
       "column 6"},
      {"not for a relaxed waste King while a column is empty",
       "waste: KD 3D\n0: 7S\n1: # 2C\n2: # 9C 8D\n3: # JS\n4: # 5H\n5: # TS", {}, "KD",
       "column 6", 1},
      {"not for a waste King over an Ace while a column is empty",
       "waste: KD AS\n0: 7S\n1: # 3D\n2: # 9C 8D\n3: # JS\n4: # 5H\n5: # TS", {}, "KD",
       "column 6"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(ChooseMove, BaseCardAtTheTopMovesForARelaxedWasteKingAsAShuffle) {
  const char* board =
      "waste: KD 3D\n0: 7S\n1: # 2C\n2: # 9C 8D\n3: # JS\n4: # 5H\n5: # TS\n6: # 4H";
  ShuffleMove = true;
  Check({"waste King, rules strict", board, {}, "-", "-"});
  EXPECT_FALSE(ShuffleMove.load());
  Check({"waste King, rules relaxed", board, {}, "7S", "8D", 1});
  EXPECT_TRUE(RelaxedRules.load());
  EXPECT_TRUE(ShuffleMove.load());
}

TEST_F(ChooseMove, WasteCards) {
  const Case cases[] = {
      {"an Ace from the waste", "waste: AH 5C\n0: # 9C", {}, "AH", "-"},
      {"an Ace whose suit was not read stays", "waste: A. 5C\n0: # 9C", {}, "-", "-"},
      {"a Two onto the last foundation that takes it", "waste: 2H\nfoundations: - AS - AH", {},
       "2H", "AH"},
      {"any waste card onto its foundation", "waste: 7C\nfoundations: 6C - - -", {}, "7C", "6C"},
      {"not onto another suit", "waste: 7C\nfoundations: 6S - - -", {}, "-", "-"},
      {"waste onto a column", "waste: 8D\n0: # 9S", {}, "8D", "9S"},
      {"an empty waste onto nothing", "0: # 9C A./2", {}, "-", "-"},
      {"waste onto the last column that takes it", "waste: 8D\n0: # 9S\n4: # 9C", {}, "8D", "9C"},
      {"waste waits while a lone covering card fits a foundation",
       "waste: 8D\nfoundations: 4H - - -\n0: # 9S\n1: # 5H", {}, "5H", "4H"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(ChooseMove, WasteKingToAnEmptyColumn) {
  const char* one_empty_column =
      "waste: KH 5S\n0: # 9C\n1: # 3D\n2: # JC\n3: # 7S\n4: # 2D\n5: # TC";
  const Case cases[] = {
      {"one empty column and nothing to win", one_empty_column, {}, "-", "-"},
      {"element 13 seen once relaxes the rules", one_empty_column, {}, "KH", "column 6", 1},
      {"the card under it fits a foundation",
       "waste: KH 5S\nfoundations: 4S - - -\n0: # 9C\n1: # 3D\n2: # JC\n3: # 7S\n4: # 2D\n"
       "5: # TC",
       {}, "KH", "column 6"},
      {"an Ace under it", "waste: KH AS\n0: # 9C\n1: # 3D\n2: # JC\n3: # 7S\n4: # 2D\n5: # TC",
       {}, "KH", "column 6"},
      {"its Queen lies on face-down cards",
       "waste: KH 5S\n0: # 9C\n1: # 3D\n2: # JC\n3: # 7S\n4: # 2D\n5: # QC", {}, "KH",
       "column 6"},
      {"two empty columns: the later one",
       "waste: KH 5S\n0: # 9C\n1: # 3D\n2: # JC\n3: # 7S\n4: # 2D", {}, "KH", "column 6"},
      {"three empty columns: the last one", "waste: KH 5S\n0: # 9C\n1: # 3D\n2: # JC\n3: # 7S",
       {}, "KH", "column 6"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(ChooseMove, FoundationCardBackToTheTableau) {
  const char* five_back = "foundations: 5C - - -\n0: # 9S\n2: # 6D\n4: # 4H";
  const Case cases[] = {
      {"a foundation King onto an empty column for a covering Queen",
       "foundations: - - KS -\n0: # 9C\n1: # 4D\n2: # 6C\n4: # 2D\n5: # QH\n6: # 8S", {}, "KS",
       "column 3"},
      {"a foundation 5 onto a 6 so a covering 4 can follow", five_back, {}, "5C", "6D"},
      {"the highest foundation wins", "foundations: 5C - 5S -\n0: # 9S\n2: # 6D\n4: # 4H", {},
       "5S", "6D"},
      {"not while a lone covering card fits a foundation",
       "foundations: 5C - - -\n0: # 9S\n2: # 6D\n4: # 4H\n6: # 6C", {}, "6C", "5C"},
      {"a Two never goes back", "foundations: 2C - - -\n2: # 3D\n4: # AH QS", {}, "-", "-"},
      {"a card whose suit was not read never goes back",
       "foundations: 5. - - -\n0: # 9S\n2: # 6D\n4: # 4H", {}, "-", "-"},
      {"nor onto a card whose suit was not read",
       "foundations: 5C - - -\n0: # 9S\n2: # 6.\n4: # 4H", {}, "-", "-"},
      {"a King whose suit was not read never goes back",
       "foundations: - - K. -\n0: # 9C\n1: # 4D\n2: # 6C\n4: # 2D\n5: # QH\n6: # 8S", {}, "-",
       "-"},
      {"nothing to follow it", "foundations: 5C - - -\n0: # 9S\n2: # 6D\n4: # 8C", {}, "-", "-"},
      // Each way the 5 of clubs back on the 6 of diamonds can help, alone on
      // its board, and boards where it falls just short.
      {"the waste 4 follows it and frees a covering 3",
       "waste: 4H\nfoundations: 5C - - -\n0: # 9S\n2: # 6D\n4: # 3S", {}, "5C", "6D"},
      {"the waste 4 follows it but frees nothing",
       "waste: 4H\nfoundations: 5C - - -\n0: # 9S\n2: # 6D", {}, "-", "-"},
      {"the waste 4 follows it, rules relaxed", "waste: 4H\nfoundations: 5C - - -\n0: # 9S\n2: # 6D",
       {}, "5C", "6D", 1},
      {"a red 4 from a column follows it, the waste 3 and a covering 2 after",
       "waste: 3H\nfoundations: 5C - - -\n2: # 6D\n3: # 5H\n4: # 2S", {}, "5C", "6D"},
      {"a red 4 from a column and the waste 3 follow it, but free nothing",
       "waste: 3H\nfoundations: 5C - - -\n2: # 6D\n3: # 5H", {}, "-", "-"},
      {"a red 4 from a column and the waste 3 follow it, rules relaxed",
       "waste: 3H\nfoundations: 5C - - -\n2: # 6D\n3: # 5H", {}, "5C", "6D", 1},
      {"the waste 3 and a covering 2 wait, but no red 4 can follow it",
       "waste: 3H\nfoundations: 5C - - -\n2: # 6D\n4: # 2S", {}, "-", "-"},
      {"the waste 3 waits, but no red 4 can follow it, rules relaxed",
       "waste: 3H\nfoundations: 5C - - -\n2: # 6D", {}, "-", "-", 1},
      {"the red 4 on a foundation goes onto it, the waste 3 and a covering 2 after",
       "waste: 3S\nfoundations: 5C 4H - -\n2: # 6D\n4: # 2D", {}, "5C", "6D"},
      {"a black 4 on a foundation is no partner",
       "waste: 3S\nfoundations: 5C 4S - -\n2: # 6D\n4: # 2D", {}, "-", "-"},
      {"the red 4 on a foundation and the waste 3 follow it, but free nothing",
       "waste: 3S\nfoundations: 5C 4H - -\n2: # 6D", {}, "-", "-"},
      {"the red 4 on a foundation and the waste 3 follow it, rules relaxed",
       "waste: 3S\nfoundations: 5C 4H - -\n2: # 6D", {}, "5C", "6D", 1},
      {"a black 4 on a foundation is no partner, rules relaxed",
       "waste: 3S\nfoundations: 5C 4S - -\n2: # 6D", {}, "-", "-", 1},
      {"a red 4 at the top can make room for a waste King with its Queen",
       "waste: KH\nfoundations: 5C - - -\n0: # 9S\n1: # QC\n2: # 6D\n3: 4H\n4: # JS\n5: # 8C\n"
       "6: # TS",
       {}, "5C", "6D"},
      {"a black 4 at the top cannot",
       "waste: KH\nfoundations: 5C - - -\n0: # 9S\n1: # QC\n2: # 6D\n3: 4S\n4: # JS\n5: # 8C\n"
       "6: # TS",
       {}, "-", "-"},
      {"a red 4 at the top can make room for a covering King",
       "foundations: 5C - - -\n0: # 9S\n1: # KC\n2: # 6D\n3: 4H\n4: # JS\n5: # 8C\n6: # TS", {},
       "5C", "6D"},
      {"a black 4 at the top cannot, for the covering King either",
       "foundations: 5C - - -\n0: # 9S\n1: # KC\n2: # 6D\n3: 4S\n4: # JS\n5: # 8C\n6: # TS", {},
       "-", "-"},
      {"a red 4 at the top with no King waiting for its room",
       "foundations: 5C - - -\n0: # 9S\n1: # QC\n2: # 6D\n3: 4H\n4: # JS\n5: # 8C\n6: # TS", {},
       "-", "-"},
      {"a red 4 at the top, a King at the top of its column waits for nothing",
       "foundations: 5C - - -\n0: # 9S\n1: KC\n2: # 6D\n3: 4H\n4: # JS\n5: # 8C\n6: # TS", {},
       "-", "-"},
      {"a red 4 from a column follows it and frees a covering red 3",
       "foundations: 5C - - -\n2: # 6D\n3: # 5H\n4: # 3D", {}, "5C", "6D"},
      {"a covering red 3 waits, but no red 4 can follow it",
       "foundations: 5C - - -\n2: # 6D\n4: # 3D", {}, "-", "-"},
      {"the red 4 on a foundation goes onto it and frees a covering black 3",
       "foundations: 5C 4H - -\n2: # 6D\n4: # 3S", {}, "5C", "6D"},
      {"a black 4 on a foundation frees nothing", "foundations: 5C 4S - -\n2: # 6D\n4: # 3S", {},
       "-", "-"},
      {"it takes the 4 lying on a buried 5 the waste 6 follows",
       "waste: 6S\nfoundations: 5C 4S - -\n2: # 6D\n4: # 7D 6C 5S 4D", {}, "5C", "6D"},
      {"a foundation King for the waste Queen and a covering Jack",
       "waste: QH\nfoundations: - - KS -\n0: # 9C\n1: # 4D\n2: # JC\n4: # 2D\n5: # 6C\n6: # 8S",
       {}, "KS", "column 3"},
      {"a foundation King for the waste Queen that frees nothing",
       "waste: QH\nfoundations: - - KS -\n0: # 9C\n1: # 4D\n2: # JD\n4: # 2D\n5: # 6C\n6: # 8S",
       {}, "-", "-"},
      {"a foundation King for the waste Queen, rules relaxed",
       "waste: QH\nfoundations: - - KS -\n0: # 9C\n1: # 4D\n2: # JD\n4: # 2D\n5: # 6C\n6: # 8S",
       {}, "KS", "column 3", 1},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(ChooseMove, FoundationCardBackIsAShuffle) {
  const Case cases[] = {
      {"back onto a column", "foundations: 5C - - -\n0: # 9S\n2: # 6D\n4: # 4H", {}, "5C", "6D"},
      {"a King back onto an empty column",
       "foundations: - - KS -\n0: # 9C\n1: # 4D\n2: # 6C\n4: # 2D\n5: # QH\n6: # 8S", {}, "KS",
       "column 3"},
  };
  for (const Case& c : cases) {
    ShuffleMove = false;
    Check(c);
    EXPECT_TRUE(ShuffleMove.load()) << c.what;
  }
}

// The base-card rule marks its move as a shuffle only when it decides on a
// base card at the top for a relaxed waste King, and clears the mark when it
// looks at one and finds no such reason. Anything else leaves the mark as
// the decision last set it.
TEST_F(ChooseMove, BaseCardRuleTouchesTheShuffleMarkOnlyForABaseCardAtTheTop) {
  const struct {
    Case c;
    bool shuffle_after;
  } cases[] = {
      {{"covering base cards, empty columns passed over", "0: # 7S\n2: # 9C 8D", {}, "7S", "8D"},
       true},
      {{"a base card at the top for a covering King",
        "waste: 3D\n0: 7S\n1: # KC\n2: # 9C 8D\n3: # JS\n4: # 5H\n5: # TS\n6: # 4H", {}, "7S",
        "8D"},
       true},
      {{"a base card at the top for a waste King with its Queen",
        "waste: KD\n0: 7S\n1: # QC\n2: # 9C 8D\n3: # JS\n4: # 5H\n5: # TS\n6: # 4H", {}, "7S",
        "8D"},
       true},
      {{"a base card at the top with no reason to go",
        "waste: 3D\n0: 7S\n1: # 2C\n2: # 9C 8D\n3: # JS\n4: # 5H\n5: # TS\n6: # 4H", {}, "-",
        "-"},
       false},
  };
  for (const auto& row : cases) {
    ShuffleMove = true;
    Check(row.c);
    EXPECT_EQ(ShuffleMove.load(), row.shuffle_after) << row.c.what;
  }
}

// Boards on which two rules each find a move: the earlier rule decides.
TEST_F(ChooseMove, EarlierRuleDecides) {
  const Case cases[] = {
      {"a covering base card onto a column before the waste Ace",
       "waste: AH\n0: # 7S\n2: # 9C 8D", {}, "7S", "8D"},
      {"the waste onto its foundation before onto a column",
       "waste: 7C\nfoundations: 6C - - -\n0: # 9S 8D", {}, "7C", "6C"},
      {"the waste onto a column before a foundation card back",
       "waste: 4H\nfoundations: 5C - - -\n0: # 6H 5S\n2: # 6D\n4: # 3S", {}, "4H", "5S"},
      {"a foundation card back before digging out a card the waste follows",
       "waste: 5H\nfoundations: 3H 5C - -\n1: # 4D\n2: # 6D\n6: # 4H 3S", {}, "5C", "6D"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(ChooseMove, BuriedCardsAndExposedCardsOntoFoundations) {
  const Case cases[] = {
      {"dig out a buried card the waste follows",
       "waste: 5H\nfoundations: 3H 2C - -\n0: # 9D 3C\n1: # 4D\n6: # 4H 3S", {}, "3S", "4D"},
      {"without the waste following, the exposed card onto its foundation first",
       "waste: 5D\nfoundations: 3H 2C - -\n0: # 9D 3C\n1: # 4D\n6: # 4H 3S", {}, "3C", "2C"},
      {"dig out a buried card when nothing else moves",
       "waste: 5D\nfoundations: 3H - - -\n1: # 4D\n6: # 4H 3S", {}, "3S", "4D"},
      {"exposed cards onto their foundations: the later column",
       "foundations: 6C - 8D -\n3: # TS 9D\n5: # 8H 7C", {}, "7C", "6C"},
      {"not onto another suit", "foundations: 6S - - -\n5: # 8S 7C", {}, "-", "-"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(ChooseMove, StartOfARunSetsTheFlags) {
  struct FlagCase {
    const char* board;
    int element13_count;
    bool relaxed;
  } cases[] = {
      {"foundations: AS AH AD AC", 0, true},
      {"foundations: AS AH AD -", 0, false},
      {"foundations: AS AH AD -", 1, true},
      {"", 3, true},
  };
  for (const FlagCase& c : cases) {
    RelaxedRules = !c.relaxed;
    SolveStarted = false;
    Run({"", c.board, {}, "-", "-", c.element13_count});
    EXPECT_EQ(RelaxedRules.load(), c.relaxed) << c.board << " count " << c.element13_count;
    EXPECT_TRUE(SolveStarted.load());
  }
}

}  // namespace
