// The board reader on a full mid-game board: all seven columns with several
// face-up cards, three waste cards and four started foundations.
#include <benchmark/benchmark.h>

#include "model/shared_values.h"
#include "practice/klondike.h"
#include "practice/practice_board.h"
#include "practice/truth.h"
#include "screen/game_screen.h"
#include "screen/image/capture.h"
#include "screen/image/color_match.h"
#include "screen/image/resource_bitmap.h"
#include "screen/image/template_search.h"

namespace {

practice::Klondike MidGame() {
  practice::Card deck[52];
  practice::NewDeck(deck);
  practice::Klondike k;
  int next = 0;
  auto take = [&] { return deck[next++ % 52]; };
  for (int i = 0; i < 3; ++i) k.waste.push_back(take());
  k.fan = 3;
  for (int f = 0; f < 4; ++f) k.foundations[f].push_back(take());
  for (int c = 0; c < 7; ++c) {
    for (int d = 0; d < c % 4; ++d) k.columns[c].face_down.push_back(take());
    for (int u = 0; u < 4 + c % 3; ++u) k.columns[c].face_up.push_back(take());
  }
  return k;
}

struct Fixture {
  GameScreen screen;
  int cards = 0;
  Fixture() {
    practice::PracticeBoard board;
    board.SetPosition(MidGame());
    WindowCapture = board.Render();
    screen.GameWindow = reinterpret_cast<HWND>(static_cast<intptr_t>(1));
    screen.GameOrigin = practice::TruthOf(board).origin;
    screen.ReadBoard();
    cards = ScreenBoard.CardCount();
  }
};

void BM_ReadBoard(benchmark::State& state) {
  Fixture f;
  if (f.cards == 0) state.SkipWithError("the board read no cards");
  for (auto _ : state) {
    f.screen.ReadBoard();
    benchmark::DoNotOptimize(ScreenBoard);
  }
  state.counters["cards"] = f.cards;
}
BENCHMARK(BM_ReadBoard)->Unit(benchmark::kMicrosecond);

// One marker search as the reader makes it: the first column's tableau
// marker (resource 176) in its 81 x 61 area, the template taken by number.
void BM_TableauMarkerSearch(benchmark::State& state) {
  Fixture f;
  const POINT o = f.screen.GameOrigin;
  for (auto _ : state) {
    ColorTolerance = 10;
    POINT hit{0, 0};
    bool found = FindResourceBitmap(f.screen.GameWindow, 176, hit, o.x + 19, o.y - 336, o.x + 99,
                                    o.y - 276, false, false);
    ColorTolerance = 0;
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_TableauMarkerSearch)->Unit(benchmark::kMicrosecond);

void BM_FullFrameTableauMarkerSearch(benchmark::State& state) {
  Fixture f;
  Picture marker = LoadBitmapResource(176);
  POINT hit{0, 0};
  for (auto _ : state) {
    ColorTolerance = 10;
    bool found = FindTemplate(WindowCapture, marker, hit);
    ColorTolerance = 0;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FullFrameTableauMarkerSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
