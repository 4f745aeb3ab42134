// The window capture and the rectangles cut out of it. Every screen read
// takes one picture of the game window, WindowCapture, and every search and
// reader cuts its rectangle out of that picture; none reads the screen again.
//
// Coordinates are game-window coordinates: (0, 0) is the window's outer
// top-left pixel. Rectangles are inclusive. A routine that hands out a
// picture does so through an out-parameter, which it replaces.
#pragma once

#include "base/wintypes.h"
#include "screen/image/picture.h"

// The last capture of the game window: one column and one row larger than
// the window, so that rectangles reaching to the window's width or height
// still lie inside it. Empty until the first capture.
extern Picture WindowCapture;

// out := the rectangle (left, top)-(right, bottom) of source, of its kind
// (24-bit or with its palette). Pixels outside the source come out black. A
// rectangle without width or height, or one too large for a picture
// (Picture::kMaxBytes), gives the empty picture. Always true. The searches
// and counts over a rectangle read it in place instead, so a rectangle far
// beyond the picture costs them no more than the picture itself.
bool CropBitmap(const Picture& source, int left, int top, int right, int bottom, Picture& out);

// out := the rectangle of WindowCapture, whichever window is named; only the
// desktop window is copied from the screen instead (with the outline flag,
// the rectangle is then outlined on the screen after the copy). True on
// success.
bool CaptureRect(HWND window, int left, int top, int right, int bottom, Picture& out,
                 bool outline);

// Where CaptureRect takes its pixels from, for routines that read them in
// place: WindowCapture with the rectangle unchanged for any window but the
// desktop; for the desktop, screen_copy := the copy of the rectangle and
// rect := the whole of it.
const Picture& CaptureSource(HWND window, RECT& rect, Picture& screen_copy);

#ifdef _WIN32
// slot := the screen pixels of the window's rectangle as GetWindowRect
// gives it, right and bottom included. True when the screen copy succeeded;
// the slot holds the new picture in any case.
bool CaptureWindow(HWND window, Picture& slot);
#endif
