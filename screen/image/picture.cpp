#include "screen/image/picture.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace {

// Whether a picture of these sides may be made: positive, at most kMaxSide,
// and at most kMaxBytes of rows (computed so that nothing wraps).
bool Allowed(int width, int height, int64_t stride) {
  return width > 0 && height > 0 && width <= Picture::kMaxSide && height <= Picture::kMaxSide &&
         static_cast<uint64_t>(stride) * static_cast<uint64_t>(height) <= Picture::kMaxBytes;
}

// bytes := size zero bytes; false when the memory cannot be had.
bool Allocate(std::vector<uint8_t>& bytes, size_t size) {
  try {
    bytes.assign(size, 0);
    return true;
  } catch (const std::bad_alloc&) {
    bytes = std::vector<uint8_t>();
    return false;
  }
}

}  // namespace

Picture::Picture(int width, int height) {
  // In 64 bits, as the side is not yet known to be allowed.
  const int64_t stride = ((static_cast<int64_t>(width) * 24 + 31) / 32) * 4;
  if (!Allowed(width, height, stride)) return;
  if (!Allocate(bytes_, static_cast<size_t>(stride) * static_cast<size_t>(height))) return;
  width_ = width;
  height_ = height;
  stride_ = static_cast<int>(stride);
}

Picture Picture::WithPalette(int width, int height, int bits, std::vector<COLORREF> palette) {
  Picture p;
  const int64_t stride = (static_cast<int64_t>(width) + 3) & ~int64_t{3};
  if (bits != 1 && bits != 4 && bits != 8) return p;
  if (!Allowed(width, height, stride)) return p;
  if (!Allocate(p.bytes_, static_cast<size_t>(stride) * static_cast<size_t>(height))) return p;
  p.width_ = width;
  p.height_ = height;
  p.bits_ = bits;
  p.stride_ = static_cast<int>(stride);
  palette.resize(size_t{1} << bits, RGB(0, 0, 0));
  p.palette_ = std::move(palette);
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
