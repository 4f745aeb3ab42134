#include "practice/cards.h"

namespace practice {

char RankLetter(int rank) {
  static const char kLetters[] = ".A23456789TJQK";
  return rank >= 1 && rank <= 13 ? kLetters[rank] : '.';
}

void NewDeck(Card (&deck)[52]) {
  for (int s = 0; s < 4; ++s) {
    for (int r = 1; r <= 13; ++r) deck[s * 13 + r - 1] = Card{r, kSuits[s]};
  }
}

}  // namespace practice
