// Turns the point (x, y) about (cx, cy) by angle degrees. With the screen's
// downward y axis a positive angle turns clockwise. Single-precision
// arithmetic, coordinates truncated toward zero (not rounded).
#pragma once

#include "base/wintypes.h"

POINT RotatePoint(float cx, float cy, float angle, int x, int y);
