#include "screen/input/windows_above.h"

#include <algorithm>
#include <cstdint>

namespace {

bool SameRect(RECT a, RECT b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool Holds(RECT r, LONG x, LONG y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// What shows of `area` changes only at the edges: the pixels from `first`
// up to `last` (exclusive) where a run of shown or covered pixels can start
// or end, with the close_to one kept inside that span.
std::vector<LONG> Candidates(LONG first, LONG last, LONG close_to, const std::vector<RECT>& covers,
                             bool columns) {
  std::vector<LONG> edges{first, last, std::clamp(close_to, first, last - 1)};
  for (const RECT& c : covers) {
    edges.push_back(columns ? c.left : c.top);
    edges.push_back(columns ? c.right : c.bottom);
  }
  std::vector<LONG> at;
  for (LONG e : edges) {
    for (LONG v : {e - 1, e}) {
      if (v >= first && v < last) at.push_back(v);
    }
  }
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  return at;
}

}  // namespace

bool operator==(const WindowAbove& a, const WindowAbove& b) {
  return a.window == b.window && SameRect(a.rect, b.rect) && a.own == b.own;
}

bool operator==(const WindowStack& a, const WindowStack& b) {
  return SameRect(a.rect, b.rect) && a.above == b.above;
}

bool RectsMeet(RECT a, RECT b) {
  const RECT c = RectsCommon(a, b);
  return c.right > c.left && c.bottom > c.top;
}

RECT RectsCommon(RECT a, RECT b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

bool UncoveredPointNearest(RECT area, const std::vector<RECT>& covers, POINT close_to,
                           POINT* found) {
  if (area.right <= area.left || area.bottom <= area.top) return false;
  const std::vector<LONG> xs = Candidates(area.left, area.right, close_to.x, covers, true);
  const std::vector<LONG> ys = Candidates(area.top, area.bottom, close_to.y, covers, false);
  bool any = false;
  int64_t best = 0;
  for (LONG x : xs) {
    for (LONG y : ys) {
      bool covered = false;
      for (const RECT& c : covers) {
        if (Holds(c, x, y)) {
          covered = true;
          break;
        }
      }
      if (covered) continue;
      const int64_t dx = int64_t{x} - close_to.x;
      const int64_t dy = int64_t{y} - close_to.y;
      const int64_t d = dx * dx + dy * dy;
      if (!any || d < best) {
        any = true;
        best = d;
        *found = POINT{x, y};
      }
    }
  }
  return any;
}
