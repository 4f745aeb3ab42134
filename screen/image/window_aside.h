// Moving a window out of the way of a rectangle of another window.
// Windows build only.
#pragma once

#include <windows.h>

// Sides of MoveWindowAside: where the moved window goes.
enum AsideSide { kAsideLeft = 0, kAsideAbove = 1, kAsideRight = 2, kAsideBelow = 3 };

// The rectangle is in the reference window's game-window coordinates. When
// it meets the window to move, that window is moved, keeping its size, so
// that its right edge lies at the rectangle's left (side 0), its bottom at
// the rectangle's top (1), its left at the rectangle's right (2) or its top
// at the rectangle's bottom (3). False, nothing moved, when they do not meet
// or for another side.
bool MoveWindowAside(HWND window, HWND reference, int left, int top, int right, int bottom,
                     int side);
