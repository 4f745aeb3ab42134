// The main dialog's size on screens of more than 96 pixels per inch, for
// the skin's 227 x 328 pixels.
#include <gtest/gtest.h>

#include "shell/high_dpi_size.h"

namespace {

TEST(HighDpiSize, GrowsTheSkinsSizeByTheResolution) {
  const struct {
    int s;  // horizontal plus vertical pixels per inch
    bool resized;
    int width, height;
  } cases[] = {
      {192, false, 0, 0},   // 96 pixels per inch: the template's size
      {193, false, 0, 0},
      {194, true, 233, 387},  // from 97 on: factor 1.18
      {240, true, 233, 387},
      {241, true, 233, 387},
      {242, true, 233, 396},  // 1.21
      {288, true, 233, 396},
      {289, true, 233, 396},
      {290, true, 233, 455},  // 1.39
      {384, true, 233, 455},
  };
  for (const auto& c : cases) {
    DialogSize size{-1, -1};
    EXPECT_EQ(HighDpiWindowSize(c.s, 227, 328, &size), c.resized) << c.s;
    if (c.resized) {
      EXPECT_EQ(size.width, c.width) << c.s;
      EXPECT_EQ(size.height, c.height) << c.s;
    }
  }
}

}  // namespace
