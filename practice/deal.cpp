#include "practice/deal.h"

namespace practice {

uint32_t MixSeed(uint32_t a, uint32_t b) {
  // The finaliser of MurmurHash3 over a combination of both values.
  uint32_t h = a * 0x9E3779B9u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

DealRandom::DealRandom(uint32_t seed) : state_(MixSeed(seed, 0x51A7D00Du)) {
  if (state_ == 0) state_ = 0x6D2B79F5u;
}

uint32_t DealRandom::Next() {
  uint32_t x = state_;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  state_ = x;
  return x;
}

uint32_t DealRandom::Below(uint32_t n) {
  // Draws in the top part of the range that is not a whole multiple of n
  // would favour small results; they are drawn again.
  uint32_t limit = 0xFFFFFFFFu - 0xFFFFFFFFu % n;
  uint32_t r;
  do {
    r = Next();
  } while (r >= limit);
  return r % n;
}

void ShuffledDeck(uint32_t seed, Card (&deck)[52]) {
  NewDeck(deck);
  DealRandom random(seed);
  for (uint32_t i = 51; i > 0; --i) {
    uint32_t j = random.Below(i + 1);
    Card t = deck[i];
    deck[i] = deck[j];
    deck[j] = t;
  }
}

}  // namespace practice
