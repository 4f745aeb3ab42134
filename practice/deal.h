// The practice board's own random numbers and shuffle: the same seed deals
// the same cards in every build, whatever the platform's library does.
#pragma once

#include <cstdint>

#include "practice/cards.h"

namespace practice {

// xorshift32 over a state mixed from the seed, so that every 32-bit seed
// (0 included) starts a different, non-zero state.
class DealRandom {
 public:
  explicit DealRandom(uint32_t seed);
  uint32_t Next();
  // Uniform in 0 .. n-1 (n > 0), without the bias of a plain remainder.
  uint32_t Below(uint32_t n);

 private:
  uint32_t state_;
};

// A well-mixed 32-bit value of two; used to derive per-deal seeds.
uint32_t MixSeed(uint32_t a, uint32_t b);

// The 52 cards in the order the seed gives (Fisher-Yates).
void ShuffledDeck(uint32_t seed, Card (&deck)[52]);

}  // namespace practice
