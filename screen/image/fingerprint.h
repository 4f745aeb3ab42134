// A 32-bit fingerprint of a picture's pixels: CCrc32Static::UpdateCrc chained
// from 0xFFFFFFFF over the blue, green and red bytes of every pixel, rows
// from the top, each row from the left (the padding of a row left out), with
// no final inversion.
#pragma once

#include "base/wintypes.h"
#include "screen/image/picture.h"

// out := the fingerprint. A palette picture gives 0xFFFFFFFF and true; an
// empty picture 0xFFFFFFFF and false.
bool BitmapFingerprint(const Picture& picture, DWORD& out);

// The first width x height window of the picture (rows from the top, each
// from the left) whose fingerprint is the given one: true and its centre
// (x0 + width / 2, y0 + height / 2) in out. False, out untouched, when none
// has it, the window is larger than the picture or empty, or the picture
// has a palette.
bool FindChecksum(const Picture& picture, DWORD fingerprint, int width, int height, POINT& out);

// Whether the rectangle of the window's picture (CaptureRect) has the given
// fingerprint; when it has, out := the rectangle's centre. show_hit outlines
// the match, show_area the rectangle, on the screen.
bool MatchChecksumInWindow(HWND window, DWORD fingerprint, POINT& out, int left, int top,
                           int right, int bottom, bool show_hit, bool show_area);
