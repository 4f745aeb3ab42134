#include "screen/image/bmp_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "tests/base/temp_folder.h"

namespace {

// A BMP file written out field by field, so that every field can lie.
struct BmpFields {
  int32_t width = 2;
  int32_t height = 2;
  uint16_t planes = 1;
  uint16_t bits = 24;
  uint32_t compression = 0;
  uint32_t colors_used = 0;
  uint32_t header_bytes = 40;
  std::vector<uint32_t> palette;  // 0x00RRGGBB as stored
  std::vector<uint8_t> pixels;    // the stored rows, as given
  int64_t claimed_offset = -1;    // the pixels' offset as the header gives it; -1: the true one
};

void Put(std::vector<uint8_t>& v, uint32_t x, int bytes) {
  for (int i = 0; i < bytes; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

std::vector<uint8_t> Build(const BmpFields& f) {
  std::vector<uint8_t> v;
  uint32_t offset = 14 + f.header_bytes + 4 * static_cast<uint32_t>(f.palette.size());
  v.push_back('B');
  v.push_back('M');
  Put(v, offset + static_cast<uint32_t>(f.pixels.size()), 4);
  Put(v, 0, 4);
  Put(v, f.claimed_offset >= 0 ? static_cast<uint32_t>(f.claimed_offset) : offset, 4);
  Put(v, f.header_bytes, 4);
  Put(v, static_cast<uint32_t>(f.width), 4);
  Put(v, static_cast<uint32_t>(f.height), 4);
  Put(v, f.planes, 2);
  Put(v, f.bits, 2);
  Put(v, f.compression, 4);
  Put(v, 0, 4);
  Put(v, 2835, 4);
  Put(v, 2835, 4);
  Put(v, f.colors_used, 4);
  Put(v, 0, 4);
  while (v.size() < 14 + f.header_bytes) v.push_back(0);
  for (uint32_t c : f.palette) Put(v, c, 4);
  v.insert(v.end(), f.pixels.begin(), f.pixels.end());
  return v;
}

BmpError Read(const std::vector<uint8_t>& bytes, Picture& out) {
  return ReadBmp(bytes.data(), bytes.size(), out);
}

TEST(ReadBmp, Reads24BitRowsFromTheBottomUnlessTheHeightIsNegative) {
  BmpFields f;  // 2 x 2: stored rows of 6 bytes and 2 of padding
  f.pixels = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
  Picture p;
  ASSERT_EQ(Read(Build(f), p), BmpError::kNone);
  EXPECT_EQ(p.GetPixel(0, 1), RGB(3, 2, 1));  // the first stored row is the bottom one
  EXPECT_EQ(p.GetPixel(1, 0), RGB(12, 11, 10));
  f.height = -2;
  ASSERT_EQ(Read(Build(f), p), BmpError::kNone);
  EXPECT_EQ(p.GetPixel(0, 0), RGB(3, 2, 1));
}

TEST(ReadBmp, PaletteFilesBecomePalettePicturesOfTheirDepth) {
  struct Case {
    uint16_t bits;
    std::vector<uint8_t> row;  // one stored row of 5 pixels: indices 1, 0, 1, 1, 0
  } cases[] = {
      {1, {0xB0, 0, 0, 0}},
      {4, {0x10, 0x11, 0x00, 0}},
      {8, {1, 0, 1, 1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    BmpFields f;
    f.width = 5;
    f.height = 1;
    f.bits = c.bits;
    f.colors_used = 2;
    f.palette = {0x00FF0000, 0x000000FF};  // red, blue
    f.pixels = c.row;
    Picture p;
    ASSERT_EQ(Read(Build(f), p), BmpError::kNone) << c.bits;
    ASSERT_TRUE(p.has_palette());
    EXPECT_EQ(p.bits_per_pixel(), c.bits);
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    const COLORREF expected[] = {blue, red, blue, blue, red};
    for (int x = 0; x < 5; ++x) EXPECT_EQ(p.GetPixel(x, 0), expected[x]) << c.bits << " x " << x;
  }
}

TEST(ReadBmp, MalformedFilesFailWithTheirReason) {
  auto with = [](auto change) {
    BmpFields f;
    f.pixels.assign(16, 0);
    change(f);
    return Build(f);
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    BmpError error;
  } cases[] = {
      {"empty", {}, BmpError::kNotBmp},
      {"not BM", {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, BmpError::kNotBmp},
      {"only the file header", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0}, BmpError::kTruncated},
      {"header cut short", [&] { auto v = with([](BmpFields&) {}); v.resize(30); return v; }(),
       BmpError::kTruncated},
      {"rows cut short", [&] { auto v = with([](BmpFields&) {}); v.pop_back(); return v; }(),
       BmpError::kTruncated},
      {"claims 1000 x 1000", with([](BmpFields& f) { f.width = f.height = 1000; }), BmpError::kTruncated},
      {"claims a huge width", with([](BmpFields& f) { f.width = 0x7FFFFFFF; }), BmpError::kBadHeader},
      {"claims the lowest height", with([](BmpFields& f) { f.height = INT32_MIN; }), BmpError::kBadHeader},
      {"width 0", with([](BmpFields& f) { f.width = 0; }), BmpError::kBadHeader},
      {"negative width", with([](BmpFields& f) { f.width = -2; }), BmpError::kBadHeader},
      {"height 0", with([](BmpFields& f) { f.height = 0; }), BmpError::kBadHeader},
      {"two planes", with([](BmpFields& f) { f.planes = 2; }), BmpError::kBadHeader},
      {"pixels inside the header", with([](BmpFields& f) { f.claimed_offset = 20; }), BmpError::kBadHeader},
      {"pixels beyond the end", with([](BmpFields& f) { f.claimed_offset = 0x7FFFFFF0; }), BmpError::kTruncated},
      {"more colours than the depth holds",
       with([](BmpFields& f) { f.bits = 1; f.colors_used = 3; f.palette = {0, 0, 0}; }),
       BmpError::kBadHeader},
      {"palette over the pixels",
       with([](BmpFields& f) { f.bits = 8; f.colors_used = 200; f.claimed_offset = 54 + 8; }),
       BmpError::kBadHeader},
      // A palette file that ends with its headers: its palette lies past
      // the end, where nothing may be read.
      {"ends before its palette, 8 bits",
       Build([] { BmpFields f; f.width = f.height = 1; f.bits = 8; f.claimed_offset = 1078; return f; }()),
       BmpError::kTruncated},
      {"ends before its palette, 4 bits",
       Build([] { BmpFields f; f.width = f.height = 1; f.bits = 4; f.claimed_offset = 118; return f; }()),
       BmpError::kTruncated},
      {"ends before its palette, 1 bit",
       Build([] { BmpFields f; f.width = f.height = 1; f.bits = 1; f.claimed_offset = 62; return f; }()),
       BmpError::kTruncated},
      {"run-length compressed", with([](BmpFields& f) { f.bits = 8; f.compression = 1; }),
       BmpError::kUnsupported},
      {"16 bits", with([](BmpFields& f) { f.bits = 16; }), BmpError::kUnsupported},
      {"unknown header", with([](BmpFields& f) { f.header_bytes = 20; }), BmpError::kUnsupported},
  };
  for (const Case& c : cases) {
    Picture p(3, 3);
    EXPECT_EQ(Read(c.bytes, p), c.error) << c.what;
    EXPECT_TRUE(p.empty()) << c.what;
  }
}

TEST(BmpFile, SavedPicturesReadBackTheSame) {
  TempFolder folder;
  for (int width : {1, 2, 3, 4, 5, 13}) {
    Picture p(width, 3);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < width; ++x) p.SetPixel(x, y, RGB(x * 17, y * 80, 255 - x));
    }
    const std::string name = folder.file("p" + std::to_string(width) + ".bmp");
    ASSERT_TRUE(SaveBitmapFile(p, name));
    Picture back;
    ASSERT_EQ(ReadBmpFile(name, back), BmpError::kNone);
    EXPECT_EQ(back, p) << width;
  }
}

TEST(BmpFile, WritesA24BitFileFromTheBottomRow) {
  Picture p(1, 2);
  p.SetPixel(0, 1, RGB(1, 2, 3));
  std::vector<uint8_t> v = EncodeBmp(p);
  ASSERT_EQ(v.size(), 54u + 8u);
  EXPECT_EQ(v[0], 'B');
  EXPECT_EQ(v[28], 24);  // bits per pixel
  EXPECT_EQ(v[22], 2);   // positive height: rows from the bottom
  EXPECT_EQ(v[54], 3);   // blue of the bottom row first
  EXPECT_EQ(v[56], 1);
}

TEST(BmpFile, FailsClearlyWhereNothingCanBeWrittenOrRead) {
  TempFolder folder;
  EXPECT_FALSE(SaveBitmapFile(Picture(), folder.file("empty.bmp")));
  EXPECT_FALSE(SaveBitmapFile(Picture(2, 2), folder.file("no such folder/p.bmp")));
  Picture p(1, 1);
  EXPECT_EQ(ReadBmpFile(folder.file("missing.bmp"), p), BmpError::kCannotOpen);
  EXPECT_TRUE(p.empty());
  EXPECT_STRNE(BmpErrorText(BmpError::kTruncated), BmpErrorText(BmpError::kBadHeader));
}

}  // namespace
