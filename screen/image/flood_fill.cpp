#include "screen/image/flood_fill.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

constexpr int kStepX[8] = {1, -1, 0, 0, 1, -1, 1, -1};
constexpr int kStepY[8] = {0, 0, 1, -1, 1, 1, -1, -1};

struct Frame {
  int x;
  int y;
  int next;  // the next neighbour to visit
};

uint8_t* PixelAt(uint8_t* pixels, int x, int y, int rowLength) {
  return pixels + static_cast<ptrdiff_t>(y) * rowLength + static_cast<ptrdiff_t>(x) * 3;
}

}  // namespace

void FloodFillBlob(uint8_t* pixels, int x, int y, uint8_t red, uint8_t green, uint8_t blue,
                   int width, int height, int rowLength, int maxWidth, int maxHeight, RECT& box,
                   std::vector<POINT>& points, bool diagonal) {
  const int neighbours = diagonal ? 8 : 4;
  std::vector<Frame> stack;

  // One step of the fill at depth stack.size() + 1; true when the pixel was
  // taken and its neighbours are to be visited.
  auto take = [&](int px, int py) {
    const int depth = static_cast<int>(stack.size()) + 1;
    if (px < 0 || py < 0 || px >= width || py >= height) {
      box = RECT{-maxWidth, -maxHeight, maxWidth, maxHeight};
      return false;
    }
    uint8_t* p = PixelAt(pixels, px, py, rowLength);
    if (p[0] != blue || p[1] != green || p[2] != red) return false;
    box.left = std::min<LONG>(box.left, px);
    box.right = std::max<LONG>(box.right, px);
    box.top = std::min<LONG>(box.top, py);
    box.bottom = std::max<LONG>(box.bottom, py);
    if (static_cast<long long>(box.right) - box.left > maxWidth ||
        static_cast<long long>(box.bottom) - box.top > maxHeight || depth > kFloodFillDepthLimit) {
      return false;
    }
    points.push_back(POINT{px, py});
    p[0] = static_cast<uint8_t>(p[0] + 1);
    p[1] = static_cast<uint8_t>(p[1] + 1);
    p[2] = static_cast<uint8_t>(p[2] + 1);
    return true;
  };

  if (!take(x, y)) return;
  stack.push_back(Frame{x, y, 0});
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == neighbours) {
      stack.pop_back();
      continue;
    }
    const int nx = top.x + kStepX[top.next];
    const int ny = top.y + kStepY[top.next];
    ++top.next;
    if (take(nx, ny)) stack.push_back(Frame{nx, ny, 0});
  }
}

void PaintSpread(uint8_t* pixels, int x, int y, uint8_t red, uint8_t green, uint8_t blue,
                 int width, int height, int rowLength, int spread) {
  if (spread < 0) return;
  // The diamond's edges in 64 bits: a spread may be any int.
  const int top = static_cast<int>(std::max<int64_t>(0, int64_t{y} - spread));
  const int bottom = static_cast<int>(std::min<int64_t>(height - 1, int64_t{y} + spread));
  for (int py = top; py <= bottom; ++py) {
    const int64_t reach = spread - (py > y ? int64_t{py} - y : int64_t{y} - py);
    const int left = static_cast<int>(std::max<int64_t>(0, x - reach));
    const int right = static_cast<int>(std::min<int64_t>(width - 1, x + reach));
    for (int px = left; px <= right; ++px) {
      uint8_t* p = PixelAt(pixels, px, py, rowLength);
      p[0] = blue;
      p[1] = green;
      p[2] = red;
    }
  }
}
