#include "screen/image/trans_bmp.h"

#include <gtest/gtest.h>

#include "tests/screen/image/test_support.h"

namespace {

TEST(CTransBmp, HoldsOnePictureAtATime) {
  CTransBmp bmp;
  EXPECT_TRUE(bmp.empty());
  EXPECT_EQ(bmp.GetSize().width, 0);
  EXPECT_EQ(bmp.GetSize().height, 0);
  bmp.Attach(Picture(7, 3));
  EXPECT_EQ(bmp.GetSize().width, 7);
  EXPECT_EQ(bmp.GetSize().height, 3);
  bmp.Attach(Picture(2, 5));  // the first picture goes
  EXPECT_EQ(bmp.GetSize().width, 2);
  bmp.Clear();
  EXPECT_TRUE(bmp.empty());
}

TEST(CTransBmp, FilledCopyReplacesPureWhiteOnly) {
  const std::map<char, COLORREF> colors = {{'w', RGB(255, 255, 255)}, {'a', RGB(254, 255, 255)},
                                           {'b', RGB(255, 255, 254)}, {'k', RGB(0, 0, 0)},
                                           {'r', RGB(255, 0, 0)}};
  CTransBmp bmp;
  bmp.Attach(PictureFromText({"wwww", "wabw", "wkkw", "wwww"}, colors));
  EXPECT_EQ(bmp.CreateFilledCopy(RGB(255, 0, 0)),
            PictureFromText({"rrrr", "rabr", "rkkr", "rrrr"}, colors));
  bmp.Attach(PictureFromText({"ab", "kk"}, colors));
  EXPECT_EQ(bmp.CreateFilledCopy(RGB(255, 0, 0)), bmp.picture());
}

TEST(ProgramWideCaptures, StartEmpty) {
  for (const CTransBmp& slot : ElementCaptures) EXPECT_TRUE(slot.empty());
  EXPECT_TRUE(BoardThumbnail.empty());
  EXPECT_EQ(BoardThumbnailRect.left | BoardThumbnailRect.top | BoardThumbnailRect.right |
                BoardThumbnailRect.bottom,
            0);
}

}  // namespace
