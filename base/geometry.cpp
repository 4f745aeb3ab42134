#include "base/geometry.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {
bool RandomMirrorToggle = false;

// Index 0..143 of the symbol alphabet. The double quote, apostrophe, full
// stop and backslash are left out.
struct SymbolAlphabet {
  unsigned char chars[144];
  int count = 0;
  SymbolAlphabet() {
    auto add_range = [this](int from, int to) {
      for (int c = from; c <= to; ++c) chars[count++] = static_cast<unsigned char>(c);
    };
    add_range(0x30, 0x39);
    add_range(0x61, 0x7A);
    add_range(0x41, 0x5A);
    for (unsigned char c : {0x7E, 0x21, 0x40, 0x23, 0x24, 0x25, 0x5E, 0x26, 0x2A, 0x28,
                            0x29, 0x2D, 0x5F, 0x3D, 0x2B, 0x7C, 0x2F, 0x2C, 0x3C, 0x3E,
                            0x3F, 0x7B, 0x7D, 0x5B, 0x5D, 0x60, 0x3A, 0x3B, 0x20}) {
      chars[count++] = c;
    }
    add_range(0xA1, 0xAC);
    add_range(0xAE, 0xB6);
    add_range(0xB8, 0xD6);
    add_range(0xD8, 0xD8);
  }
};
const SymbolAlphabet& Alphabet() {
  static const SymbolAlphabet alphabet;
  return alphabet;
}
}  // namespace

bool PointsEqual(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

float PointDistance(POINT a, POINT b) {
  int32_t dx = b.x - a.x;
  int32_t dy = b.y - a.y;
  int32_t s = dx * dx + dy * dy;
  return static_cast<float>(std::sqrt(static_cast<double>(static_cast<float>(s))));
}

RECT RectOffsetX(RECT r, int d) { return RECT{r.left + d, r.top, r.right + d, r.bottom}; }
RECT RectOffsetY(RECT r, int d) { return RECT{r.left, r.top + d, r.right, r.bottom + d}; }
RECT RectOffset(RECT r, int dx, int dy) { return RectOffsetY(RectOffsetX(r, dx), dy); }
RECT RectAtOrigin(RECT r) { return RectOffsetY(RectOffsetX(r, -r.left), -r.top); }

bool RectsEqual(RECT a, RECT b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
int RectWidth(RECT r) { return r.right - r.left + 1; }
int RectHeight(RECT r) { return r.bottom - r.top + 1; }
RECT RectAroundPoint(int r, int x, int y) { return RECT{x - r, y - r, x + r, y + r}; }
RECT RectInflate(int a, RECT r) { return RECT{r.left - a, r.top - a, r.right + a, r.bottom + a}; }
void RectInflateInPlace(RECT& r, int a) { r = RectInflate(a, r); }

bool RectIs(RECT& r, int v, bool set) {
  if (set) r = RECT{v, v, v, v};
  return RectsEqual(r, RECT{v, v, v, v});
}

float RectCenterDistance(RECT a, RECT b) {
  return PointDistance(RectCenter(a.left, a.top, a.right, a.bottom),
                       RectCenter(b.left, b.top, b.right, b.bottom));
}

bool IsPointInRect(RECT r, int x, int y) {
  return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

POINT MakePoint(int x, int y) { return POINT{x, y}; }
POINT AddPoints(int x1, int y1, int x2, int y2) { return POINT{x1 + x2, y1 + y2}; }

bool PointIs(POINT& p, int v, bool set) {
  if (set) p = POINT{v, v};
  return PointsEqual(p, POINT{v, v});
}

POINT Midpoint(int x1, int y1, int x2, int y2) {
  return POINT{x1 + (x2 - x1) / 2, y1 + (y2 - y1) / 2};
}

POINT LerpPoint(int x1, int y1, int x2, int y2, float t) {
  return POINT{x1 + static_cast<int>(static_cast<float>(x2 - x1) * t),
               y1 + static_cast<int>(static_cast<float>(y2 - y1) * t)};
}

POINT ExtendSegment(int x1, int y1, int x2, int y2, int ext) {
  float dx = static_cast<float>(x2 - x1);
  float dy = static_cast<float>(y2 - y1);
  float len = std::sqrt(dx * dx + dy * dy);
  return POINT{static_cast<int>(x1 + dx / len * (ext + len)),
               static_cast<int>(y1 + dy / len * (ext + len))};
}

POINT RectCenter(int left, int top, int right, int bottom) {
  return POINT{left + (right - left + 1) / 2, top + (bottom - top + 1) / 2};
}

RECT OffsetRectBy(int left, int top, int right, int bottom, int dx, int dy) {
  return RECT{left + dx, top + dy, right + dx, bottom + dy};
}

bool FloatNear(float a, float b) {
  float diff = std::fabs(a - b);
  return static_cast<double>(diff) < 0.01;
}
bool FloatGreater(float a, float b) { return !FloatNear(a, b) && a > b; }
bool FloatGreaterOrNear(float a, float b) { return FloatNear(a, b) || a > b; }
bool FloatLess(float a, float b) { return !FloatNear(a, b) && a < b; }
bool FloatLessOrNear(float a, float b) { return FloatNear(a, b) || a < b; }

float LineAngle(int x1, int y1, int x2, int y2) {
  if (FloatNear(static_cast<float>(x2 - x1), 0.0f)) return 90.0f;
  float q = static_cast<float>(y2 - y1) / static_cast<float>(x2 - x1);
  return static_cast<float>(std::atan(static_cast<double>(q)) * 180.0 / 3.1415927);
}

float AngleToLine(int x1, int y1, int x2, int y2, float angle) {
  return static_cast<float>(static_cast<double>(angle) -
                            static_cast<double>(LineAngle(x1, y1, x2, y2)));
}

float PointLineDistance(int x1, int y1, int x2, int y2, int px, int py) {
  if (x2 - x1 == 0) return static_cast<float>(std::abs(px - x1));
  float m = static_cast<float>(y2 - y1) / static_cast<float>(x2 - x1);
  return std::fabs(y1 - m * x1 + m * px - py) / std::sqrt(m * m + 1.0f);
}

// Vertical or parallel lines have no finite result: the point (0, 0) then.
POINT LineIntersection(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (x2 == x1 || x4 == x3) return POINT{0, 0};
  float m1 = static_cast<float>(y2 - y1) / static_cast<float>(x2 - x1);
  float q1 = y1 - m1 * x1;
  float m2 = static_cast<float>(y4 - y3) / static_cast<float>(x4 - x3);
  float q2 = y3 - m2 * x3;
  if (m1 == m2) return POINT{0, 0};
  float x = (q2 - q1) / (m1 - m2);
  float y = x * m1 + q1;
  return POINT{static_cast<int>(x), static_cast<int>(y)};
}

float LineSlope(int x1, int y1, int x2, int y2) {
  if (x2 - x1 == 0) return 1.0f;
  return static_cast<float>(y2 - y1) / static_cast<float>(x2 - x1);
}

// A vertical line gives y1.
float LineYAt(int x1, int y1, int x2, int y2, int x) {
  if (x2 - x1 == 0) return static_cast<float>(y1);
  float m = static_cast<float>(y2 - y1) / static_cast<float>(x2 - x1);
  return y1 - m * x1 + x * m;
}

char IndexToSymbol(int index) {
  if (index < 0 || index >= Alphabet().count) return '.';
  return static_cast<char>(Alphabet().chars[index]);
}

int SymbolToIndex(char c) {
  const SymbolAlphabet& a = Alphabet();
  for (int i = 0; i < a.count; ++i) {
    if (a.chars[i] == static_cast<unsigned char>(c)) return i;
  }
  return -1;
}

POINT RandomPointInRect(int left, int top, int right, int bottom) {
  int x = right > left ? left + std::rand() % (right - left) : left;
  int y = bottom > top ? top + std::rand() % (bottom - top) : top;
  return POINT{x, y};
}

int RandomBelow(int n) {
  if (n == 0 || n > 30000) ReportBadRandomInput();
  // Nothing lies below 0: answer 0 rather than divide by zero.
  if (n == 0) return 0;
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  int r = std::rand() % n;
  bool mirror = RandomMirrorToggle;
  RandomMirrorToggle = !RandomMirrorToggle;
  return mirror ? n - 1 - r : r;
}

bool IntVectorContains(const std::vector<int>& v, int key) {
  for (int e : v) {
    if (e == key) return true;
  }
  return false;
}
