#include "tests/screen/screen_testing.h"

#include <cstdint>
#include <cstring>

#include "model/shared_values.h"
#include "screen/game_location.h"
#include "screen/game_window_finder.h"
#include "screen/image/capture.h"
#include "screen/image/color_match.h"
#include "screen/image/template_search.h"
#include "screen/image/trans_bmp.h"
#include "screen/play_settings.h"
#include "screen/screen_reading.h"

namespace screen_testing {

namespace {
const TickCountSource kPlatformClock = ScreenTickCount;
const ButtonSource kPlatformButton = PrimaryButtonDown;
}  // namespace

void ResetScreenState() {
  ScreenState = 0;
  GameLocated = false;
  MarkerPoint = POINT{0, 0};
  SearchRegion = 0;
  HomeMarkerSeen = false;
  HomeMarkerPoint = POINT{0, 0};
  ChromeWindow = nullptr;
  ZoomResetPending = false;
  ZoomResetTick = 0;
  GameWindowRect = RECT{0, 0, 0, 0};
  PreviousGameWindowRect = RECT{0, 0, 0, 0};
  LastGameWindow = nullptr;
  RememberedGameWindow = nullptr;
  MainDialogWnd = nullptr;
  ScreenTickCount = kPlatformClock;
  PrimaryButtonDown = kPlatformButton;

  ScreenStateTemplate = std::string(19, '.');
  LastReadFlags = std::string(19, '.');
  Element13Absent = true;
  Element13Count.store(0);
  Element13Point.store(POINT{0, 0});
  DeckPoint.store(POINT{0, 0});
  MoveFrom.store(POINT{0, 0});
  MoveTo.store(POINT{0, 0});
  ReadsSinceMoveSent = -1;
  Column0Point.store(POINT{0, 0});
  GameOriginCopy.store(POINT{0, 0});
  ScreenBoard.Clear();
  ScreenHistory.clear();
  GamesWon = 0;
  WinCountArmed = true;
  AutoPlayOn = false;
  for (CTransBmp& slot : ElementCaptures) slot.Clear();
  BoardThumbnail.Clear();
  BoardThumbnailRect = RECT{0, 0, 0, 0};
  ColorTolerance = 0;
  WindowCapture = Picture();
}

POINT ToWindow(POINT page) { return POINT{page.x + kFrameLeft, page.y + kFrameTop}; }

Picture InChromeWindow(const Picture& page) {
  // One more column and row than the window: what a capture holds.
  Picture w(page.width() + kFrameLeft + kFrameEdge + 1, page.height() + kFrameTop + kFrameEdge + 1);
  w.Fill(RGB(222, 225, 230));
  for (int y = 0; y < page.height(); ++y) {
    std::memcpy(w.row(y + kFrameTop) + 3 * kFrameLeft, page.row(y), 3 * page.width());
  }
  return w;
}

Picture RenderInWindow(const practice::PracticeBoard& b) { return InChromeWindow(b.Render()); }

HWND FakeWindow(int n) { return reinterpret_cast<HWND>(static_cast<intptr_t>(n)); }

void Paste(Picture& on, const Picture& templ, POINT centre) {
  const int left = centre.x - templ.width() / 2;
  const int top = centre.y - templ.height() / 2;
  for (int y = 0; y < templ.height(); ++y) {
    for (int x = 0; x < templ.width(); ++x) {
      const int px = left + x, py = top + y;
      if (px < 0 || py < 0 || px >= on.width() || py >= on.height()) continue;
      on.SetPixel(px, py, templ.GetPixel(x, y));
    }
  }
}

Picture Shifted(const Picture& templ, int count, int by) {
  Picture p = templ;
  const int area = p.width() * p.height();
  for (int i = 0; i < count && i < area; ++i) {
    const int x = i % p.width(), y = i / p.width();
    const COLORREF c = p.GetPixel(x, y);
    const int g = GetGValue(c) + by <= 255 ? GetGValue(c) + by : GetGValue(c) - by;
    p.SetPixel(x, y, RGB(GetRValue(c), g, GetBValue(c)));
  }
  return p;
}

std::vector<SpoiltTemplate> AtTheEdgesOf(const Picture& templ, int tolerance, int percent) {
  const int area = templ.width() * templ.height();
  const int allowed = FuzzyAllowance(percent, area);
  const std::string t = std::to_string(tolerance);
  std::vector<SpoiltTemplate> out;
  out.push_back({"every pixel " + t + " off", Shifted(templ, area, tolerance), true});
  out.push_back(
      {"every pixel " + std::to_string(tolerance + 1) + " off", Shifted(templ, area, tolerance + 1),
       false});
  if (allowed > 0) {
    out.push_back({std::to_string(allowed) + " of " + std::to_string(area) + " pixels beyond " + t,
                   Shifted(templ, allowed, tolerance + 1), true});
  }
  out.push_back({std::to_string(allowed + 1) + " of " + std::to_string(area) + " pixels beyond " + t,
                 Shifted(templ, allowed + 1, tolerance + 1), false});
  return out;
}

std::string Str(RECT r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}
std::string Str(POINT p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }
bool Same(RECT a, RECT b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

}  // namespace screen_testing
