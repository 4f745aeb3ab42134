// Drawing with GDI pens for a developer's look at pictures and windows.
// Routines that name no pen draw with GreenPen; filled shapes take the
// device context's current brush (white in the fresh contexts made here).
// Each routine that makes a context frees it and selects the previous pen
// again. Windows build only.
#pragma once

#include <windows.h>

#include "screen/image/picture.h"

// A polygon through the four corners: border with the pen, inside with the
// current brush.
void DrawFilledRect(HDC dc, int left, int top, int right, int bottom, HPEN pen);
// A line from (x1, y1) to (x2, y2); the end point itself is not drawn.
void DrawLine(HDC dc, int x1, int y1, int x2, int y2, HPEN pen);
// A filled polygon through the four points.
void DrawQuad(HDC dc, const POINT (&corners)[4], HPEN pen);

void LineInBitmap(Picture& bitmap, int x1, int y1, int x2, int y2);
void LineInWindow(HWND window, int x1, int y1, int x2, int y2);
void QuadInBitmap(Picture& bitmap, const POINT (&corners)[4]);
// The inclusive rectangle outlined on the window's whole area.
void OutlineInWindow(HWND window, int left, int top, int right, int bottom);
// A white rectangle with a green border.
void FilledRectInBitmap(Picture& bitmap, int left, int top, int right, int bottom);
// The text centred horizontally in the rectangle (right and bottom
// exclusive), in the context's default font and colours.
void TextInWindow(HWND window, int left, int top, int right, int bottom, const char* text);

// out := a copy of (left, top)-(right, bottom) of the context, right and
// bottom exclusive: (right - left) x (bottom - top) pixels. True when the
// copy succeeded.
bool CopyDCRect(HDC dc, RECT rect, Picture& out);
// (0, 0)-(width, height) of the context copied and shown on the screen.
void ShowDCArea(HDC dc, int width, int height);
