#include "screen/image/picture.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// Whether a stride x height buffer can be addressed on this machine.
bool Addressable(int stride, int height) {
  return static_cast<uint64_t>(stride) * static_cast<uint64_t>(height) <=
         static_cast<uint64_t>(PTRDIFF_MAX);
}

}  // namespace

Picture::Picture(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return;
  int stride = ((width * 24 + 31) / 32) * 4;
  if (!Addressable(stride, height)) return;
  width_ = width;
  height_ = height;
  stride_ = stride;
  bytes_.assign(static_cast<size_t>(stride_) * height, 0);
}

Picture Picture::WithPalette(int width, int height, int bits, std::vector<COLORREF> palette) {
  Picture p;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      (bits != 1 && bits != 4 && bits != 8) || !Addressable((width + 3) & ~3, height)) {
    return p;
  }
  p.width_ = width;
  p.height_ = height;
  p.bits_ = bits;
  p.stride_ = (width + 3) & ~3;
  palette.resize(size_t{1} << bits, RGB(0, 0, 0));
  p.palette_ = std::move(palette);
  p.bytes_.assign(static_cast<size_t>(p.stride_) * height, 0);
  return p;
}

void Picture::SetIndex(int x, int y, uint8_t index) {
  row(y)[x] = static_cast<uint8_t>(index % palette_.size());
}

uint8_t Picture::NearestPaletteIndex(COLORREF c) const {
  size_t best = 0;
  int best_distance = -1;
  for (size_t i = 0; i < palette_.size(); ++i) {
    int dr = GetRValue(palette_[i]) - GetRValue(c);
    int dg = GetGValue(palette_[i]) - GetGValue(c);
    int db = GetBValue(palette_[i]) - GetBValue(c);
    int d = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  return static_cast<uint8_t>(best);
}

void Picture::Fill(COLORREF c) {
  if (has_palette()) {
    uint8_t index = NearestPaletteIndex(c);
    for (int y = 0; y < height_; ++y) std::memset(row(y), index, static_cast<size_t>(width_));
    return;
  }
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
  if (width_ != o.width_ || height_ != o.height_ || bits_ != o.bits_) return false;
  if (has_palette()) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (GetPixel(x, y) != o.GetPixel(x, y)) return false;
      }
    }
    return true;
  }
  for (int y = 0; y < height_; ++y) {
    if (std::memcmp(row(y), o.row(y), static_cast<size_t>(width_) * 3) != 0) return false;
  }
  return true;
}

Picture ToTrueColor(const Picture& p) {
  if (!p.has_palette()) return p;
  Picture out(p.width(), p.height());
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) out.SetPixel(x, y, p.GetPixel(x, y));
  }
  return out;
}
