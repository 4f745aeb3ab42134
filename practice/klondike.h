// The rules of the practice board's game: Klondike, draw three, seven
// columns, four foundations, unlimited passes through the stock. This holds
// the cards and the moves; where they lie on the page is the board's.
#pragma once

#include <cstdint>
#include <vector>

#include "practice/cards.h"

namespace practice {

struct Column {
  std::vector<Card> face_down;  // back() lies directly under the face-up run
  std::vector<Card> face_up;    // [0] the base card, back() the exposed card
};

enum class PileKind { kNone, kStock, kWaste, kFoundation, kColumn };

struct PileRef {
  PileKind kind = PileKind::kNone;
  int index = 0;  // foundation 0..3 or column 0..6
};

inline bool operator==(PileRef a, PileRef b) { return a.kind == b.kind && a.index == b.index; }

struct Klondike {
  std::vector<Card> stock;  // back() is the next card to turn
  std::vector<Card> waste;  // back() is the playable card
  // How many of the waste's top cards lie fanned out (0 to 3): the cards of
  // the last turn, fewer as they are played, at least 1 while the waste holds
  // cards.
  int fan = 0;
  std::vector<Card> foundations[4];  // back() is the visible card
  Column columns[7];
};

// Column i gets i face-down cards and one face-up card; the other 24 cards
// make the stock. Dealt from ShuffledDeck(seed).
Klondike DealKlondike(uint32_t seed);

// Turns up to three cards from the stock onto the waste; false when the
// stock is empty.
bool TurnStock(Klondike& k);
// Turns the waste over into the stock; only when the stock is empty and the
// waste is not.
bool TurnWasteOver(Klondike& k);

// Whether card c may go onto foundation f, or onto column i.
bool FitsFoundation(const Klondike& k, Card c, int f);
bool FitsColumn(const Klondike& k, Card c, int i);
// The first foundation card c fits on, or -1.
int FoundationFor(const Klondike& k, Card c);

// How many cards a move from this pile takes when the card at picked_index
// (0 = the pile's bottom card; for a column, of its face-up run) is picked
// up: the card and those lying on it, or 0 when that card cannot be picked
// up (a covered waste or foundation card, an index outside the pile).
int MovableCount(const Klondike& k, PileRef from, int picked_index);

// Moves the top `count` cards of `from` onto `to` when the rules allow it
// (a run from a column, one card from the waste or a foundation; onto a
// column or a foundation). A face-down card left exposed turns up. False,
// and nothing changed, when the move is not allowed.
bool MoveCards(Klondike& k, PileRef from, int count, PileRef to);

// All 52 cards are on the foundations.
bool IsWon(const Klondike& k);
// Every card is in exactly one place and there are 52 of them.
int CardCount(const Klondike& k);

}  // namespace practice
