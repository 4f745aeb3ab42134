// Splitting 24-bit rows into colour planes: the blue, green and red bytes of
// consecutive pixels each laid out consecutively, as the vector scans read
// them.
#pragma once

#include <cstdint>

// b[x], g[x], r[x] := the blue, green and red bytes of pixel x of the row,
// for x < count. The planes must not overlap the row.
void SplitIntoPlanes(const uint8_t* row, int count, uint8_t* b, uint8_t* g, uint8_t* r);
