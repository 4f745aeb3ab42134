// Small point, rectangle, float, line, random and alphabet helpers shared by
// the engine, the screen reader and the shell. Rectangles are inclusive:
// right and bottom belong to the rectangle. None of these call the platform.
#pragma once

#include <vector>

#include "base/wintypes.h"

bool PointsEqual(POINT a, POINT b);
// Euclidean distance; the sum of squares is formed in 32-bit integers.
float PointDistance(POINT a, POINT b);

RECT RectOffsetX(RECT r, int d);
RECT RectOffsetY(RECT r, int d);
RECT RectOffset(RECT r, int dx, int dy);
RECT RectAtOrigin(RECT r);
bool RectsEqual(RECT a, RECT b);
int RectWidth(RECT r);
int RectHeight(RECT r);
RECT RectAroundPoint(int r, int x, int y);
RECT RectInflate(int a, RECT r);
void RectInflateInPlace(RECT& r, int a);
bool RectIs(RECT& r, int v, bool set);
float RectCenterDistance(RECT a, RECT b);
bool IsPointInRect(RECT r, int x, int y);

POINT MakePoint(int x, int y);
POINT AddPoints(int x1, int y1, int x2, int y2);
bool PointIs(POINT& p, int v, bool set);
POINT Midpoint(int x1, int y1, int x2, int y2);
POINT LerpPoint(int x1, int y1, int x2, int y2, float t);
POINT ExtendSegment(int x1, int y1, int x2, int y2, int ext);

// The centre of an inclusive rectangle: left + width / 2, top + height / 2.
POINT RectCenter(int left, int top, int right, int bottom);
RECT OffsetRectBy(int left, int top, int right, int bottom, int dx, int dy);

bool FloatNear(float a, float b);
bool FloatGreater(float a, float b);
bool FloatGreaterOrNear(float a, float b);
bool FloatLess(float a, float b);
bool FloatLessOrNear(float a, float b);

float LineAngle(int x1, int y1, int x2, int y2);
float AngleToLine(int x1, int y1, int x2, int y2, float angle);
float PointLineDistance(int x1, int y1, int x2, int y2, int px, int py);
POINT LineIntersection(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
float LineSlope(int x1, int y1, int x2, int y2);
float LineYAt(int x1, int y1, int x2, int y2, int x);

// The 144-character alphabet of symbol codes. Out of range gives '.', a
// character outside the alphabet -1.
char IndexToSymbol(int index);
int SymbolToIndex(char c);

// A random point of the rectangle; right and bottom are never drawn. A
// rectangle without width or height gives its left or top in that axis.
POINT RandomPointInRect(int left, int top, int right, int bottom);
// rand() % n after reseeding with the time; every other call mirrors the
// result to n - 1 - r. n of 0 or above 30,000 is reported; n of 0 gives 0.
int RandomBelow(int n);
// Called by RandomBelow for a bad n: a message box on Windows.
void ReportBadRandomInput();

bool IntVectorContains(const std::vector<int>& v, int key);
