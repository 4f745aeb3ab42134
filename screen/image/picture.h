// A picture: the program's stand-in for a bitmap. 24 bits per pixel, each
// row blue, green, red bytes padded to a multiple of 4 bytes, as a
// device-independent bitmap lays it out. Rows are addressed from the top.
//
// A Picture is a value: whoever holds one owns its pixels, and handing one
// out (return by value, move into a slot) hands over that ownership. The
// empty picture (0 x 0) stands for "no bitmap".
//
// Palette pictures are what files and bitmaps of 1, 4 or 8 bits per pixel
// become. They keep one palette index per pixel: for them row(y) holds
// width index bytes and stride() is that row's length rounded up to 4.
// GetPixel and SetPixel work on both kinds; code that walks rows must test
// has_palette() first, or work on ToTrueColor() of the picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/wintypes.h"

struct BitmapSize {
  int width;
  int height;
};

class Picture {
 public:
  // Longest side a picture may have: its row length must fit an int.
  static constexpr int kMaxSide = 1 << 24;
  // Most pixel bytes a picture may hold, far beyond any screen: a larger
  // request is a fault of its caller's arithmetic, not a picture to make.
  static constexpr uint64_t kMaxBytes = uint64_t{1} << 30;

  Picture() = default;
  // A width x height picture, all black. Non-positive sizes, sides beyond
  // kMaxSide, more than kMaxBytes, or memory that cannot be had give the
  // empty picture.
  Picture(int width, int height);
  // A palette picture of 1, 4 or 8 bits per pixel, every index 0. The
  // palette is cut or padded with black to 2^bits entries. Sizes that a
  // plain picture could not have, or another depth, give the empty picture.
  static Picture WithPalette(int width, int height, int bits, std::vector<COLORREF> palette);

  int width() const { return width_; }
  int height() const { return height_; }
  // Bytes per row: ((width * 24 + 31) / 32) * 4 for 24-bit pictures.
  int stride() const { return stride_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  bool contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }

  // 24 for the plain pictures; 1, 4 or 8 for palette pictures.
  int bits_per_pixel() const { return bits_; }
  bool has_palette() const { return !palette_.empty(); }
  const std::vector<COLORREF>& palette() const { return palette_; }

  // Row y counted from the top: width * 3 bytes blue, green, red (palette
  // pictures: width index bytes).
  uint8_t* row(int y) { return bytes_.data() + static_cast<size_t>(y) * stride_; }
  const uint8_t* row(int y) const {
    return bytes_.data() + static_cast<size_t>(y) * stride_;
  }

  // Pixel access by colour value (0x00BBGGRR). (x, y) must be inside. On a
  // palette picture SetPixel takes the palette entry nearest the colour.
  COLORREF GetPixel(int x, int y) const {
    if (has_palette()) return palette_[row(y)[x]];
    const uint8_t* p = row(y) + x * 3;
    return RGB(p[2], p[1], p[0]);
  }
  void SetPixel(int x, int y, COLORREF c) {
    if (has_palette()) {
      row(y)[x] = NearestPaletteIndex(c);
      return;
    }
    uint8_t* p = row(y) + x * 3;
    p[0] = GetBValue(c);
    p[1] = GetGValue(c);
    p[2] = GetRValue(c);
  }

  // Palette pictures only: the palette index of a pixel, and setting it
  // (an index beyond the palette is taken modulo its size).
  uint8_t GetIndex(int x, int y) const { return row(y)[x]; }
  void SetIndex(int x, int y, uint8_t index);
  // The first palette entry nearest c (sum of squared channel differences).
  uint8_t NearestPaletteIndex(COLORREF c) const;

  // Every pixel set to one colour.
  void Fill(COLORREF c);

  // Same size, same kind, and every pixel of the same colour.
  bool operator==(const Picture& o) const;
  bool operator!=(const Picture& o) const { return !(*this == o); }

 private:
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  int bits_ = 24;
  std::vector<COLORREF> palette_;
  std::vector<uint8_t> bytes_;
};

inline BitmapSize GetBitmapSize(const Picture& p) { return BitmapSize{p.width(), p.height()}; }

// The picture as a 24-bit picture: a palette picture is expanded through its
// palette, a 24-bit one copied.
Picture ToTrueColor(const Picture& p);
