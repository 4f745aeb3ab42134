#include "shell/comrix_display.h"

#include <algorithm>
#include <utility>

#include "base/geometry.h"
#include "framework/app.h"
#include "model/shared_values.h"
#include "res/resource.h"
#include "screen/image/resource_bitmap.h"
#include "shell/buffer_dc.h"

BYTE HintBlinkPhase = 0;
int HintPaintCount = 0;
POINT LastHintPoints[kHintPointCount] = {};
const POINT ThumbnailOrigin = {1, 6};

namespace {

// The skin point under the control's top-left corner.
constexpr int kBackgroundX = 8, kBackgroundY = 11;
// The largest thumbnail of the board.
constexpr int kThumbnailWidth = 210, kThumbnailHeight = 160;
// Where a marker's bitmap is drawn relative to its hint point.
constexpr int kMarkerOffset = 12;

int InclusiveWidth(const RECT& r) { return r.right - r.left + 1; }
int InclusiveHeight(const RECT& r) { return r.bottom - r.top + 1; }

}  // namespace

ComrixDisplay::ComrixDisplay(const bool& always_hint) : AlwaysHint(always_hint) {
  ClearHintPoints(HintPoints);
  BoardThumbnail.Clear();
  Background.reset(LoadBitmapA(ResourceModule(), MAKEINTRESOURCEA(IDB_SKIN)));
  Markers[0].Attach(LoadBitmapResource(IDB_MARKER_TRIANGLE));
  Markers[1].Attach(LoadBitmapResource(IDB_MARKER_SQUARE));
  MarkerMode = 0;
  InitMarkPositions();
}

void ComrixDisplay::InitMarkPositions() {
  for (POINT& p : MarkPositions) p = POINT{60, 80};
  MarkPositions[0] = POINT{60, 60};
  MarkPositions[9] = POINT{60, 60};
  MarkPositions[10] = POINT{60, 61};
}

void ComrixDisplay::ClearHintPoints(POINT points[kHintPointCount]) {
  for (int k = 0; k < kHintPointCount; ++k) points[k] = POINT{-1, -1};
}

int ComrixDisplay::CountHintPoints() const {
  return static_cast<int>(std::count_if(std::begin(HintPoints), std::end(HintPoints),
                                        [](const POINT& p) { return p.x >= 0 && p.y >= 0; }));
}

void ComrixDisplay::SetState(std::string flags) {
  ShownFlags = std::move(flags);
  if (hwnd() != nullptr) Invalidate(true);
}

void ComrixDisplay::SetHint(const ActionList& actions) {
  HintPaintCount = 0;
  ClearHintPoints(HintPoints);
  if (!actions.empty()) {
    const int action = actions.front();
    MarkerMode = 0;
    if (action == kActionPlayMove) {
      const RECT& board = BoardThumbnailRect;
      const int w = InclusiveWidth(board), h = InclusiveHeight(board);
      // A rectangle turned inside out has no thumbnail to point into.
      if (w > 0 && h > 0) {
        const double sx = static_cast<double>(std::min(kThumbnailWidth, w)) / w;
        const double sy = static_cast<double>(std::min(kThumbnailHeight, h)) / h;
        const POINT ends[2] = {MoveFrom.load(), MoveTo.load()};
        for (int k = 0; k < 2; ++k) {
          if (PointsEqual(ends[k], POINT{-1, -1})) continue;
          HintPoints[k].x = static_cast<int>((ends[k].x - board.left) * sx + ThumbnailOrigin.x);
          HintPoints[k].y = static_cast<int>((ends[k].y - board.top) * sy + ThumbnailOrigin.y);
        }
      }
    } else if (action >= 0 && action < kMarkPositionCount) {
      HintPoints[0] = MarkPositions[action];
    }
  }
  for (int k = 0; k < kHintPointCount; ++k) {
    if (!PointsEqual(LastHintPoints[k], HintPoints[k])) HintBlinkPhase = 0;
  }
  std::copy(std::begin(HintPoints), std::end(HintPoints), std::begin(LastHintPoints));
  if (hwnd() != nullptr) Invalidate(true);
}

bool ComrixDisplay::Shows(size_t j) const { return j < ShownFlags.size() && ShownFlags[j] == 'X'; }

void ComrixDisplay::OnPaint() {
  CBufferDC dc(hwnd());
  if (!dc.buffered()) return;
  const RECT window = GetWindowRect();
  const int width = window.right - window.left, height = window.bottom - window.top;
  {
    ::MemoryDC background(dc);
    HGDIOBJ skin = Background ? static_cast<HGDIOBJ>(Background.get()) : nullptr;
    Selection selected(background, skin);
    BitBlt(dc, 0, 0, width, height, background, kBackgroundX, kBackgroundY, SRCCOPY);
  }
  if (ShownFlags.empty()) return;

  // The first element found present, else a deal's end element the hint
  // points at, else the board.
  int element = -1;
  for (int j = 0; j <= 9 && element < 0; ++j) {
    if (Shows(static_cast<size_t>(j))) element = j;
  }
  for (int j = 10; j <= 11 && element < 0; ++j) {
    if (Shows(static_cast<size_t>(j)) && PointsEqual(MarkPositions[j], HintPoints[0])) element = j;
  }
  if (element >= 0) {
    ElementCaptures[element].DrawTransparent(dc, MarkPositions[element].x, MarkPositions[element].y);
  } else {
    const int w = InclusiveWidth(BoardThumbnailRect), h = InclusiveHeight(BoardThumbnailRect);
    BoardThumbnail.DrawTransparentStretch(dc, ThumbnailOrigin.x, ThumbnailOrigin.y,
                                          std::min(kThumbnailWidth, w),
                                          std::min(kThumbnailHeight, h));
  }

  const CTransBmp& marker = Markers[MarkerMode == 1 ? 1 : 0];
  for (POINT& p : HintPoints) {
    if (p.x < 0 || p.y < 0) continue;
    if (HintBlinkPhase == 0 || !AlwaysHint) {
      marker.DrawTransparent(dc, p.x - kMarkerOffset, p.y - kMarkerOffset);
    }
    if (HintPaintCount > 5 || !AlwaysHint) p = POINT{-1, -1};
  }
  ++HintPaintCount;
  HintBlinkPhase = HintBlinkPhase == 0 ? 1 : 0;
}

BOOL ComrixDisplay::OnEraseBkgnd(HDC) { return FALSE; }

void ComrixDisplay::DrawResourceBitmap(HDC dc, UINT id, int x, int y) {
  CTransBmp picture;
  picture.Attach(LoadBitmapResource(static_cast<int>(id)));
  picture.DrawTransparent(dc, x, y);
}
