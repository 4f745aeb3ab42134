// A picture: the program's stand-in for a bitmap. 24 bits per pixel, each
// row blue, green, red bytes padded to a multiple of 4 bytes, as a
// device-independent bitmap lays it out. Rows are addressed from the top.
//
// A Picture is a value: whoever holds one owns its pixels, and handing one
// out (return by value, move into a slot) hands over that ownership. The
// empty picture (0 x 0) stands for "no bitmap".
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/wintypes.h"

class Picture {
 public:
  Picture() = default;
  // A width x height picture, all black. Non-positive sizes give the empty
  // picture.
  Picture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Bytes per row: ((width * 24 + 31) / 32) * 4.
  int stride() const { return stride_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  bool contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }

  // Row y counted from the top: width * 3 bytes blue, green, red.
  uint8_t* row(int y) { return bytes_.data() + static_cast<size_t>(y) * stride_; }
  const uint8_t* row(int y) const {
    return bytes_.data() + static_cast<size_t>(y) * stride_;
  }

  // Pixel access by colour value (0x00BBGGRR). (x, y) must be inside.
  COLORREF GetPixel(int x, int y) const {
    const uint8_t* p = row(y) + x * 3;
    return RGB(p[2], p[1], p[0]);
  }
  void SetPixel(int x, int y, COLORREF c) {
    uint8_t* p = row(y) + x * 3;
    p[0] = GetBValue(c);
    p[1] = GetGValue(c);
    p[2] = GetRValue(c);
  }

  // Every pixel set to one colour.
  void Fill(COLORREF c);

  bool operator==(const Picture& o) const;
  bool operator!=(const Picture& o) const { return !(*this == o); }

 private:
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  std::vector<uint8_t> bytes_;
};
