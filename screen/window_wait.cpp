#include "screen/window_wait.h"

#include <utility>

#include "screen/input/input_device.h"

namespace {

bool SameRect(RECT a, RECT b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The game's window rectangle r (inclusive, in game-window coordinates) on
// the screen, with what lies over it.
WaitGeometry GeometryOf(InputDevice& d, HWND window, RECT r) {
  WaitGeometry g;
  const WindowStack stack = d.StackAbove(window);
  const LONG left = stack.rect.left + r.left;
  const LONG top = stack.rect.top + r.top;
  g.game = RECT{left, top, left + (r.right - r.left) + 1, top + (r.bottom - r.top) + 1};
  g.screen_width = d.ScreenWidth();
  g.screen_height = d.ScreenHeight();
  for (const WindowAbove& w : stack.above) {
    if (RectsMeet(w.rect, g.game)) g.over.push_back(w);
  }
  return g;
}

}  // namespace

bool operator==(const WaitGeometry& a, const WaitGeometry& b) {
  return SameRect(a.game, b.game) && a.screen_width == b.screen_width &&
         a.screen_height == b.screen_height && a.over == b.over;
}

PlayWait WaitInGeometry(const WaitGeometry& g) {
  if (g.game.left < 0 || g.game.top < 0 || g.game.right > g.screen_width ||
      g.game.bottom > g.screen_height) {
    return PlayWait::kOffScreen;
  }
  // Each window hides what it covers of those below it.
  std::vector<RECT> higher;
  for (const WindowAbove& w : g.over) {
    const RECT over_game = RectsCommon(w.rect, g.game);
    POINT shown{0, 0};
    if (w.own &&
        UncoveredPointNearest(over_game, higher, POINT{over_game.left, over_game.top}, &shown)) {
      return PlayWait::kOwnWindow;
    }
    higher.push_back(w.rect);
  }
  return g.over.empty() ? PlayWait::kNone : PlayWait::kOtherWindow;
}

PlayWait WindowWaits::Seen(PlayedGame& game) {
  if (!game.IsValid()) return PlayWait::kNotLocated;
  InputDevice& d = InputDeviceInUse();
  HWND window = game.Window();
  if (!d.WindowExists(window)) return PlayWait::kNotLocated;
  const RECT r = game.Area();
  if (r.right >= r.left && r.bottom >= r.top) {
    WaitGeometry now = GeometryOf(d, window, r);
    if (!judged_ || now != last_) {
      verdict_ = WaitInGeometry(now);
      last_ = std::move(now);
      judged_ = true;
    }
    if (verdict_ != PlayWait::kNone) return verdict_;
  }
  return game.IsActive() ? PlayWait::kNone : PlayWait::kNotInFront;
}
