#include "shell/rotate_point.h"

#include <cmath>

namespace {

// Rounds to single precision on every target (x87 keeps values wider).
float StoreFloat(float v) {
  volatile float stored = v;
  return stored;
}

}  // namespace

POINT RotatePoint(float cx, float cy, float angle, int x, int y) {
  float a = StoreFloat(angle * 0.01745329f);
  float s = static_cast<float>(std::sin(static_cast<double>(a)));
  float c = static_cast<float>(std::cos(static_cast<double>(a)));
  int dx = static_cast<int>(StoreFloat(static_cast<float>(x) - cx));
  int dy = static_cast<int>(StoreFloat(static_cast<float>(y) - cy));
  float fdx = static_cast<float>(dx), fdy = static_cast<float>(dy);
  float rx = StoreFloat(StoreFloat(StoreFloat(fdx * c) - StoreFloat(fdy * s)) + cx);
  float ry = StoreFloat(StoreFloat(StoreFloat(fdy * c) + StoreFloat(fdx * s)) + cy);
  POINT p;
  p.x = static_cast<LONG>(rx);
  p.y = static_cast<LONG>(ry);
  return p;
}
