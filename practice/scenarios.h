// Positions and screens that the tools and tests need: a position reached by
// play, and every game screen in every look, each reached the way a player
// reaches it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "practice/klondike.h"
#include "practice/practice_board.h"

namespace practice {

// The deal of the seed after up to `moves` moves of a simple greedy player
// (cards to the foundations, the waste onto the tableau, runs that uncover a
// face-down card, else the stock).
Klondike PlayedPosition(uint32_t seed, int moves);
// Every card on its foundation, spades, hearts, diamonds, clubs.
Klondike WonPosition();
// A dealt position whose waste shows one card, the Ace of the suit.
Klondike LoneWasteAcePosition(char suit);
// A dealt position with an empty stock and three cards in the waste.
Klondike EmptyStockPosition();

// A click at the middle of screen element e's hit area (it must show).
void ClickElement(PracticeBoard& b, int element);

struct Scenario {
  std::string name;
  PracticeBoard board;
};

// The card board in both looks (undealt, dealt, played with the waste
// fanned one, two and three cards, stock empty, a lone waste Ace of each
// colour, won), the dialog's three pages in its three looks, the score
// panel, the results panel in its five looks and the site page in its six.
// base gives the seed, the origin and the noise.
std::vector<Scenario> ScreenScenarios(const PracticeOptions& base);

}  // namespace practice
