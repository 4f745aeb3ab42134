// The card readers on boxes at the ends of the int range: each gives its
// "nothing read" answer, without an overflow in its pixel count.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "screen/game_screen.h"
#include "screen/image/capture.h"

namespace {

TEST(CardReaders, BoxesAcrossTheIntRangeReadNothing) {
  WindowCapture = Picture(60, 40);
  WindowCapture.Fill(RGB(255, 255, 255));
  GameScreen screen;
  screen.GameWindow = reinterpret_cast<HWND>(static_cast<intptr_t>(1));
  const Picture bitmap = WindowCapture;
  const RECT boxes[] = {
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
      {0, 0, INT_MAX, INT_MAX},
      {-1000000, -1000000, 1000000, 1000000},
      {INT_MAX, INT_MAX, INT_MIN, INT_MIN},
  };
  struct Reader {
    const char* name;
    std::function<char(RECT)> read;
    char unread;
  } readers[] = {
      {"tableau rank", [&](RECT b) { return screen.ReadTableauRank(b, kBlackCardInk, kCardInkTolerance); }, '.'},
      {"tableau suit", [&](RECT b) { return screen.ReadTableauSuit(b, kBlackCardInk, kCardInkTolerance); }, 'X'},
      {"suit crop", [&](RECT b) { return screen.ReadSuitFromBitmap(bitmap, b, kBlackCardInk, kCardInkTolerance); }, 'X'},
      {"waste rank", [&](RECT b) { return screen.ReadWasteRank(bitmap, b, kBlackCardInk, kCardInkTolerance); }, '.'},
      {"waste suit", [&](RECT b) { return screen.ReadWasteSuit(bitmap, b, kBlackCardInk, kCardInkTolerance); }, '.'},
      {"foundation rank", [&](RECT b) { return screen.ReadFoundationRank(b, kBlackCardInk, kCardInkTolerance); }, '.'},
      {"foundation suit", [&](RECT b) { return screen.ReadFoundationSuit(b, kBlackCardInk, kCardInkTolerance); }, 'X'},
  };
  for (const Reader& r : readers) {
    for (const RECT& b : boxes) {
      EXPECT_EQ(r.read(b), r.unread) << r.name << " " << b.left << "," << b.top << "," << b.right << "," << b.bottom;
    }
  }
  WindowCapture = Picture();
}

}  // namespace
