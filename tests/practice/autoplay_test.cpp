// AutoPlay on the practice board, with the engine's own rules and signals:
// every deal ends, won or given up, and each way of ending comes from the
// signal meant for it.
#include <gtest/gtest.h>

#include "practice/autoplay.h"
#include "practice/klondike.h"

namespace {

using namespace practice;

TEST(AutoplayTest, EveryDealEndsWithinABoundAndSomeAreWon) {
  // Deals 4 to 8 of seed 1: four given up (one by MoveStuck) and one won.
  AutoplayOptions o;
  o.board.seed = 1;
  o.board.first_deal = 4;
  o.deals = 5;
  o.step_limit = 600;
  AutoplayReport r = RunAutoplay(o);
  ASSERT_EQ(r.deals.size(), 5u);
  EXPECT_EQ(r.never_ended, 0);
  EXPECT_GE(r.won, 1);
  for (const DealOutcome& d : r.deals) {
    EXPECT_NE(d.result, DealResult::kNeverEnded) << "deal " << d.deal;
    EXPECT_LE(d.moves, 300) << "deal " << d.deal;
    if (d.result == DealResult::kWon) {
      EXPECT_EQ(d.foundation, 52) << "deal " << d.deal;
    }
  }
}

Klondike Cards(std::initializer_list<std::pair<int, std::vector<Card>>> columns) {
  Klondike k;
  for (const auto& c : columns) k.columns[c.first].face_up = c.second;
  return k;
}

struct StuckCase {
  const char* what;
  Klondike position;
  DealResult result;
  bool by_move_stuck;
  int most_steps;
};

// Positions from which the deal must end one particular way.
std::vector<StuckCase> StuckCases() {
  std::vector<StuckCase> cases;
  {
    // Nothing on the board takes anything from the stock or the waste: the
    // card back reappears twice with no progress between.
    Klondike k = Cards({{0, {Card{13, 'C'}}}, {1, {Card{13, 'D'}}}, {2, {Card{13, 'H'}}},
                        {3, {Card{13, 'S'}}}, {4, {Card{12, 'C'}}}, {5, {Card{12, 'S'}}},
                        {6, {Card{11, 'C'}}}});
    k.stock = {Card{5, 'C'}, Card{5, 'D'}, Card{5, 'H'}, Card{5, 'S'}, Card{6, 'C'}, Card{6, 'D'}};
    cases.push_back({"no card fits anywhere", k, DealResult::kGivenUp, false, 20});
  }
  {
    // The stock and the waste are empty and a face-down card is left with
    // no move to uncover it: the empty stock place is clicked over and over.
    Klondike k = Cards({{0, {Card{13, 'C'}}}, {1, {Card{13, 'S'}}}, {2, {Card{12, 'C'}}},
                        {3, {Card{12, 'S'}}}, {4, {Card{11, 'C'}}}, {5, {Card{11, 'S'}}},
                        {6, {Card{10, 'C'}}}});
    k.columns[0].face_down = {Card{1, 'S'}};
    cases.push_back({"a face-down card nothing can reach", k, DealResult::kGivenUp, true, 20});
  }
  {
    // Every card face up, the stock and the waste empty: nothing is left to
    // turn, so the stock rule stays quiet and the foundations take the rest.
    Klondike k = Cards({{0, {Card{13, 'S'}}}, {2, {Card{13, 'H'}, Card{12, 'C'}}},
                        {4, {Card{13, 'D'}}}, {6, {Card{13, 'C'}}}});
    const char suits[4] = {'S', 'H', 'D', 'C'};
    for (int s = 0; s < 4; ++s) {
      int top = suits[s] == 'C' ? 11 : 12;
      for (int r = 1; r <= top; ++r) k.foundations[s].push_back(Card{r, suits[s]});
    }
    cases.push_back({"every card face up", k, DealResult::kWon, false, 10});
  }
  return cases;
}

TEST(AutoplayTest, AStuckDealEndsByItsOwnSignal) {
  for (const StuckCase& c : StuckCases()) {
    AutoplayOptions o;
    o.deals = 1;
    o.step_limit = 200;
    o.from_position = true;
    o.position = c.position;
    AutoplayReport r = RunAutoplay(o);
    ASSERT_EQ(r.deals.size(), 1u) << c.what;
    const DealOutcome& d = r.deals[0];
    EXPECT_EQ(d.result, c.result) << c.what << ": " << ResultName(d.result);
    EXPECT_EQ(d.by_move_stuck, c.by_move_stuck) << c.what;
    EXPECT_LE(d.steps, c.most_steps) << c.what;
  }
}

}  // namespace
