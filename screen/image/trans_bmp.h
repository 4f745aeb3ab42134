// CTransBmp: a picture kept for the status display, drawn at its own size or
// stretched, opaque or with pure white transparent. White is 0xFFFFFF
// compared exactly: 0xFEFFFF and 0xFFFFFE are drawn.
//
// The object owns its picture: Attach hands one over and drops the one held
// before, and the picture goes with the object. An object without a picture
// is empty: its size is (0, 0) and drawing it changes nothing.
#pragma once

#include <utility>

#include "base/wintypes.h"
#include "screen/image/picture.h"

#ifdef _WIN32
#include "base/gdi_holders.h"
#endif

constexpr COLORREF kTransparentColor = RGB(255, 255, 255);

class CTransBmp {
 public:
  CTransBmp() = default;

  bool empty() const { return picture_.empty(); }
  const Picture& picture() const { return picture_; }
  void Attach(Picture picture) { picture_ = std::move(picture); }
  void Clear() { picture_ = Picture(); }

  BitmapSize GetSize() const { return GetBitmapSize(picture_); }
  // A copy of the picture with every pure white pixel set to the fill colour.
  Picture CreateFilledCopy(COLORREF fill) const;

#ifdef _WIN32
  // A monochrome bitmap of the picture's size, white exactly where the
  // picture is white.
  GdiBitmap CreateMask(HDC dc) const;
  // The picture at (x, y) of the device context.
  void Draw(HDC dc, int x, int y) const;
  // The same, leaving the destination where the picture is white. The
  // destination changes in one copy.
  void DrawTransparent(HDC dc, int x, int y) const;
  // The picture scaled to (x, y, width, height) with the context's stretch
  // mode.
  void DrawStretch(HDC dc, int x, int y, int width, int height) const;
  // The picture and its mask scaled with halftone scaling, combined as in
  // DrawTransparent.
  void DrawTransparentStretch(HDC dc, int x, int y, int width, int height) const;
#endif

 private:
  Picture picture_;
};

// One capture per screen element, kept for display: a slot is filled the
// first time its element is found and emptied only to force a new capture.
constexpr int kElementCaptureSlots = 19;
extern CTransBmp ElementCaptures[kElementCaptureSlots];

// The latest capture of the card board, and the game-window rectangle
// (inclusive) it was captured from; empty and all zero at start.
extern CTransBmp BoardThumbnail;
extern RECT BoardThumbnailRect;
