#include "practice/reading.h"

#include <cstdint>

#include "screen/game_screen.h"
#include "screen/image/capture.h"

namespace practice {

BoardTruth ReadRenderedBoard(const PracticeBoard& b) {
  BoardTruth truth = TruthOf(b);
  ReadFrame(b.Render(), truth.origin);
  return truth;
}

void ReadFrame(const Picture& frame, POINT origin) {
  WindowCapture = frame;
  GameScreen screen;
  // Any window but the desktop: its pixels are the window capture's.
  screen.GameWindow = reinterpret_cast<HWND>(static_cast<intptr_t>(1));
  screen.GameOrigin = origin;
  screen.ReadBoard();
}

}  // namespace practice
