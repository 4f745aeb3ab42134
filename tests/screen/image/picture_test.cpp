#include "screen/image/picture.h"

#include <gtest/gtest.h>

namespace {

TEST(Picture, RowLengthIsPaddedToFourBytes) {
  struct Case {
    int width, stride;
  } cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {849, 2548}};
  for (const Case& c : cases) EXPECT_EQ(Picture(c.width, 2).stride(), c.stride) << c.width;
}

TEST(Picture, RowsCountFromTheTopInBlueGreenRedOrder) {
  Picture p(2, 3);
  p.SetPixel(1, 2, RGB(10, 20, 30));
  const uint8_t* last = p.row(2) + 3;
  EXPECT_EQ(last[0], 30);
  EXPECT_EQ(last[1], 20);
  EXPECT_EQ(last[2], 10);
  EXPECT_EQ(p.GetPixel(1, 2), RGB(10, 20, 30));
  EXPECT_EQ(p.GetPixel(0, 0), RGB(0, 0, 0));
}

TEST(Picture, ImpossibleSizesGiveTheEmptyPicture) {
  EXPECT_TRUE(Picture(0, 5).empty());
  EXPECT_TRUE(Picture(5, -1).empty());
  EXPECT_TRUE(Picture(Picture::kMaxSide + 1, 1).empty());
  EXPECT_TRUE(Picture::WithPalette(4, 4, 16, {}).empty());
  // Sides that are allowed, but more bytes than a picture may hold.
  EXPECT_TRUE(Picture(1000000, 1000000).empty());
  EXPECT_TRUE(Picture::WithPalette(Picture::kMaxSide, Picture::kMaxSide, 8, {}).empty());
}

TEST(PalettePicture, WritesTakeTheNearestEntryAndReadsGoThroughThePalette) {
  Picture p = Picture::WithPalette(3, 2, 4, {RGB(0, 0, 0), RGB(255, 255, 255), RGB(200, 0, 0)});
  ASSERT_TRUE(p.has_palette());
  EXPECT_EQ(p.palette().size(), 16u);  // padded with black
  p.SetPixel(0, 0, RGB(190, 10, 5));
  p.SetPixel(1, 0, RGB(240, 250, 230));
  EXPECT_EQ(p.GetIndex(0, 0), 2);
  EXPECT_EQ(p.GetPixel(0, 0), RGB(200, 0, 0));
  EXPECT_EQ(p.GetPixel(1, 0), RGB(255, 255, 255));

  Picture t = ToTrueColor(p);
  EXPECT_FALSE(t.has_palette());
  EXPECT_EQ(t.GetPixel(0, 0), RGB(200, 0, 0));
  EXPECT_EQ(t.GetPixel(2, 1), RGB(0, 0, 0));
  EXPECT_NE(t, p);  // another kind of picture
}

}  // namespace
