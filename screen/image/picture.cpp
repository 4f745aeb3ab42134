#include "screen/image/picture.h"

#include <cstring>

Picture::Picture(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  stride_ = ((width * 24 + 31) / 32) * 4;
  bytes_.assign(static_cast<size_t>(stride_) * height, 0);
}

void Picture::Fill(COLORREF c) {
  for (int y = 0; y < height_; ++y) {
    uint8_t* p = row(y);
    for (int x = 0; x < width_; ++x, p += 3) {
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
    }
  }
}

bool Picture::operator==(const Picture& o) const {
  if (width_ != o.width_ || height_ != o.height_) return false;
  for (int y = 0; y < height_; ++y) {
    if (std::memcmp(row(y), o.row(y), static_cast<size_t>(width_) * 3) != 0) return false;
  }
  return true;
}
