// Playing cards of the practice board.
#pragma once

#include <cstdint>

namespace practice {

// Suits in deck order; the letters are the ones the board reader writes.
constexpr char kSuits[4] = {'S', 'H', 'D', 'C'};

struct Card {
  int rank = 0;    // 1 (Ace) to 13 (King)
  char suit = 0;   // 'S', 'H', 'D' or 'C'
};

inline bool operator==(Card a, Card b) { return a.rank == b.rank && a.suit == b.suit; }
inline bool operator!=(Card a, Card b) { return !(a == b); }

inline bool IsRed(Card c) { return c.suit == 'H' || c.suit == 'D'; }
// The reader's colour numbers: 1 black, 2 red.
inline int ColorNumber(Card c) { return IsRed(c) ? 2 : 1; }

// 'A', '2' to '9', 'T', 'J', 'Q', 'K'; '.' for anything else.
char RankLetter(int rank);

// The 52 cards, suit by suit in kSuits order, Ace to King.
void NewDeck(Card (&deck)[52]);

}  // namespace practice
