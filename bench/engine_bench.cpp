// Time of one move choice and of one next-action decision that starts no
// solve, on a mid-game board.
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "model/engine.h"
#include "model/screen_elements.h"
#include "model/shared_values.h"
#include "base/geometry.h"
#include "tests/model/board_text.h"
#include "tests/model/model_values.h"

namespace {

// Some cards out, every column in play; no rule matches before the last
// resort (the stock), so every rule runs its full scans.
const char* kMidGame =
    "waste: 6H JS 3C\n"
    "foundations: 3S 2H - AC\n"
    "0: ## QD JC\n"
    "1: ### 9H 8C 7D\n"
    "2: # KS QH\n"
    "3: #### 5C\n"
    "4: ##### TC 9D 8S 7H 6C\n"
    "5: # 2D\n"
    "6: ###### 4C\n";

void SetUpBoard() {
  ResetModelValues();
  DeckPoint = POINT{480, 90};
  UseAsScreenBoard(BoardFromText(kMidGame));
  SolveBoard = ScreenBoard;
  SolveFlags = FlagsWith({kElementDrawTab});
}

void BM_ChooseMove(benchmark::State& state) {
  SetUpBoard();
  Engine engine;
  if (!PointsEqual(engine.ChooseMove().from, DeckPoint.load())) {
    state.SkipWithError("the board is meant to leave only the stock");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine.ChooseMove());
  }
}
BENCHMARK(BM_ChooseMove);

void BM_NextActionsWithoutSolve(benchmark::State& state) {
  SetUpBoard();
  Engine engine;
  const std::string flags = FlagsWith({kElementDrawTab});
  engine.NextActions(flags);  // the one solve, for this board
  while (EngineBusy.load(std::memory_order_acquire)) std::this_thread::yield();
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine.NextActions(flags));
  }
  if (EngineBusy.load()) state.SkipWithError("a solve started in the timed loop");
}
BENCHMARK(BM_NextActionsWithoutSolve);

}  // namespace

BENCHMARK_MAIN();
