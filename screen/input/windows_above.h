// The windows that lie over a window, as its input sees them: each visible
// top-level window above the window's root in the z-order, with its screen
// rectangle. Input for the window lands where none of them holds the point,
// so from these rectangles alone the input routines can tell what covers a
// window and find a point of it that still shows, with no point probes.
//
// Screen rectangles here are as GetWindowRect gives them: right and bottom
// lie just outside. Pure: no platform call.
#pragma once

#include <vector>

#include "base/wintypes.h"

struct WindowAbove {
  HWND window = nullptr;
  RECT rect{0, 0, 0, 0};
  bool own = false;  // a window of this program
};

struct WindowStack {
  // The screen rectangle of the window asked about.
  RECT rect{0, 0, 0, 0};
  // The visible windows above its root, the one on top first.
  std::vector<WindowAbove> above;
};

bool operator==(const WindowAbove& a, const WindowAbove& b);
bool operator==(const WindowStack& a, const WindowStack& b);
inline bool operator!=(const WindowStack& a, const WindowStack& b) { return !(a == b); }

// The rectangles share a pixel.
bool RectsMeet(RECT a, RECT b);
// The pixels both hold; empty (right <= left or bottom <= top) when they
// share none.
RECT RectsCommon(RECT a, RECT b);

// The pixel of `area` that none of `covers` holds nearest to `close_to`
// (Euclidean; of equal ones the first found, columns left to right, rows
// top to bottom); false when every pixel of it is covered. A nearest pixel
// of what shows lies on the column of `close_to`, or on a column at an edge of
// `area` or of a cover or just beside one, and likewise for its row, so only
// those are tried.
bool UncoveredPointNearest(RECT area, const std::vector<RECT>& covers, POINT close_to,
                           POINT* found);
