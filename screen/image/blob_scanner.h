// Developer tools that find the blobs of one exact colour in a picture: the
// pixels of that colour reachable from a seed through side neighbours (and
// diagonal ones with eightWay). They scan a copy; the picture given stays
// as it was. A palette picture, or an empty one, holds no blob.
//
// Seeds: pixels are visited in reading order, the end of a row followed by
// the start of the next; a pixel of the colour is a seed only when an
// other-coloured pixel came since the last seed. So the very first pixel is
// never a seed, and a run of the colour gives at most one, at its start.
// A blob is grown from its seed as FloodFillBlob grows it, with the same
// size and depth limits, and restored before the next seed is looked for.
// Box width and height count right - left and bottom - top.
#pragma once

#include <vector>

#include "base/wintypes.h"
#include "screen/image/picture.h"

// outline := the boundary of the first blob (its pixels that lack a side
// neighbour in it, in fill order); without a blob outline keeps what it
// held. With show, the outline is painted into the copy (red 255, green 121,
// blue 5), which is shown on the screen whether a blob was found or not.
// The two unnamed integers are not read.
void FindFirstBlobOutline(const Picture& bitmap, COLORREF color, int, int, int maxWidth,
                          int maxHeight, std::vector<POINT>& outline, bool eightWay, bool show);

// Appends the box of each blob whose box is more than its seed pixel and
// whose width and height lie within the minimum and maximum. A seed inside
// a box already in the list (the caller's too) is skipped. With maxCount
// other than 0 the scan ends once the list holds more than maxCount boxes.
void FindBlobBoxes(const Picture& bitmap, COLORREF color, int minWidth, int minHeight,
                   int maxWidth, int maxHeight, std::vector<RECT>& boxes, unsigned maxCount,
                   bool eightWay);
// The same; with each box appended, the blob's pixels in fill order too.
void FindBlobs(const Picture& bitmap, COLORREF color, int minWidth, int minHeight, int maxWidth,
               int maxHeight, std::vector<RECT>& boxes, std::vector<std::vector<POINT>>& pixels,
               unsigned maxCount, bool eightWay);
