// Counting set bits without the processor's population-count instruction,
// which not every processor the program may meet has: the bits are summed
// in ever wider fields, a handful of plain operations per word.
#pragma once

#include <cstdint>

// Per byte of the result: how many bits of that byte of x are set (0 to 8).
inline uint64_t BitsPerByte(uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  return (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
}

// The sum of the bytes of per-byte counts whose bytes are each at most 255.
inline int SumOfBytes(uint64_t counts) {
  counts = (counts & 0x00FF00FF00FF00FFull) + ((counts >> 8) & 0x00FF00FF00FF00FFull);
  return static_cast<int>((counts * 0x0001000100010001ull) >> 48);
}

inline int BitCount(uint64_t x) { return SumOfBytes(BitsPerByte(x)); }
