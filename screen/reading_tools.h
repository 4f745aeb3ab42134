// Reading tools beside the live readers, for a developer: a colour's pixel
// mask of a rectangle and the comparison of two masks. The suit reader by
// templates and the number readers are GameScreen members (game_screen.h).
#pragma once

#include <string>

// Whether a's "1" positions are, to at least percent per cent, "1" in b too:
// texts of different lengths never match, equal texts always do, and a
// without any "1" never does. Only a's "1" positions count.
bool MaskMatch(const std::string& a, const std::string& b, int percent);

// The number readers' rectangles, offsets from the game origin, inclusive.
struct NumberBox {
  int left, top, right, bottom;
};
constexpr NumberBox kUpperLeftNumber = {-184, -169, -107, -151};
constexpr NumberBox kLowerLeftNumber = {-181, -147, -108, -124};
constexpr NumberBox kRightNumber = {99, 190, 237, 217};
