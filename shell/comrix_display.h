// ComrixDisplay: the picture in the upper part of the main dialog (a static
// control bound by subclassing). It shows what the system last saw of the
// game: the capture of the first screen element found present, or on the
// card board a scaled thumbnail of the board; over it, red markers point at
// the next move (the card to move and where it goes) or at the element to
// click.
//
// The play loop feeds it: SetState with every new screen-flags text and
// SetHint with the action list of a hint. With the always-hint setting on,
// the hint is renewed on every monitor tick and its markers blink (drawn in
// every second paint); a hint that is no longer renewed is dropped in the
// seventh paint after its last SetHint. With the setting off a marker is
// drawn in the next paint and dropped in that same paint.
//
// It paints through CBufferDC over its background, the skin's display area
// (the control lies over the skin at (8, 11)). Captures and the thumbnail
// are the screen reader's ElementCaptures, BoardThumbnail and
// BoardThumbnailRect, drawn with white transparent.
//
// Windows build only; user-interface thread.
#pragma once

#include <windows.h>

#include <string>

#include "base/gdi_holders.h"
#include "framework/static_control.h"
#include "model/action_list.h"
#include "screen/image/trans_bmp.h"

constexpr int kHintPointCount = 5;
constexpr int kMarkPositionCount = 19;

// Program-wide values of the display, shared by every paint and hint.
// Toggled by every paint that has a screen-flags text; while always-hint is
// on, markers are drawn only when it is clear. Cleared by SetHint when a
// hint point changed.
extern BYTE HintBlinkPhase;
// Paints since the last SetHint; hint points are dropped in the paint that
// finds it above 5.
extern int HintPaintCount;
// The hint points after the previous SetHint, to tell a new hint.
extern POINT LastHintPoints[kHintPointCount];
// Where the board thumbnail is drawn in the control: (1, 6).
extern const POINT ThumbnailOrigin;

class ComrixDisplay : public CStatic {
 public:
  // always_hint: the always-hint setting, read at every paint (the program
  // passes its setting; it outlives the display).
  explicit ComrixDisplay(const bool& always_hint);

  // Shows a new screen-flags text: the whole control repaints.
  void SetState(std::string flags);
  // Turns the first action of the list into hint points (a move's two
  // cards on the thumbnail, or the element to click) and repaints.
  void SetHint(const ActionList& actions);
  // Hint points with x and y both 0 or more.
  int CountHintPoints() const;
  static void ClearHintPoints(POINT points[kHintPointCount]);
  void InitMarkPositions();
  // Draws a bitmap resource transparently at (x, y) of the DC.
  void DrawResourceBitmap(HDC dc, UINT id, int x, int y);

  const POINT& hint_point(int k) const { return HintPoints[k]; }
  const POINT& mark_position(int j) const { return MarkPositions[j]; }

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(HDC dc) override;

 private:
  // The character at position j of ShownFlags is "X" (a shorter text has
  // no element there).
  bool Shows(size_t j) const;

  const bool& AlwaysHint;
  std::string ShownFlags;
  GdiBitmap Background;
  int MarkerMode = 0;
  POINT HintPoints[kHintPointCount];
  CTransBmp Markers[2];
  POINT MarkPositions[kMarkPositionCount];
};
