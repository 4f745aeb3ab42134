// The screen read as the play loop runs it on the card board: the marker
// sought in the square around the located origin, the six board detectors,
// the board read and the board thumbnail; the window capture itself is the
// picture set beforehand. And the search of one region while the game is
// not located: the home marker and the markers of that region.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "model/shared_values.h"
#include "practice/klondike.h"
#include "practice/practice_board.h"
#include "practice/scenarios.h"
#include "practice/truth.h"
#include "screen/game_location.h"
#include "screen/game_screen.h"
#include "screen/game_window_finder.h"
#include "screen/image/capture.h"

namespace {

// The page inside a browser-like frame, with the capture's extra column
// and row.
constexpr int kLeft = 8;
constexpr int kTop = 85;
Picture InWindow(const Picture& page) {
  Picture w(page.width() + kLeft + 9, page.height() + kTop + 9);
  w.Fill(RGB(222, 225, 230));
  for (int y = 0; y < page.height(); ++y) {
    std::memcpy(w.row(y + kTop) + 3 * kLeft, page.row(y), 3 * page.width());
  }
  return w;
}

practice::PracticeBoard PlayedBoard(int look) {
  practice::PracticeOptions options;
  options.looks.board = look;
  practice::PracticeBoard board(options);
  board.SetPosition(practice::PlayedPosition(7, 40));
  return board;
}

void BM_ReadScreenLocatedBoard(benchmark::State& state) {
  practice::PracticeBoard board = PlayedBoard(0);
  WindowCapture = InWindow(board.Render());
  RememberedGameWindow = reinterpret_cast<HWND>(static_cast<intptr_t>(1));
  GameScreen screen;
  std::string flags;
  for (int i = 0; i < 6 && ScreenState != kScreenBoard; ++i) flags = screen.ReadScreen();
  if (ScreenState != kScreenBoard) state.SkipWithError("the board was not located");
  for (auto _ : state) {
    flags = screen.ReadScreen();
    benchmark::DoNotOptimize(flags);
  }
  if (!GameLocated || SearchRegion != 7) state.SkipWithError("the reads were not located");
  state.counters["cards"] = ScreenBoard.CardCount();
}
BENCHMARK(BM_ReadScreenLocatedBoard)->Unit(benchmark::kMicrosecond);

// An unlocated call searching region 1 (nothing there: the home marker and
// five markers) or region 3 (the dark-blue board, found by the last of the
// seven markers).
void BM_UnlocatedRegionSearch(benchmark::State& state) {
  const int region = static_cast<int>(state.range(0));
  practice::PracticeBoard board = PlayedBoard(1);
  WindowCapture = InWindow(board.Render());
  RememberedGameWindow = reinterpret_cast<HWND>(static_cast<intptr_t>(1));
  GameScreen screen;
  screen.FindGame();
  bool found = false;
  for (auto _ : state) {
    GameLocated = false;
    SearchRegion = region - 1;
    found = screen.FindGame();
    benchmark::DoNotOptimize(found);
  }
  if (found != (region == 3)) state.SkipWithError("the board was found in the wrong region");
}
BENCHMARK(BM_UnlocatedRegionSearch)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
