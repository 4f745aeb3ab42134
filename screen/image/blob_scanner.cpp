#include "screen/image/blob_scanner.h"

#include "screen/image/display.h"
#include "screen/image/flood_fill.h"
#include "screen/image/point_sets.h"

namespace {

constexpr COLORREF kOutlineColor = RGB(255, 121, 5);

struct Blob {
  RECT box;
  std::vector<POINT> pixels;
};

bool IsColor(const Picture& p, int x, int y, COLORREF c) {
  const uint8_t* px = p.row(y) + x * 3;
  return px[0] == GetBValue(c) && px[1] == GetGValue(c) && px[2] == GetRValue(c);
}

bool Inside(const RECT& r, int x, int y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// Walks the seeds of the copy in reading order. At each seed, visit(x, y)
// decides; it returns false to end the scan.
template <class Visit>
void ForEachSeed(const Picture& copy, COLORREF color, Visit visit) {
  bool other_seen = false;
  for (int y = 0; y < copy.height(); ++y) {
    for (int x = 0; x < copy.width(); ++x) {
      if (!IsColor(copy, x, y, color)) {
        other_seen = true;
        continue;
      }
      if (!other_seen) continue;
      other_seen = false;
      if (!visit(x, y)) return;
    }
  }
}

// The blob grown from (x, y) in the copy, whose pixels get their colour
// back afterwards.
Blob GrowBlob(Picture& copy, int x, int y, COLORREF color, int maxWidth, int maxHeight,
              bool eightWay) {
  Blob blob{RECT{x, y, x, y}, {}};
  FloodFillBlob(copy.row(0), x, y, GetRValue(color), GetGValue(color), GetBValue(color),
                copy.width(), copy.height(), copy.stride(), maxWidth, maxHeight, blob.box,
                blob.pixels, eightWay);
  for (POINT p : blob.pixels) copy.SetPixel(p.x, p.y, color);
  return blob;
}

bool Acceptable(const RECT& box, int x, int y, int minWidth, int minHeight, int maxWidth,
                int maxHeight) {
  const long long width = static_cast<long long>(box.right) - box.left;
  const long long height = static_cast<long long>(box.bottom) - box.top;
  const bool seed_alone = box.left == x && box.right == x && box.top == y && box.bottom == y;
  return !seed_alone && width <= maxWidth && height <= maxHeight && height >= minHeight &&
         width >= minWidth;
}

void ScanBlobs(const Picture& bitmap, COLORREF color, int minWidth, int minHeight, int maxWidth,
               int maxHeight, std::vector<RECT>& boxes, std::vector<std::vector<POINT>>* pixels,
               unsigned maxCount, bool eightWay) {
  if (bitmap.has_palette() || bitmap.empty()) return;
  Picture copy = bitmap;
  ForEachSeed(copy, color, [&](int x, int y) {
    for (const RECT& known : boxes) {
      if (Inside(known, x, y)) return true;
    }
    Blob blob = GrowBlob(copy, x, y, color, maxWidth, maxHeight, eightWay);
    if (Acceptable(blob.box, x, y, minWidth, minHeight, maxWidth, maxHeight)) {
      boxes.push_back(blob.box);
      if (pixels != nullptr) pixels->push_back(std::move(blob.pixels));
      if (maxCount != 0 && boxes.size() > maxCount) return false;
    }
    return true;
  });
}

}  // namespace

void FindFirstBlobOutline(const Picture& bitmap, COLORREF color, int, int, int maxWidth,
                          int maxHeight, std::vector<POINT>& outline, bool eightWay, bool show) {
  if (bitmap.has_palette() || bitmap.empty()) return;
  Picture copy = bitmap;
  ForEachSeed(copy, color, [&](int x, int y) {
    Blob blob = GrowBlob(copy, x, y, color, maxWidth, maxHeight, eightWay);
    BoundaryPoints(blob.pixels, outline);
    if (show) {
      for (POINT p : outline) copy.SetPixel(p.x, p.y, kOutlineColor);
    }
    return false;
  });
  if (show) ShowBitmapOnScreen(copy);
}

void FindBlobBoxes(const Picture& bitmap, COLORREF color, int minWidth, int minHeight,
                   int maxWidth, int maxHeight, std::vector<RECT>& boxes, unsigned maxCount,
                   bool eightWay) {
  ScanBlobs(bitmap, color, minWidth, minHeight, maxWidth, maxHeight, boxes, nullptr, maxCount,
            eightWay);
}

void FindBlobs(const Picture& bitmap, COLORREF color, int minWidth, int minHeight, int maxWidth,
               int maxHeight, std::vector<RECT>& boxes, std::vector<std::vector<POINT>>& pixels,
               unsigned maxCount, bool eightWay) {
  ScanBlobs(bitmap, color, minWidth, minHeight, maxWidth, maxHeight, boxes, &pixels, maxCount,
            eightWay);
}
