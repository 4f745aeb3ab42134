#include "screen/image/gdi_picture.h"

#include <cstring>
#include <vector>

#include "screen/image/packed_rows.h"

namespace {

// A BITMAPINFO with room for a full 256-entry colour table.
struct DibInfo {
  BITMAPINFOHEADER header;
  RGBQUAD colors[256];
};

// Rows from the top (negative height), uncompressed.
DibInfo MakeInfo(int width, int height, int bits) {
  DibInfo info = {};
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = width;
  info.header.biHeight = -height;
  info.header.biPlanes = 1;
  info.header.biBitCount = static_cast<WORD>(bits);
  info.header.biCompression = BI_RGB;
  return info;
}

}  // namespace

Picture PictureFromBitmap(HBITMAP bitmap) {
  BITMAP bm = {};
  if (bitmap == nullptr || GetObjectA(bitmap, sizeof(bm), &bm) == 0) return Picture();
  const int width = bm.bmWidth;
  const int height = bm.bmHeight;
  const int bits = bm.bmBitsPixel * bm.bmPlanes > 8 ? 24 : bm.bmBitsPixel * bm.bmPlanes;
  if (bits != 24 && bits != 1 && bits != 4 && bits != 8) return Picture();
  DibInfo info = MakeInfo(width, height, bits);
  MemoryDC dc(nullptr);
  if (bits == 24) {
    Picture p(width, height);
    if (p.empty() || GetDIBits(dc.get(), bitmap, 0, height, p.row(0),
                               reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS) != height) {
      return Picture();
    }
    return p;
  }
  const int stride = PackedStride(width, bits);
  std::vector<BYTE> packed(static_cast<size_t>(stride) * height);
  if (GetDIBits(dc.get(), bitmap, 0, height, packed.data(), reinterpret_cast<BITMAPINFO*>(&info),
                DIB_RGB_COLORS) != height) {
    return Picture();
  }
  std::vector<COLORREF> palette;
  for (int i = 0; i < (1 << bits); ++i) {
    palette.push_back(RGB(info.colors[i].rgbRed, info.colors[i].rgbGreen, info.colors[i].rgbBlue));
  }
  Picture p = Picture::WithPalette(width, height, bits, palette);
  for (int y = 0; y < p.height(); ++y) {
    UnpackIndexRow(packed.data() + static_cast<size_t>(y) * stride, bits, width, p.row(y));
  }
  return p;
}

GdiBitmap BitmapFromPicture(const Picture& picture) {
  if (picture.empty()) return GdiBitmap();
  const int bits = picture.bits_per_pixel();
  DibInfo info = MakeInfo(picture.width(), picture.height(), bits);
  for (size_t i = 0; i < picture.palette().size(); ++i) {
    COLORREF c = picture.palette()[i];
    info.colors[i] = RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0};
  }
  void* bits_out = nullptr;
  GdiBitmap dib(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                 &bits_out, nullptr, 0));
  if (!dib || bits_out == nullptr) return GdiBitmap();
  BYTE* dst = static_cast<BYTE*>(bits_out);
  const int stride = PackedStride(picture.width(), bits);
  for (int y = 0; y < picture.height(); ++y, dst += stride) {
    if (bits == 24) {
      std::memcpy(dst, picture.row(y), static_cast<size_t>(picture.width()) * 3);
    } else {
      PackIndexRow(picture.row(y), bits, picture.width(), dst);
    }
  }
  GdiFlush();
  return dib;
}
