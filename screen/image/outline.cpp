#include "screen/image/outline.h"

#include <algorithm>

void OutlineInBitmap(Picture& picture, int left, int top, int right, int bottom) {
  auto plot = [&picture](int x, int y) {
    if (picture.contains(x, y)) picture.SetPixel(x, y, kGreenPenColor);
  };
  // Only the part of each edge that can lie on the picture is walked.
  for (int x = std::max(left, -1); x <= std::min(right, picture.width()); ++x) {
    plot(x, top);
    plot(x, bottom);
  }
  for (int y = std::max(top, -1); y <= std::min(bottom, picture.height()); ++y) {
    plot(left, y);
    plot(right, y);
  }
}
