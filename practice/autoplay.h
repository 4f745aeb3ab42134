// AutoPlay on the practice board without a window: each step renders the
// frame, reads it as the screen reader does (the board reader on the frame
// placed in a browser window, the flags from the frame's truth with the
// detectors' click points and element-13 count), asks the engine for the
// next actions, waits for its solve thread, and plays the answer with the
// program's own action player, whose input reaches the board as the
// practice browser's page gets it (BoardInput). Only the input device
// differs from the live program. It shows whether the engine's own signals
// end every deal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/wintypes.h"
#include "practice/practice_board.h"

namespace practice {

struct AutoplayOptions {
  PracticeOptions board;
  int deals = 10;
  // A deal not ended after this many steps (one read, one decision, one
  // play each, counted from the end of the deal before) never ends; it is
  // then reloaded away.
  int step_limit = 3000;
  // Where the page lies in the game window (a browser's frame and toolbar).
  POINT page_offset{4, 99};
  // When set, the first deal is this position instead of a dealt one.
  bool from_position = false;
  Klondike position;
};

enum class DealResult { kWon, kGivenUp, kNeverEnded };

struct DealOutcome {
  int deal = 0;
  DealResult result = DealResult::kNeverEnded;
  int moves = 0;       // moves the board took in the deal
  int steps = 0;       // AutoPlay steps from the end of the deal before
  int foundation = 0;  // cards on the foundations at the end
  // Given up only: the signal that gave it up (MoveStuck, else the
  // element-13 count).
  bool by_move_stuck = false;
  // Never ended only: the last 100 steps played nothing.
  bool froze = false;
};

struct AutoplayReport {
  int won = 0;
  int given_up = 0;
  int never_ended = 0;
  int given_up_by_move_stuck = 0;
  int most_moves = 0;  // of an ended deal
  int most_steps = 0;  // of an ended deal
  std::vector<DealOutcome> deals;
};

// Plays options.deals deals from options.board's first deal. `trace`, when
// given, receives a line per step.
AutoplayReport RunAutoplay(const AutoplayOptions& options,
                           const std::function<void(const std::string&)>& trace = nullptr);

const char* ResultName(DealResult r);

}  // namespace practice
