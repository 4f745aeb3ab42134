// Growing a blob of one exact colour from a pixel, and painting a diamond.
// Both work on 24-bit pixel rows in place: row y starts at
// pixels + y * rowLength, each pixel blue, green, red bytes, y downward.
#pragma once

#include <cstdint>
#include <vector>

#include "base/wintypes.h"

// The deepest a fill goes: a pixel reached through more steps than this is
// not taken, and the box tells the caller that the blob reached a limit.
constexpr int kFloodFillDepthLimit = 7000;

// Depth-first fill from (x, y) of the pixels whose bytes equal the colour:
// each taken pixel is appended to points, extends box, and is marked by
// adding 1 (mod 256) to each of its bytes; then the fill goes on at
// (x+1, y), (x-1, y), (x, y+1), (x, y-1), each completely before the next,
// and with diagonal also at (x+1, y+1), (x-1, y+1), (x+1, y-1), (x-1, y-1).
// A step that leaves the picture sets box to (-maxWidth, -maxHeight,
// maxWidth, maxHeight). A pixel is not taken once the box is wider than
// maxWidth or higher than maxHeight, or beyond the depth limit.
//
// The caller sets box to (x, y, x, y) and empties points first, and writes
// the colour back into the marked pixels afterwards. The visit order and
// the limits are those of a recursive fill, kept on an explicit stack so
// that a large blob cannot overflow the thread's stack.
void FloodFillBlob(uint8_t* pixels, int x, int y, uint8_t red, uint8_t green, uint8_t blue,
                   int width, int height, int rowLength, int maxWidth, int maxHeight, RECT& box,
                   std::vector<POINT>& points, bool diagonal);

// Paints every pixel within Manhattan distance spread of (x, y) (|dx| + |dy|
// at most spread) with the colour; pixels outside the picture are skipped.
void PaintSpread(uint8_t* pixels, int x, int y, uint8_t red, uint8_t green, uint8_t blue,
                 int width, int height, int rowLength, int spread);
