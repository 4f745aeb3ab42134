#include <string>

#include <gtest/gtest.h>

#include "model/card.h"
#include "model/main_type.h"
#include "tests/model/board_text.h"

namespace {

card Card(char rank, char suit = 'S') {
  card c;
  c.rank = rank;
  c.suit = suit;
  return c;
}

std::string Ranks(const std::vector<card>& pile) {
  std::string s;
  for (const card& c : pile) s += c.rank;
  return s;
}

TEST(CardRanks, LettersAndNumbersConvert) {
  struct Case {
    char letter;
    int rank;
  } cases[] = {{'A', 1}, {'2', 2}, {'9', 9}, {'T', 10}, {'J', 11}, {'Q', 12}, {'K', 13}};
  for (const Case& c : cases) {
    EXPECT_EQ(card::CharToRank(c.letter), c.rank) << c.letter;
    EXPECT_EQ(card::RankToChar(c.rank), c.letter) << c.rank;
  }
}

TEST(CardRanks, AnythingElseIsRankZero) {
  for (char letter : {'1', '0', 'a', 'k', '.', 'X', '\0'}) {
    EXPECT_EQ(card::CharToRank(letter), 0) << int(letter);
  }
  for (int rank : {0, 14, -1, 100}) EXPECT_EQ(card::RankToChar(rank), '.') << rank;
}

TEST(Card, BlankCardHasNothingRead) {
  card blank;
  EXPECT_EQ(blank.GetRank(), 0);
  EXPECT_EQ(blank.color, 0);
  EXPECT_EQ(blank.x, -1);
  EXPECT_EQ(blank.y, -1);
  EXPECT_TRUE(blank.IsUnknown());
  EXPECT_FALSE(Card('.', 'H').IsUnknown());
  EXPECT_FALSE(Card('Q', '.').IsUnknown());
}

TEST(BoardEquality, ComparesLettersOnly) {
  const TestBoard a = BoardFromText("waste: 5H\nfoundations: AS - - -\n0: ## KS QH\n3: 7C");
  TestBoard b = a;
  b.board.columns[0][1].color = 0;
  b.board.columns[0][1].x += 40;
  b.board.columns[0][1].y -= 7;
  b.board.waste[0].color = 1;
  EXPECT_TRUE(a.board.IsEqual(b.board));
  EXPECT_FALSE(a.board.IsDifferent(b.board));
}

TEST(BoardEquality, AnyLetterOrLengthMakesADifference) {
  const TestBoard a = BoardFromText("waste: 5H 9C\nfoundations: AS - - -\n0: ## KS QH\n6: 7C");
  struct Case {
    const char* what;
    void (*change)(mainType&);
  } cases[] = {
      {"extra card at a column's end", [](mainType& m) { m.columns[6].push_back(m.columns[0][1]); }},
      {"rank in a column", [](mainType& m) { m.columns[0][1].rank = 'J'; }},
      {"suit in a column", [](mainType& m) { m.columns[0][1].suit = 'D'; }},
      {"suit on a foundation", [](mainType& m) { m.foundations[0][0].suit = 'C'; }},
      {"waste card dropped", [](mainType& m) { m.waste.pop_back(); }},
      {"foundations swapped", [](mainType& m) { m.SwapFoundations(); }},
  };
  for (const Case& c : cases) {
    mainType changed = a.board;
    c.change(changed);
    EXPECT_TRUE(a.board.IsDifferent(changed)) << c.what;
    EXPECT_TRUE(changed.IsDifferent(a.board)) << c.what;
  }
}

TEST(Board, ClearedBoardEqualsNewBoard) {
  TestBoard b = BoardFromText("waste: 5H\nfoundations: AS 2H - -\n0: ## KS QH");
  b.board.Clear();
  EXPECT_TRUE(b.board.IsEqual(mainType()));
  EXPECT_EQ(b.board.CardCount(), 0);
}

TEST(Board, CopyIsDeepAndSelfAssignmentKeepsTheBoard) {
  TestBoard b = BoardFromText("waste: 5H\n0: ## KS QH");
  mainType copy = b.board;
  copy.columns[0][0].rank = 'Q';
  EXPECT_EQ(b.board.columns[0][0].rank, 'K');
  mainType& self = b.board;
  b.board = self;
  EXPECT_EQ(Ranks(b.board.columns[0]), "KQ");
}

TEST(RemoveUnknownCards, KeepsReadCardsInOrder) {
  mainType m;
  m.columns[2] = {Card('K'), Card('.'), Card('.'), Card('Q')};
  m.columns[5] = {Card('.'), Card('.', 'H')};
  m.waste = {Card('.'), Card('7'), Card('.', '.'), Card('3')};
  m.foundations[1] = {Card('.')};
  m.RemoveUnknownCards();
  EXPECT_EQ(Ranks(m.columns[2]), "KQ");
  EXPECT_TRUE(m.columns[5].empty());
  EXPECT_EQ(Ranks(m.waste), "73");
  EXPECT_TRUE(m.foundations[1].empty());
}

TEST(RemoveUnknownCards, KeepsACardWhoseSuitAloneWasNotRead) {
  mainType m;
  m.columns[0] = {Card('9', '.')};
  m.RemoveUnknownCards();
  ASSERT_EQ(m.columns[0].size(), 1u);
}

TEST(Board, CountsCards) {
  mainType m = BoardFromText("waste: 5H .S\nfoundations: AS - - -\n0: ## KS Q.\n3: 7C").board;
  EXPECT_EQ(m.CardCount(), 6);
  EXPECT_EQ(m.KnownCardCount(), 4);
}

TEST(Board, ContainsCard) {
  const mainType m = BoardFromText("waste: 5H\nfoundations: AS - - -\n4: ## KS QH").board;
  EXPECT_TRUE(m.ContainsCard("QH"));
  EXPECT_TRUE(m.ContainsCard("AS"));
  EXPECT_TRUE(m.ContainsCard("5H"));
  EXPECT_TRUE(m.ContainsCard("QHX"));  // only the first two characters count
  EXPECT_FALSE(m.ContainsCard("QS"));
  EXPECT_FALSE(m.ContainsCard("Q"));
  EXPECT_FALSE(m.ContainsCard(""));
}

TEST(Board, IsOnFoundationMeansReachedAtLeastThatRank) {
  const mainType m = BoardFromText("foundations: AS 5H - -").board;
  EXPECT_TRUE(m.IsOnFoundation("3H"));
  EXPECT_TRUE(m.IsOnFoundation("5H"));
  EXPECT_FALSE(m.IsOnFoundation("6H"));
  EXPECT_TRUE(m.IsOnFoundation("AS"));
  EXPECT_FALSE(m.IsOnFoundation("2S"));
  EXPECT_FALSE(m.IsOnFoundation("AD"));
  EXPECT_FALSE(m.IsOnFoundation("H"));
}

TEST(Board, SwapFoundationsExchangesZeroTwoAndOneThree) {
  mainType m = BoardFromText("foundations: AS 2H 3D 4C").board;
  m.SwapFoundations();
  EXPECT_EQ(m.foundations[0][0].rank, '3');
  EXPECT_EQ(m.foundations[1][0].rank, '4');
  EXPECT_EQ(m.foundations[2][0].rank, 'A');
  EXPECT_EQ(m.foundations[3][0].rank, '2');
}

TEST(BoardText, PlacesCardsByFaceDownCount) {
  const TestBoard b = BoardFromText("origin: 0 700\n2: ### 9D 8S\n5: KC");
  const card& base = b.board.columns[2][0];
  EXPECT_EQ(base.color, 2);
  EXPECT_LT(700 - base.y, 321);  // lies on face-down cards
  EXPECT_GT(700 - b.board.columns[5][0].y, 320);  // at the top
  EXPECT_EQ(b.board.columns[2][1].x, base.x);
  EXPECT_GT(b.board.columns[2][1].y, base.y);
  EXPECT_THROW(BoardFromText("8: KS"), std::invalid_argument);
  EXPECT_THROW(BoardFromText("0: KS ##"), std::invalid_argument);
  EXPECT_THROW(BoardFromText("foundations: AS"), std::invalid_argument);
  EXPECT_THROW(BoardFromText("0: A./x"), std::invalid_argument);
}

TEST(BoardText, WritesABoardBackInTheFormItWasReadFrom) {
  const char* texts[] = {
      "waste:\nfoundations: - - - -\n0:\n1:\n2:\n3:\n4:\n5:\n6:\n",
      "waste: 5H 9C\nfoundations: AS - 3D -\n0: ## KS QH\n1:\n2:\n3: 7C\n4:\n5:\n"
      "6: ###### 4C .H\n",
      "origin: 0 700\nwaste: K.\nfoundations: - - - -\n0:\n1:\n2: ### 9D 8S\n3:\n4:\n5: KC\n"
      "6:\n",
      "waste: 5H/1\nfoundations: - - - -\n0:\n1:\n2: # 9C A./2\n3:\n4:\n5:\n6:\n",
  };
  for (const char* text : texts) {
    const TestBoard b = BoardFromText(text);
    EXPECT_EQ(BoardToText(b.board, b.origin), text);
  }
}

TEST(BoardText, ShowsWhatTheLayoutDoesNotExplain) {
  TestBoard b = BoardFromText("waste: 5H\n2: # 9D 8S");
  b.board.waste[0].color = 1;
  b.board.columns[2][1].y += 3;
  const std::string text = BoardToText(b.board, b.origin);
  const POINT moved{b.board.columns[2][1].x, b.board.columns[2][1].y};
  EXPECT_NE(text.find("waste: 5H/1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("2: # 9D 8S@" + std::to_string(moved.x) + "," + std::to_string(moved.y)),
            std::string::npos)
      << text;
  EXPECT_FALSE(SameBoard(b.board, BoardFromText("waste: 5H\n2: # 9D").board));
  EXPECT_TRUE(SameBoard(b.board, BoardFromText("waste: 5H\n2: 9D 8S").board));
}

}  // namespace
