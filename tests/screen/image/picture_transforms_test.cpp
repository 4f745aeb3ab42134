#include "screen/image/picture_transforms.h"

#include <gtest/gtest.h>

#include "tests/screen/image/test_support.h"

namespace {

const std::map<char, COLORREF> kColors = {
    {'a', RGB(10, 0, 0)}, {'b', RGB(20, 0, 0)}, {'c', RGB(30, 0, 0)},
    {'d', RGB(40, 0, 0)}, {'e', RGB(50, 0, 0)}, {'f', RGB(60, 0, 0)}};

Picture P(const std::vector<std::string>& rows) { return PictureFromText(rows, kColors); }

TEST(PictureTransforms, FlipsMirrorsAndTurnsAsThePictureIsSeen) {
  const Picture p = P({"abc", "def"});
  struct Case {
    const char* what;
    Picture result, expected;
  } cases[] = {
      {"flip", FlipVertical(p), P({"def", "abc"})},
      {"mirror", Mirror(p), P({"cba", "fed"})},
      {"clockwise", RotateClockwise(p), P({"da", "eb", "fc"})},
      {"counter-clockwise", RotateCounterClockwise(p), P({"cf", "be", "ad"})},
      {"half", RotateHalf(p), P({"fed", "cba"})},
      {"free 90", Rotate(p, 90.0f), P({"da", "eb", "fc"})},
      {"free 180", Rotate(p, 180.0f), P({"fed", "cba"})},
      {"free 0", Rotate(p, 0.0f), p},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
  EXPECT_EQ(Rotate(Picture(10, 4), 45.0f).width(), 10);  // (10 + 4) / sqrt(2), rounded
}

TEST(PictureTransforms, GreyscaleWeighsTheChannels) {
  Picture p(3, 1);
  p.SetPixel(0, 0, RGB(255, 255, 255));
  p.SetPixel(1, 0, RGB(100, 0, 0));
  p.SetPixel(2, 0, RGB(0, 200, 50));
  Picture g = Greyscale(p);
  ASSERT_TRUE(g.has_palette());
  EXPECT_EQ(g.bits_per_pixel(), 8);
  EXPECT_EQ(g.GetIndex(0, 0), 255);  // the weights add up to 1024
  EXPECT_EQ(g.GetIndex(1, 0), 29);   // 30600 >> 10
  EXPECT_EQ(g.GetIndex(2, 0), 123);  // (120200 + 5850) >> 10
  EXPECT_EQ(g.GetPixel(1, 0), RGB(29, 29, 29));
}

TEST(PictureTransforms, MixClearsNearValuesAndXorsTheRest) {
  Picture a(2, 2), b(2, 2);
  a.Fill(RGB(0x10, 0x80, 0xF0));
  b.Fill(RGB(0x12, 0x80, 0x0F));
  Picture m = MixXorThreshold(a, b, 0, 0, 4);
  EXPECT_EQ(m.GetPixel(1, 1), RGB(0, 0, 0xFF));
  // Rows count from the bottom and dy upward: with dy 1 the first picture's
  // bottom row meets the second's top row.
  b.SetPixel(0, 0, RGB(0x10, 0x80, 0xF0));
  Picture shifted = MixXorThreshold(a, b, 0, 1, 0);
  EXPECT_EQ(shifted.GetPixel(0, 1), RGB(0, 0, 0));
  EXPECT_EQ(shifted.GetPixel(0, 0), RGB(0x10, 0x80, 0xF0));  // no counterpart: kept
}

}  // namespace
