// Click points, counters and flags that the screen reader keeps up to date
// on the user-interface thread and the move chooser reads on its worker
// thread while a solve runs. Each is an atomic value, so a read on one thread
// never tears or races a write on the other; read a point whole with load()
// (or by converting it to POINT) and write it whole with store() or =.
#pragma once

#include <atomic>

#include "framework/wintypes.h"

// Where the stock is clicked; set by the detectors of elements 12, 15, 16.
extern std::atomic<POINT> DeckPoint;
// Where screen element 13 was last found; a move from here is a single click.
extern std::atomic<POINT> Element13Point;
// Reappearances of element 13: raised by its detector, reset by the engine.
extern std::atomic<int> Element13Count;
// The first tableau column's drop point, the game origin + (30, -223).
extern std::atomic<POINT> Column0Point;
// The game origin as last located; the engine's height tests read its y.
extern std::atomic<POINT> GameOriginCopy;
// Set by the action player when one move point was clicked over and over.
extern std::atomic<bool> MoveStuck;
