#include "screen/image/packed_rows.h"

#include <cstring>

int PackedStride(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

void UnpackIndexRow(const uint8_t* packed, int bits, int width, uint8_t* indices) {
  const int per_byte = 8 / bits;
  const int mask = (1 << bits) - 1;
  for (int x = 0; x < width; ++x) {
    int shift = 8 - bits * (x % per_byte + 1);
    indices[x] = static_cast<uint8_t>((packed[x / per_byte] >> shift) & mask);
  }
}

void PackIndexRow(const uint8_t* indices, int bits, int width, uint8_t* packed) {
  std::memset(packed, 0, static_cast<size_t>(PackedStride(width, bits)));
  const int per_byte = 8 / bits;
  const int mask = (1 << bits) - 1;
  for (int x = 0; x < width; ++x) {
    int shift = 8 - bits * (x % per_byte + 1);
    packed[x / per_byte] |= static_cast<uint8_t>((indices[x] & mask) << shift);
  }
}
