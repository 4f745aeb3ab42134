// The outline of a set of points. Both keep the input order and leave the
// input alone (out may be the input itself).
#pragma once

#include <vector>

#include "base/wintypes.h"

// out := the points that lack at least one of their four neighbours
// (left, right, above, below) in the set.
void BoundaryPoints(const std::vector<POINT>& points, std::vector<POINT>& out);
// out := the points that are the leftmost or rightmost of their row or the
// topmost or bottommost of their column, each position once.
void ExtremePoints(const std::vector<POINT>& points, std::vector<POINT>& out);
