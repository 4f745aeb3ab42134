// The game's screen elements: buttons, captions and board features, each
// recognised by one or two small template pictures inside its rectangle.
// An element's number is its position in the flags text (ScreenFlags,
// SolveFlags) and its index among the element rectangles.
#pragma once

#include <string>

enum ScreenElement : int {
  kElementPaleBars = 0,         // pale blue bars of screen 6 (never located)
  kElementContinue = 1,         // CONTINUE on the page that hides the game
  kElementCollect = 2,          // screen 1: the button below CONTINUE
  kElementContinueGame = 3,     // CONTINUE GAME or BACK TO GAME on that page
  kElementPlayAgainPlace = 4,   // never found: where screen 1's PLAY AGAIN is sought
  kElementScoreNext = 5,        // screen 2: the yellow button
  kElementWonDeal = 6,          // card board: the won-deal sign
  kElementNextDeal = 7,         // screen 1: the button after a lost deal
  kElementYellowStrip = 8,      // screen 7's yellow strip (never located)
  kElementPlayAgain = 9,        // the play-again button: a deal has ended
  kElementGiveUp = 10,          // card board: the give-up button
  kElementUnused11 = 11,        // never found
  kElementDealDeck = 12,        // card board: the undealt deck's tab
  kElementStockBack = 13,       // card board: the stock's card back
  kElementWasteAce = 14,        // card board: a lone waste Ace (never searched)
  kElementDrawTab = 15,         // card board: the tab under the stock
  kElementTurnOver = 16,        // card board: the tab that turns the waste over
  kElementUnused17 = 17,        // never found
  kElementUnused18 = 18,        // never found
};

// The number of screen elements, and so the length of a flags text.
constexpr int kScreenElementCount = 19;

// Whether a flags text shows element e; a text too short to hold e shows
// none, rather than being read out of bounds.
inline bool FlagSet(const std::string& flags, int e) {
  return e >= 0 && static_cast<size_t>(e) < flags.size() && flags[e] == 'X';
}
