#include "screen/image/color_regions.h"

#include <algorithm>
#include <cstdlib>

#include "screen/image/capture.h"
#include "screen/image/color_match.h"
#include "screen/image/flood_fill.h"

namespace {

constexpr RECT kUnset{-1, -1, -1, -1};

bool IsUnset(const RECT& r) {
  return r.left == -1 && r.top == -1 && r.right == -1 && r.bottom == -1;
}

void Extend(RECT& box, int x, int y) {
  if (IsUnset(box)) {
    box = RECT{x, y, x, y};
    return;
  }
  box.left = std::min<LONG>(box.left, x);
  box.right = std::max<LONG>(box.right, x);
  box.top = std::min<LONG>(box.top, y);
  box.bottom = std::max<LONG>(box.bottom, y);
}

// Calls f(x, y) for every matching pixel, in reading order.
template <class F>
void ForEachMatch(const Picture& bitmap, COLORREF color, int tolerance, F f) {
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (ColorsMatch(bitmap.GetPixel(x, y), color, tolerance)) f(x, y);
    }
  }
}

RECT Moved(RECT r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

}  // namespace

bool ColorBoundingBox(const Picture& bitmap, COLORREF color, int tolerance, RECT& out,
                      int maxDistance) {
  RECT box = kUnset;
  bool anchored = false;
  int ax = 0, ay = 0;
  ForEachMatch(bitmap, color, tolerance, [&](int x, int y) {
    if (!anchored) {
      anchored = true;
      ax = x;
      ay = y;
    } else if (maxDistance != 0 && (std::abs(x - ax) > maxDistance || std::abs(y - ay) > maxDistance)) {
      return;
    }
    Extend(box, x, y);
  });
  if (!anchored) return false;
  out = box;
  return true;
}

bool ColorBoundingBoxInWindow(HWND window, COLORREF color, int left, int top, int right,
                              int bottom, int tolerance, RECT& out, int maxDistance) {
  Picture crop;
  CaptureRect(window, left, top, right, bottom, crop, false);
  RECT box;
  if (!ColorBoundingBox(crop, color, tolerance, box, maxDistance)) return false;
  out = Moved(box, left, top);
  return true;
}

bool ColorClusters(const Picture& bitmap, COLORREF color, int tolerance, std::vector<RECT>& out,
                   int radius, int minCount) {
  std::vector<POINT> seeds;
  std::vector<RECT> boxes;
  std::vector<int> counts;
  ForEachMatch(bitmap, color, tolerance, [&](int x, int y) {
    size_t k = 0;
    while (k < seeds.size() &&
           !(std::abs(x - seeds[k].x) <= radius && std::abs(y - seeds[k].y) <= radius)) {
      ++k;
    }
    if (k == seeds.size()) {
      seeds.push_back(POINT{x, y});
      boxes.push_back(kUnset);
      counts.push_back(0);
    }
    ++counts[k];
    Extend(boxes[k], x, y);
  });
  std::vector<RECT> selected;
  for (size_t k = 0; k < boxes.size(); ++k) {
    if (counts[k] >= minCount) selected.push_back(boxes[k]);
  }
  if (selected.empty()) return false;
  out = std::move(selected);
  return true;
}

bool ColorClustersInWindow(HWND window, COLORREF color, int left, int top, int right, int bottom,
                           int tolerance, std::vector<RECT>& out, int radius, int minCount) {
  Picture crop;
  CaptureRect(window, left, top, right, bottom, crop, false);
  std::vector<RECT> boxes;
  if (!ColorClusters(crop, color, tolerance, boxes, radius, minCount)) return false;
  for (RECT& r : boxes) r = Moved(r, left, top);
  out = std::move(boxes);
  return true;
}

bool ReplaceColor(const Picture& bitmap, COLORREF color, COLORREF newColor, Picture& out,
                  int tolerance, int spread) {
  Picture result = bitmap;
  bool matched = false;
  const bool palette = result.has_palette();
  for (int y = 0; y < result.height(); ++y) {
    for (int x = 0; x < result.width(); ++x) {
      if (!ColorsMatch(result.GetPixel(x, y), color, tolerance)) continue;
      matched = true;
      result.SetPixel(x, y, newColor);
      if (!palette && spread != 0) {
        PaintSpread(result.row(0), x, y, GetRValue(newColor), GetGValue(newColor),
                    GetBValue(newColor), result.width(), result.height(), result.stride(), spread);
      }
    }
  }
  out = std::move(result);
  return matched;
}
