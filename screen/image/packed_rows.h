// Rows of 1-, 4- or 8-bit palette indices packed as BMP files and
// device-independent bitmaps store them: the leftmost pixel in the highest
// bits of the first byte.
#pragma once

#include <cstdint>

// Bytes per packed row, rounded up to a multiple of 4.
int PackedStride(int width, int bits);
void UnpackIndexRow(const uint8_t* packed, int bits, int width, uint8_t* indices);
// Writes the whole packed row, padding bits zero.
void PackIndexRow(const uint8_t* indices, int bits, int width, uint8_t* packed);
