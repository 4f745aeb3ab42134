// What the engine asks the action player to do next: empty (nothing yet), or
// one code.
#pragma once

#include <vector>

using ActionList = std::vector<int>;

// 0 to 9: click screen element j.
constexpr int kActionGiveUp = 10;     // give the deal up
constexpr int kActionPlayMove = 18;   // play MoveFrom to MoveTo (a click when MoveTo is none)
