#include "screen/image/bmp_file.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "screen/image/packed_rows.h"

namespace {

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kCoreHeaderBytes = 12;  // the old header: 16-bit sizes, 3-byte palette
constexpr uint32_t kInfoHeaderBytes = 40;

uint32_t U16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t U32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}

struct Header {
  long long width = 0;
  long long height = 0;  // negative: rows stored from the top
  uint32_t planes = 0;
  uint32_t bits = 0;
  uint32_t compression = 0;
  uint32_t colors_used = 0;
  size_t palette_offset = 0;
  size_t palette_entry_bytes = 4;
};

BmpError ReadHeader(const uint8_t* data, size_t size, Header& h) {
  if (size < 2 || data[0] != 'B' || data[1] != 'M') return BmpError::kNotBmp;
  if (size < kFileHeaderBytes + 4) return BmpError::kTruncated;
  const uint8_t* info = data + kFileHeaderBytes;
  uint32_t header_bytes = U32(info);
  if (header_bytes != kCoreHeaderBytes && header_bytes < kInfoHeaderBytes) {
    return BmpError::kUnsupported;
  }
  if (size - kFileHeaderBytes < header_bytes) return BmpError::kTruncated;
  h.palette_offset = kFileHeaderBytes + header_bytes;
  if (header_bytes == kCoreHeaderBytes) {
    h.width = U16(info + 4);
    h.height = U16(info + 6);
    h.planes = U16(info + 8);
    h.bits = U16(info + 10);
    h.palette_entry_bytes = 3;
    return BmpError::kNone;
  }
  h.width = static_cast<int32_t>(U32(info + 4));
  h.height = static_cast<int32_t>(U32(info + 8));
  h.planes = U16(info + 12);
  h.bits = U16(info + 14);
  h.compression = U32(info + 16);
  h.colors_used = U32(info + 32);
  return BmpError::kNone;
}

}  // namespace

const char* BmpErrorText(BmpError error) {
  switch (error) {
    case BmpError::kNone: return "no error";
    case BmpError::kCannotOpen: return "the file cannot be opened or read";
    case BmpError::kNotBmp: return "not a BMP file";
    case BmpError::kTruncated: return "the file is shorter than its headers say";
    case BmpError::kBadHeader: return "the headers give an impossible size, offset or count";
    case BmpError::kUnsupported: return "compressed, or a depth or header kind not read";
  }
  return "unknown error";
}

BmpError ReadBmp(const uint8_t* data, size_t size, Picture& out) {
  out = Picture();
  Header h;
  BmpError e = ReadHeader(data, size, h);
  if (e != BmpError::kNone) return e;
  const long long rows = h.height < 0 ? -h.height : h.height;
  if (h.width <= 0 || rows <= 0 || h.width > Picture::kMaxSide || rows > Picture::kMaxSide ||
      h.planes != 1) {
    return BmpError::kBadHeader;
  }
  if (h.compression != 0 || (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 24)) {
    return BmpError::kUnsupported;
  }
  const uint32_t offset = U32(data + 10);
  if (offset < h.palette_offset) return BmpError::kBadHeader;
  // Before anything past the headers is read: the palette lies between the
  // headers and the offset, so a file that ends before the offset ends
  // before its palette too.
  if (offset > size) return BmpError::kTruncated;

  std::vector<COLORREF> palette;
  if (h.bits <= 8) {
    size_t entries = h.colors_used != 0 ? h.colors_used : size_t{1} << h.bits;
    if (entries > (size_t{1} << h.bits)) return BmpError::kBadHeader;
    if (offset < h.palette_offset + entries * h.palette_entry_bytes) return BmpError::kBadHeader;
    const uint8_t* q = data + h.palette_offset;
    for (size_t i = 0; i < entries; ++i, q += h.palette_entry_bytes) {
      palette.push_back(RGB(q[2], q[1], q[0]));
    }
  }

  const int w = static_cast<int>(h.width);
  const int ht = static_cast<int>(rows);
  const unsigned long long stride = PackedStride(w, static_cast<int>(h.bits));
  if (stride * ht > size - offset) return BmpError::kTruncated;

  Picture p = h.bits == 24 ? Picture(w, ht) : Picture::WithPalette(w, ht, h.bits, palette);
  if (p.empty()) return BmpError::kBadHeader;
  for (int y = 0; y < ht; ++y) {
    int stored = h.height < 0 ? y : ht - 1 - y;
    const uint8_t* src = data + offset + stride * stored;
    uint8_t* dst = p.row(y);
    if (h.bits == 24) {
      std::copy(src, src + w * 3, dst);
      continue;
    }
    UnpackIndexRow(src, static_cast<int>(h.bits), w, dst);
  }
  out = std::move(p);
  return BmpError::kNone;
}

BmpError ReadBmpFile(const std::string& file_name, Picture& out) {
  out = Picture();
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file_name.c_str(), "rb"),
                                                     std::fclose);
  if (!f) return BmpError::kCannotOpen;
  std::vector<uint8_t> bytes;
  uint8_t block[65536];
  size_t n;
  while ((n = std::fread(block, 1, sizeof(block), f.get())) > 0) {
    bytes.insert(bytes.end(), block, block + n);
  }
  if (std::ferror(f.get())) return BmpError::kCannotOpen;
  return ReadBmp(bytes.data(), bytes.size(), out);
}

std::vector<uint8_t> EncodeBmp(const Picture& picture) {
  std::vector<uint8_t> v;
  if (picture.empty()) return v;
  const Picture true_color = picture.has_palette() ? ToTrueColor(picture) : Picture();
  const Picture& p = picture.has_palette() ? true_color : picture;
  const uint32_t offset = kFileHeaderBytes + kInfoHeaderBytes;
  const unsigned long long total = static_cast<unsigned long long>(p.stride()) * p.height();
  if (total > 0xFFFFFFFFull - offset) return v;  // beyond what the headers can say
  const uint32_t image_bytes = static_cast<uint32_t>(total);
  v.reserve(offset + image_bytes);
  v.push_back('B');
  v.push_back('M');
  Put32(v, offset + image_bytes);
  Put32(v, 0);
  Put32(v, offset);
  Put32(v, kInfoHeaderBytes);
  Put32(v, static_cast<uint32_t>(p.width()));
  Put32(v, static_cast<uint32_t>(p.height()));  // positive: rows from the bottom
  Put16(v, 1);
  Put16(v, 24);
  Put32(v, 0);  // no compression
  Put32(v, image_bytes);
  Put32(v, 0);
  Put32(v, 0);
  Put32(v, 0);
  Put32(v, 0);
  for (int y = p.height() - 1; y >= 0; --y) v.insert(v.end(), p.row(y), p.row(y) + p.stride());
  return v;
}

bool SaveBitmapFile(const Picture& picture, const std::string& file_name) {
  std::vector<uint8_t> bytes = EncodeBmp(picture);
  if (bytes.empty()) return false;
  std::FILE* f = std::fopen(file_name.c_str(), "wb");
  if (f == nullptr) return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && written;
}
