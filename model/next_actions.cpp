// The next-action decision on the user-interface thread and the solve thread
// it starts. The decision never waits for the chooser: it snapshots the board
// while idle, answers screen-element clicks and give-ups at once, starts one
// solve when something changed, and answers the held move; once that move
// is sent, not again until a few reads have shown no change.
#include <chrono>
#include <system_error>
#include <thread>

#include "model/engine.h"
#include "model/screen_elements.h"
#include "model/shared_values.h"
#include "model/solve_thread_start.h"
#include "base/geometry.h"

namespace {

// Two piles differ in the sense of progress: another number of cards, or
// another rank at some position; suits are not compared.
bool RanksDiffer(const std::vector<card>& a, const std::vector<card>& b) {
  if (a.size() != b.size()) return true;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].rank != b[i].rank) return true;
  }
  return false;
}

bool FoundationsProgressed() {
  for (int k = 0; k < 4; ++k) {
    if (RanksDiffer(SolveBoard.foundations[k], LastBoard.foundations[k])) return true;
  }
  return false;
}

bool ColumnsProgressed() {
  for (int c = 0; c < 7; ++c) {
    if (RanksDiffer(SolveBoard.columns[c], LastBoard.columns[c])) return true;
  }
  return false;
}

}  // namespace

Engine::Engine() { ResetMovePoints(); }

Engine::~Engine() { WaitForSolve(); }

void Engine::ResetMovePoints() { ClearMovePoints(); }

void Engine::WaitForSolve() {
  while (EngineBusy.load(std::memory_order_acquire)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void Engine::CopyHistory(const std::vector<mainType>& source,
                         std::vector<mainType>& destination) {
  destination = source;
}

bool Engine::HistorySizesDiffer(const std::vector<mainType>& a,
                                const std::vector<mainType>& b) {
  return a.size() != b.size();
}

ActionList Engine::NextActions(std::string flags) {
  // Read once: the solve thread may finish during this call, and the snapshot
  // and the solve start must agree on whether it was running.
  const bool idle = !EngineBusy.load(std::memory_order_acquire);

  if (idle) {
    SolveDeckPoint = DeckPoint.load();
    SolveBoard = ScreenBoard;
    CopyHistory(ScreenHistory, SolveHistory);
    SolveFlags = flags;
  }

  bool changed = !PointsEqual(SolveDeckPoint, LastDeckPoint) ||
                 LastBoard.IsDifferent(SolveBoard) || LastFlags != SolveFlags ||
                 HistorySizesDiffer(SolveHistory, LastHistory);
  if (OptionsChanged) {
    OptionsChanged = false;
    changed = true;
  }

  // Progress resets the give-up counters. After a shuffle move only a change
  // in the columns shows whether it helped; element 13 then counts once more.
  const bool deal_moved_on = FlagSet(SolveFlags, kElementTurnOver);
  if (FoundationsProgressed() || deal_moved_on) {
    MoveStuck.store(false);
    if (!ShuffleMove.load()) Element13Count.store(0);
  }
  if (ColumnsProgressed() || deal_moved_on) {
    MoveStuck.store(false);
    Element13Count.store(ShuffleMove.exchange(false) ? 1 : 0);
  }

  for (int j = kElementPaleBars; j <= kElementPlayAgain; ++j) {
    if (FlagSet(flags, j)) {
      Element13Count.store(0);
      MoveStuck.store(false);
      LastFlags.clear();
      ResetMovePoints();
      return ActionList{j};
    }
  }

  if (FlagSet(flags, kElementGiveUp) && (Element13Count.load() >= 2 || MoveStuck.load())) {
    return ActionList{kActionGiveUp};
  }

  if (idle && changed) {
    LastDeckPoint = SolveDeckPoint;
    LastBoard = SolveBoard;
    LastFlags = SolveFlags;
    CopyHistory(SolveHistory, LastHistory);
    ResetMovePoints();
    EngineBusy.store(true, std::memory_order_release);
    if (!StartSolveThread()) EngineBusy.store(false, std::memory_order_release);
  }

  const POINT from = MoveFrom.load();
  if (from.x <= -1 || from.y <= -1) return ActionList{};
  // A sent move is cleared by the solve that a change starts: this read
  // shows the board the move was chosen from, and the page may not show
  // the move yet.
  if (ReadsSinceMoveSent >= 0 && ReadsSinceMoveSent < kReadsForSentMoveToShow) {
    ++ReadsSinceMoveSent;
    return ActionList{};
  }
  return ActionList{kActionPlayMove};
}

bool Engine::StartSolveThread() { return StartDetachedThread(SolveThreadProc, this); }

int SolveThreadProc(void* engine) {
  // The rules work on a move of their own; the user-interface thread may
  // reset the shared points at any time meanwhile. Publishing both together
  // at the end means such a reset either wins whole or loses whole.
  const ChosenMove move = static_cast<Engine*>(engine)->ChooseMove();
  StoreMovePoints(move.from, move.to);
  SolvesFinished.fetch_add(1, std::memory_order_relaxed);
  // Release: MoveFrom and MoveTo are complete before the flag reads clear.
  EngineBusy.store(false, std::memory_order_release);
  return 0;
}
