#include "model/shared_values.h"

#include <thread>

mainType ScreenBoard;
mainType SolveBoard;
mainType LastBoard;

std::vector<mainType> ScreenHistory;
std::vector<mainType> SolveHistory;
std::vector<mainType> LastHistory;

std::atomic<bool> EngineBusy{false};
std::atomic<unsigned> SolvesFinished{0};
std::atomic<POINT> MoveFrom{POINT{-1, -1}};
std::atomic<POINT> MoveTo{POINT{-1, -1}};

namespace {
// Held by every writer of the move points, so two writes never interleave.
// A write holds it for two stores only, so a writer that finds it taken
// yields until it is free rather than sleeping on a lock.
std::atomic_flag move_points_taken = ATOMIC_FLAG_INIT;
}  // namespace

void StoreMovePoints(POINT from, POINT to) {
  while (move_points_taken.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  MoveTo.store(to);
  MoveFrom.store(from);
  move_points_taken.clear(std::memory_order_release);
}

int ReadsSinceMoveSent = -1;

void ClearMovePoints() {
  StoreMovePoints(POINT{-1, -1}, POINT{-1, -1});
  ReadsSinceMoveSent = -1;
}

void NoteMoveSent() {
  if (ReadsSinceMoveSent < 0) ReadsSinceMoveSent = 0;
}

std::string SolveFlags;
std::string LastFlags;
POINT SolveDeckPoint{0, 0};
POINT LastDeckPoint{0, 0};

bool OptionsChanged = false;

std::atomic<bool> RelaxedRules{false};
std::atomic<bool> SolveStarted{false};
std::atomic<bool> ShuffleMove{false};

static_assert(std::atomic<POINT>::is_always_lock_free,
              "a shared point must be readable across threads without a lock");

std::atomic<POINT> DeckPoint{POINT{0, 0}};
std::atomic<POINT> Element13Point{POINT{0, 0}};
std::atomic<int> Element13Count{0};
std::atomic<POINT> Column0Point{POINT{0, 0}};
std::atomic<POINT> GameOriginCopy{POINT{0, 0}};
std::atomic<bool> MoveStuck{false};
