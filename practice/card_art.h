// Drawing the cards: faces, backs and empty places. A face-up card is placed
// by its marker, the top left corner of its pip frame (see layout.h); its
// rank and suit marks are drawn inside the board reader's boxes for the pile
// it lies on.
#pragma once

#include "practice/cards.h"
#include "practice/layout.h"
#include "screen/image/picture.h"

namespace practice {

enum class IndexStyle {
  kTableau,     // rank and small suit in the tableau boxes
  kWaste,       // in the waste boxes
  kFoundation,  // in the foundation boxes
  kFoundation3, // the same, one pixel to the right (the fourth foundation)
};

// The card's own rectangle for a marker centre (mx, my).
Box CardBoxAt(int mx, int my);

// Where the card's marks lie for a marker centre, and which sub-pixel phase
// they are drawn at (chosen from the card, so a card looks the same wherever
// it lies in one style).
struct IndexPlacement {
  int rank_centre2;  // twice the x of the rank's centre (half pixels)
  int rank_top;
  int small_suit_top;
  int large_suit_centre2;
  int large_suit_top;
};
IndexPlacement PlaceIndex(Card c, int mx, int my, IndexStyle style);
int GlyphPhase(Card c, IndexStyle style);

void DrawCardFace(Picture& p, Card c, int mx, int my, IndexStyle style);

// The box a suit symbol of a card face covers (its alpha map): the small suit
// below the rank, an Ace's centre pip, a court card's pip under its picture.
// The last two are drawn at one phase only, so they look the same on every
// card of a suit.
enum class SuitMark { kSmall, kAcePip, kCourtPip };
Box SuitMarkBox(Card c, int mx, int my, IndexStyle style, SuitMark mark);
// A face-down card with its top left corner at (left, top).
void DrawCardBack(Picture& p, int left, int top);
// The outline of an empty place for a card, top left corner at (left, top).
void DrawEmptySlot(Picture& p, int left, int top, COLORREF felt);

// The ink colour of a card.
COLORREF InkOf(Card c);

}  // namespace practice
