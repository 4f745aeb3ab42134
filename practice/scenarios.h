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
// A dealt position with an empty stock and three cards in the waste, whose
// top card fits nowhere: the TURN OVER tab shows.
Klondike EmptyStockPosition();
// The same with an Ace on the waste's top, which fits a foundation: the
// empty stock place shows with its DRAW tab and no TURN OVER tab.
Klondike EmptyStockAcePosition();
// The same with the stock and the waste empty (their cards put face down
// under the columns, six at most a column, a few left out): only the DRAW tab is left to click.
Klondike EmptyStockAndWastePosition();

// A click at the middle of screen element e's hit area (it must show).
void ClickElement(PracticeBoard& b, int element);

struct Scenario {
  std::string name;
  PracticeBoard board;
};

// The card board in both looks (undealt, dealt, played with the waste
// fanned one, two and three cards, the three empty-stock positions above, a
// lone waste Ace of each colour, won), the dialog's three pages in its three looks, the score
// panel, the results panel in its five looks and the site page in its six.
// base gives the seed, the origin and the noise.
std::vector<Scenario> ScreenScenarios(const PracticeOptions& base);

}  // namespace practice
