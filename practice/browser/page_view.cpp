#include "practice/browser/page_view.h"

#include <cstring>
#include <vector>

#include "practice/colors.h"

namespace practice {

namespace {

// Floor division, so that points left of or above the page stay outside it.
int FloorDiv(long long a, long long b) {
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return static_cast<int>(q);
}

}  // namespace

POINT ViewToPage(POINT view, int zoom) {
  if (zoom <= 0) zoom = 100;
  return POINT{FloorDiv(static_cast<long long>(view.x) * 100, zoom),
               FloorDiv(static_cast<long long>(view.y) * 100, zoom)};
}

Picture ComposeView(const Picture& page, int width, int height, int zoom) {
  Picture view(width, height);
  if (view.empty()) return view;
  const uint8_t bg[3] = {GetBValue(kPageBackground), GetGValue(kPageBackground),
                         GetRValue(kPageBackground)};
  // Which page column each view column shows, or -1 for background.
  std::vector<int> source_x(width);
  for (int vx = 0; vx < width; ++vx) {
    int px = ViewToPage(POINT{vx, 0}, zoom).x;
    source_x[vx] = px < page.width() ? px : -1;
  }
  for (int vy = 0; vy < height; ++vy) {
    uint8_t* out = view.row(vy);
    int py = ViewToPage(POINT{0, vy}, zoom).y;
    const uint8_t* in = py < page.height() ? page.row(py) : nullptr;
    if (in != nullptr && zoom == 100) {
      int n = width < page.width() ? width : page.width();
      std::memcpy(out, in, static_cast<size_t>(n) * 3);
      for (int vx = n; vx < width; ++vx) std::memcpy(out + vx * 3, bg, 3);
      continue;
    }
    for (int vx = 0; vx < width; ++vx) {
      int px = source_x[vx];
      const uint8_t* src = (in != nullptr && px >= 0) ? in + px * 3 : bg;
      std::memcpy(out + vx * 3, src, 3);
    }
  }
  return view;
}

}  // namespace practice
