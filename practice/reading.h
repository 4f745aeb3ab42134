// Reading a practice-board frame the way the screen reader reads the game:
// the rendered page is the window capture and the game origin is where the
// location step finds it.
#pragma once

#include "practice/practice_board.h"
#include "practice/truth.h"

namespace practice {

// Renders the board, reads it into ScreenBoard and returns the frame's
// truth to compare with.
BoardTruth ReadRenderedBoard(const PracticeBoard& b);

// Reads a frame as the window capture into ScreenBoard, the game origin at
// origin (page coordinates).
void ReadFrame(const Picture& frame, POINT origin);

}  // namespace practice
