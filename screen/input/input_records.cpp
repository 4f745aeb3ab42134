#include "screen/input/input_records.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

LONG AbsoluteCoordinate(int pixel, int extent) {
  if (extent <= 1) return 0;
  auto scaled = static_cast<int64_t>((65535.0 / (extent - 1)) * pixel);
  // The first coordinate d with floor(d * extent / 65536) == pixel.
  int64_t numerator = static_cast<int64_t>(pixel) * 65536;
  int64_t lowest = numerator / extent;
  if (lowest * extent < numerator) ++lowest;
  return static_cast<LONG>(std::max(scaled, lowest));
}

MouseRecord MoveRecordTo(int x, int y, int width, int height) {
  MouseRecord record;
  record.dx = AbsoluteCoordinate(x, width);
  record.dy = AbsoluteCoordinate(y, height);
  record.flags = kMouseMoveAbsolute;
  return record;
}

int MapButton(int button, bool swapped) {
  if (!swapped || button == 2) return button;
  if (button == 0) return 1;
  if (button == 1) return 0;
  return button;
}

DWORD ClickDownFlag(int mapped) {
  if (mapped == 1) return kMouseRightDown;
  if (mapped == 2) return kMouseMiddleDown;
  return kMouseLeftDown;
}

DWORD ClickUpFlag(int mapped) {
  if (mapped == 1) return kMouseRightUp;
  if (mapped == 2) return kMouseMiddleUp;
  return kMouseLeftUp;
}

DWORD DragDownFlag(int mapped) { return mapped == 0 ? kMouseLeftDown : kMouseRightDown; }
DWORD DragUpFlag(int mapped) { return mapped == 0 ? kMouseLeftUp : kMouseRightUp; }

bool FlagButton(DWORD flags, int* button, bool* down) {
  const DWORD flag = flags & ~kMouseMoveAbsolute;
  for (int b = 0; b < 3; ++b) {
    if (flag == ClickDownFlag(b) || flag == ClickUpFlag(b)) {
      *button = b;
      *down = flag == ClickDownFlag(b);
      return true;
    }
  }
  return false;
}

namespace {
LONG Toward(LONG from, LONG to, LONG step) { return to > from ? from + step : from - step; }
}  // namespace

DragWaypoints DragWaypointsFor(POINT a, POINT b, int waypoints) {
  int d = waypoints + 2;
  LONG sx = std::abs(b.x - a.x) / d;
  LONG sy = std::abs(b.y - a.y) / d;
  return DragWaypoints{POINT{Toward(a.x, b.x, sx), Toward(a.y, b.y, sy)},
                       POINT{Toward(a.x, b.x, 2 * sx), Toward(a.y, b.y, 2 * sy)}};
}

POINT DragStepPoint(POINT a, POINT b, int i, int n) {
  float fraction = static_cast<float>(i) * (1.0f / static_cast<float>(n));
  return POINT{a.x + static_cast<LONG>(static_cast<float>(b.x - a.x) * fraction),
               a.y + static_cast<LONG>(static_cast<float>(b.y - a.y) * fraction)};
}

int PixelOfCoordinate(LONG d, int extent) {
  return static_cast<int>((static_cast<int64_t>(d) * extent) >> 16);
}

void MoveTrail::Moved(POINT target) {
  if (count_ == kKept) {
    for (int i = 1; i < kKept; ++i) targets_[i - 1] = targets_[i];
    --count_;
  }
  targets_[count_++] = target;
}

bool MoveTrail::WentBack(POINT cursor) const {
  if (count_ == 0) return false;
  POINT target = last();
  if (cursor.x == target.x && cursor.y == target.y) return false;
  for (int i = 0; i + 1 < count_; ++i) {
    if (targets_[i].x == cursor.x && targets_[i].y == cursor.y) return true;
  }
  return false;
}
