// The location step: which window, which region, which marker. The marker
// found decides the game screen and the game origin, from which every
// element rectangle is a fixed offset.
#include "screen/game_location.h"

#include <algorithm>

#include "model/screen_elements.h"
#include "model/shared_values.h"
#include "res/resource.h"
#include "screen/game_screen.h"
#include "screen/game_window.h"
#include "screen/image/color_match.h"
#include "screen/image/template_search.h"

int ScreenState = kScreenNone;
bool GameLocated = false;
POINT MarkerPoint{0, 0};
int SearchRegion = 0;
bool HomeMarkerSeen = false;
POINT HomeMarkerPoint{0, 0};
HWND ChromeWindow = nullptr;
bool ZoomResetPending = false;
DWORD ZoomResetTick = 0;
RECT GameWindowRect{0, 0, 0, 0};
RECT PreviousGameWindowRect{0, 0, 0, 0};
HWND LastGameWindow = nullptr;

namespace {

// The home marker: a white house on a dark square at the right edge of the
// game page, searched in the window's right 60 columns.
constexpr int kHomeMarkerTolerance = 45;
constexpr int kHomeMarkerPercent = 15;
constexpr int kHomeMarkerStrip = 60;
constexpr int kHomeMarkerTop = 70;
constexpr int kHomeMarkerBottom = 375;

// The screen markers in the order they are tried; the first hit decides.
// A percent of 0 is an exact match. Some are searched only in the lower
// left quarter and around a located marker, where the card board and the
// dark dialog lie.
struct Marker {
  int id;
  int tolerance;
  int percent;
  bool lower_left_only;
  int screen;
};
constexpr Marker kMarkers[] = {
    {IDB_DIALOG_CORNER, 25, 0, false, kScreenDialog},
    {IDB_DIALOG_CORNER_DARKER, 25, 0, false, kScreenDialog},
    {IDB_DIALOG_CORNER_DARK, 15, 20, true, kScreenDialog},
    {IDB_SCORE_PANEL_CORNER, 25, 0, false, kScreenScorePanel},
    {IDB_RESULTS_PANEL_CORNER, 25, 0, false, kScreenResults},
    {IDB_BOARD_FRAME_GREY, 25, 5, true, kScreenBoard},
    {IDB_BOARD_FRAME_BLUE, 25, 5, true, kScreenBoard},
};
constexpr int kLowerLeftRegion = 3;
constexpr int kLocatedRegionNumber = 7;

bool Search(HWND window, int id, int percent, RECT r, POINT& hit) {
  if (percent == 0) {
    return FindResourceBitmap(window, id, hit, r.left, r.top, r.right, r.bottom, false, false);
  }
  return FindResourceBitmapFuzzy(window, id, hit, r.left, r.top, r.right, r.bottom, false, false,
                                 percent);
}

// The element rectangles' offsets from the origin of the screen each
// belongs to; 11, 17 and 18 are fixed.
constexpr RECT kElementOffsets[kScreenElementCount] = {
    {395, 39, 528, 71},     {-553, 290, -235, 511}, {282, -133, 437, -85},
    {-609, -60, -183, 183}, {281, -137, 432, -90},  {90, 117, 310, 209},
    {177, -388, 259, -361}, {181, -177, 330, -131}, {-24, -21, 96, 24},
    {-53, -60, 227, 66},    {-8, -388, 72, -361},   {0, 10, 0, 10},
    {18, -264, 700, -202},  {106, -486, 152, -438}, {182, -503, 230, -474},
    {89, -433, 165, -399},  {182, -424, 309, -399}, {0, 10, 0, 10},
    {0, 10, 0, 10},
};
bool IsFixedElement(int e) {
  return e == kElementUnused11 || e == kElementUnused17 || e == kElementUnused18;
}
constexpr RECT kFixedElementRect = {0, 10, 0, 10};
constexpr POINT kColumn0Offset = {30, -223};

// The game's extents around each screen's origin (GameExtent).
constexpr RECT kBoardFrameExtent = {-9, -514, 735, 9};
constexpr RECT kScorePanelExtent = {-8, -8, 352, 232};
constexpr RECT kResultsPanelExtent = {-12, -13, 480, 300};
constexpr RECT kSitePageButtonsExtent = {-609, -60, -183, 511};

}  // namespace

RECT SearchRegionRect(int region, int w, int h) {
  const int hw = w / 2;
  const int hh = h / 2;
  switch (region) {
    case 1: return RECT{0, 0, hw, hh};
    case 2: return RECT{hw, 0, w, hh};
    case 3: return RECT{0, hh, hw, h};
    case 4: return RECT{hw, hh, w, h};
    case 5: return RECT{hw - 30, 0, hw + 30, h};
    case 6: return RECT{0, hh - 30, w, hh + 30};
    default: return RECT{0, 0, w, h};
  }
}

RECT LocatedRegion(POINT marker) {
  return RECT{marker.x - kLocatedSlack, marker.y - kLocatedSlack, marker.x + kLocatedSlack,
              marker.y + kLocatedSlack};
}

bool ChromeResizeTarget(RECT window, RECT render, WindowSize* out) {
  const int window_width = window.right - window.left;
  const int window_height = window.bottom - window.top;
  const int render_width = render.right - render.left;
  const int render_height = render.bottom - render.top;
  const int fit = window_width - render_width + kRenderWidth;
  if (render_height != kRenderHeight) {
    *out = WindowSize{fit - 5, window_height - render_height + kRenderHeight};
  } else if (render_width > kRenderWidth) {
    *out = WindowSize{fit - 5, window_height};
  } else if (render_width < kRenderWidth) {
    *out = WindowSize{fit, window_height};
  } else {
    return false;
  }
  return true;
}

RECT GameExtent(int screen) {
  switch (screen) {
    case kScreenScorePanel: return kScorePanelExtent;
    case kScreenResults: return kResultsPanelExtent;
    case kScreenHome:
    case kScreenSitePage: return kSitePageButtonsExtent;
    default: return kBoardFrameExtent;
  }
}

RECT GameScreen::GameRect() const {
  const RECT e = GameExtent(ScreenState);
  const RECT window = GameWindowRectOf(GameWindow);
  // Of the game only what lies in its window can take the window's input.
  const LONG last_x = window.right - window.left - 1;
  const LONG last_y = window.bottom - window.top - 1;
  const LONG none = 0;
  return RECT{std::max(GameOrigin.x + e.left, none), std::max(GameOrigin.y + e.top, none),
              std::min(GameOrigin.x + e.right, last_x), std::min(GameOrigin.y + e.bottom, last_y)};
}

void GameScreen::SetElementRects() {
  const int ox = GameOrigin.x;
  const int oy = GameOrigin.y;
  for (int e = 0; e < kScreenElementCount; ++e) {
    const RECT& d = kElementOffsets[e];
    ElementRects[e] = IsFixedElement(e)
                          ? kFixedElementRect
                          : RECT{ox + d.left, oy + d.top, ox + d.right, oy + d.bottom};
  }
  Column0Point.store(POINT{ox + kColumn0Offset.x, oy + kColumn0Offset.y});
  GameOriginCopy.store(GameOrigin);
}

bool GameScreen::FindGame() {
  if (PrimaryButtonDown()) return GameLocated;

  if (!FindGameWindow()) {
    ChromeWindow = nullptr;
    HomeMarkerSeen = false;
    GameLocated = false;
    GameOrigin = POINT{0, 0};
    return false;
  }

  GameWindowRect = GameWindowRectOf(GameWindow);
  const RECT& now = GameWindowRect;
  const RECT& before = PreviousGameWindowRect;
  if (now.right - now.left != before.right - before.left ||
      now.bottom - now.top != before.bottom - before.top) {
    GameLocated = false;
  }
  PreviousGameWindowRect = GameWindowRect;

  if (GameWindow != LastGameWindow) {
    ChromeWindow = nullptr;
    HomeMarkerSeen = false;
    GameLocated = false;
    ZoomResetPending = true;
    ZoomResetTick = ScreenTickCount();
  }

  FixUpBrowser();

  LastGameWindow = GameWindow;
  if (++SearchRegion >= kLocatedRegionNumber) SearchRegion = 1;

  const int w = GameWindowRect.right - GameWindowRect.left;
  const int h = GameWindowRect.bottom - GameWindowRect.top;
  RECT region;
  if (GameLocated && ScreenState != kScreenHome && ScreenState != kScreenSitePage) {
    region = LocatedRegion(MarkerPoint);
    SearchRegion = kLocatedRegionNumber;
  } else {
    region = SearchRegionRect(SearchRegion, w, h);
  }

  if (!CaptureGameWindow(GameWindow)) {
    // Nothing can be located on a picture the screen did not give.
    HomeMarkerSeen = false;
    GameOrigin = POINT{0, 0};
    GameLocated = false;
    return false;
  }
  return LocateInCapture(region);
}

bool GameScreen::LocateInCapture(RECT region) {
  const int w = GameWindowRect.right - GameWindowRect.left;
  POINT hit{0, 0};
  ColorTolerance = kHomeMarkerTolerance;
  HomeMarkerSeen = FindResourceBitmapFuzzy(GameWindow, IDB_HOME_MARKER, hit, w - kHomeMarkerStrip,
                                           kHomeMarkerTop, w, kHomeMarkerBottom, false, false,
                                           kHomeMarkerPercent);
  if (HomeMarkerSeen) HomeMarkerPoint = hit;

  const bool lower_left = SearchRegion == kLowerLeftRegion || SearchRegion == kLocatedRegionNumber;
  for (const Marker& m : kMarkers) {
    if (m.lower_left_only && !lower_left) continue;
    ColorTolerance = m.tolerance;
    if (Search(GameWindow, m.id, m.percent, region, hit)) {
      MarkerPoint = hit;
      GameOrigin = hit;
      SetElementRects();
      ScreenState = m.screen;
      GameLocated = true;
      ColorTolerance = 0;
      return true;
    }
  }

  ColorTolerance = 0;
  if (GameWindowExists(ChromeWindow)) {
    // A page of the site that hides the game: its buttons lie around the
    // home marker.
    GameOrigin = HomeMarkerPoint;
    SetElementRects();
    ScreenState = HomeMarkerSeen ? kScreenHome : kScreenSitePage;
    GameLocated = true;
    return true;
  }
  GameOrigin = POINT{0, 0};
  GameLocated = false;
  return false;
}
