#include "screen/image/blob_scanner.h"

#include <gtest/gtest.h>

#include "tests/screen/image/test_support.h"

namespace {

constexpr COLORREF kInk = RGB(200, 30, 30);
const std::map<char, COLORREF> kInks = {{'r', kInk}, {'w', RGB(255, 255, 255)}};

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Three blobs on white: a 3 x 2 block, a 2 x 2 block, a lone pixel, and a
// 2 x 3 block.
const std::vector<std::string> kScene = {
    "wwwwwwwwwwww",
    "wrrrwwrrwwww",
    "wrrrwwrrwwrw",
    "wwwwwwwwwwww",
    "wwrrwwwwwwww",
    "wwrrwwwwwwww",
    "wwrrwwwwwwww",
    "wwwwwwwwwwww",
};

TEST(BlobScanner, BoxesInReadingOrderOfTheirSeeds) {
  std::vector<RECT> boxes;
  FindBlobBoxes(PictureFromText(kScene, kInks), kInk, 0, 0, 50, 50, boxes, 0, false);
  ASSERT_EQ(boxes.size(), 3u);  // the lone pixel is never a blob
  EXPECT_TRUE(Same(boxes[0], RECT{1, 1, 3, 2}));
  EXPECT_TRUE(Same(boxes[1], RECT{6, 1, 7, 2}));
  EXPECT_TRUE(Same(boxes[2], RECT{2, 4, 3, 6}));
}

TEST(BlobScanner, SizeLimitsAndTheCallersBoxes) {
  const Picture p = PictureFromText(kScene, kInks);
  struct Case {
    int min_w, min_h, max_w, max_h;
    size_t count;
  } cases[] = {
      {2, 0, 50, 50, 1},  // only the 3 x 2 block is 2 wide (right - left)
      {0, 2, 50, 50, 1},  // only the 2 x 3 block is 2 high
      {0, 0, 1, 1, 1},    // only the 2 x 2 block fits 1 x 1
      {0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<RECT> boxes;
    FindBlobBoxes(p, kInk, c.min_w, c.min_h, c.max_w, c.max_h, boxes, 0, false);
    EXPECT_EQ(boxes.size(), c.count) << c.min_w << " " << c.min_h << " " << c.max_w;
  }
  // A seed inside a box the caller gave is skipped.
  std::vector<RECT> boxes = {RECT{5, 0, 8, 3}};
  FindBlobBoxes(p, kInk, 0, 0, 50, 50, boxes, 0, false);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_TRUE(Same(boxes[1], RECT{1, 1, 3, 2}));
  EXPECT_TRUE(Same(boxes[2], RECT{2, 4, 3, 6}));
}

TEST(BlobScanner, MaxCountEndsTheScanAfterOneBoxTooMany) {
  std::vector<std::string> rows(3, std::string(40, 'w'));
  for (int k = 0; k < 6; ++k) rows[1][1 + 5 * k] = rows[1][2 + 5 * k] = 'r';
  std::vector<RECT> boxes;
  FindBlobBoxes(PictureFromText(rows, kInks), kInk, 0, 0, 50, 50, boxes, 2, false);
  EXPECT_EQ(boxes.size(), 3u);
}

TEST(BlobScanner, NoSeedInASolidPictureNorABlobAtTheEdge) {
  std::vector<RECT> boxes;
  FindBlobBoxes(PictureFromText({"rrr", "rrr"}, kInks), kInk, 0, 0, 50, 50, boxes, 0, false);
  EXPECT_TRUE(boxes.empty());
  // The block reaches the right edge: the fill's box says so and fails.
  FindBlobBoxes(PictureFromText({"wwww", "wwrr", "wwrr"}, kInks), kInk, 0, 0, 50, 50, boxes, 0,
                false);
  EXPECT_TRUE(boxes.empty());
}

TEST(BlobScanner, PixelsComeWithTheirBoxInFillOrder) {
  std::vector<RECT> boxes;
  std::vector<std::vector<POINT>> pixels;
  FindBlobs(PictureFromText({"wwww", "wrrw", "wwrw", "wwww"}, kInks), kInk, 0, 0, 50, 50, boxes,
            pixels, 0, false);
  ASSERT_EQ(boxes.size(), 1u);
  ASSERT_EQ(pixels.size(), 1u);
  ASSERT_EQ(pixels[0].size(), 3u);
  EXPECT_EQ(pixels[0][0].x, 1);
  EXPECT_EQ(pixels[0][1].x, 2);
  EXPECT_EQ(pixels[0][2].y, 2);
}

TEST(BlobScanner, EightWayJoinsDiagonals) {
  const Picture p = PictureFromText({"wwwww", "wrwww", "wwrrw", "wwwww"}, kInks);
  std::vector<RECT> four, eight;
  FindBlobBoxes(p, kInk, 0, 0, 50, 50, four, 0, false);
  FindBlobBoxes(p, kInk, 0, 0, 50, 50, eight, 0, true);
  ASSERT_EQ(four.size(), 1u);  // the lone (1, 1) is no blob; (2..3, 2) is
  ASSERT_EQ(eight.size(), 1u);
  EXPECT_TRUE(Same(eight[0], RECT{1, 1, 3, 2}));
}

TEST(BlobScanner, FirstBlobOutlineOfASquareLeavesItsCentre) {
  std::vector<std::string> rows(6, std::string(6, 'w'));
  for (int y = 1; y <= 3; ++y) rows[y].replace(1, 3, "rrr");
  const Picture p = PictureFromText(rows, kInks);
  std::vector<POINT> outline = {POINT{9, 9}};
  FindFirstBlobOutline(p, kInk, 0, 0, 2, 2, outline, false, true);
  EXPECT_EQ(outline.size(), 8u);
  for (POINT q : outline) EXPECT_FALSE(q.x == 2 && q.y == 2);
  // No blob: the list keeps what it held. A picture of the target colour
  // alone has no seed, since no other colour comes before its pixels.
  for (const std::vector<std::string>& none : {std::vector<std::string>{"www"},
                                               std::vector<std::string>{"rrr", "rrr", "rrr"}}) {
    outline = {POINT{9, 9}};
    FindFirstBlobOutline(PictureFromText(none, kInks), kInk, 0, 0, 2, 2, outline, false, false);
    ASSERT_EQ(outline.size(), 1u) << none[0];
    EXPECT_EQ(outline[0].x, 9);
  }
  // The picture given is not changed by the scan.
  EXPECT_EQ(p, PictureFromText(rows, kInks));
}

}  // namespace
