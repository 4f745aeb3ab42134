#include "model/shared_values.h"

#include <mutex>

mainType ScreenBoard;
mainType SolveBoard;
mainType LastBoard;

std::vector<mainType> ScreenHistory;
std::vector<mainType> SolveHistory;
std::vector<mainType> LastHistory;

std::atomic<bool> EngineBusy{false};
std::atomic<POINT> MoveFrom{POINT{-1, -1}};
std::atomic<POINT> MoveTo{POINT{-1, -1}};

namespace {
// Held by every writer of the move points, so two writes never interleave.
std::mutex move_points_lock;
}  // namespace

void StoreMovePoints(POINT from, POINT to) {
  std::lock_guard<std::mutex> hold(move_points_lock);
  MoveTo.store(to);
  MoveFrom.store(from);
}

void ClearMovePoints() { StoreMovePoints(POINT{-1, -1}, POINT{-1, -1}); }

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
