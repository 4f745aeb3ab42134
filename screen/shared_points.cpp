#include "screen/shared_points.h"

static_assert(std::atomic<POINT>::is_always_lock_free,
              "a shared point must be readable across threads without a lock");

std::atomic<POINT> DeckPoint{POINT{0, 0}};
std::atomic<POINT> Element13Point{POINT{0, 0}};
std::atomic<int> Element13Count{0};
std::atomic<POINT> Column0Point{POINT{0, 0}};
std::atomic<POINT> GameOriginCopy{POINT{0, 0}};
std::atomic<bool> MoveStuck{false};
