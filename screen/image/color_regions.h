// Where a colour lies as a whole: the bounding box of its pixels, clusters
// of them, and recolouring the pixels near it. Pixels are visited row by
// row from the top, each row from the left; a pixel matches a colour when
// each of red, green and blue lies within the tolerance (ColorsMatch).
// Rectangles are inclusive; an unset one is (-1, -1, -1, -1).
#pragma once

#include <vector>

#include "base/wintypes.h"
#include "screen/image/picture.h"

// out := the box of the matching pixels. The first match is the anchor;
// with a maximum distance other than 0, a later match more than that many
// columns or rows from the anchor is ignored. False, and out untouched,
// when no pixel matches.
bool ColorBoundingBox(const Picture& bitmap, COLORREF color, int tolerance, RECT& out,
                      int maxDistance);
// The same on the window's rectangle (CaptureRect), the box in window
// coordinates.
bool ColorBoundingBoxInWindow(HWND window, COLORREF color, int left, int top, int right,
                              int bottom, int tolerance, RECT& out, int maxDistance);

// Clusters are squares of side 2 * radius + 1 around their first pixel: a
// matching pixel joins the oldest cluster whose seed lies within the radius
// in both axes, or seeds a new one. out := the boxes of the clusters with
// at least minCount pixels, oldest first; false, and out untouched, when
// none has.
bool ColorClusters(const Picture& bitmap, COLORREF color, int tolerance, std::vector<RECT>& out,
                   int radius, int minCount);
bool ColorClustersInWindow(HWND window, COLORREF color, int left, int top, int right, int bottom,
                           int tolerance, std::vector<RECT>& out, int radius, int minCount);

// out := the picture with every matching pixel set to newColor and, with a
// spread other than 0, every pixel within that Manhattan distance of it too;
// painted pixels are visited later with their new colour. In a palette
// picture each match takes the nearest palette entry and nothing spreads.
// out may be the input itself. True when some pixel matched.
bool ReplaceColor(const Picture& bitmap, COLORREF color, COLORREF newColor, Picture& out,
                  int tolerance, int spread);
