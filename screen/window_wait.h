// Why nothing may be played, as far as the windows show it: the play loop
// asks on every quiet AutoPlay tick and at the end of Play Hint, on the
// user-interface thread, so the answer comes from a few rectangles and
// not from looking at points of the screen. One scan reads the game's
// rectangle, the screen's size and the windows above the game's root that
// meet the game (InputDevice::StackAbove); the judgement of that geometry
// is kept and made again only when one of them changed.
#pragma once

#include <vector>

#include "base/wintypes.h"
#include "screen/action_player.h"
#include "screen/input/windows_above.h"

// What a judgement rests on, in screen pixels (right and bottom just
// outside): the game's rectangle, the screen's size, and the windows above
// the game's root that meet the game, the one on top first.
struct WaitGeometry {
  RECT game{0, 0, 0, 0};
  int screen_width = 0;
  int screen_height = 0;
  std::vector<WindowAbove> over;
};
bool operator==(const WaitGeometry& a, const WaitGeometry& b);
inline bool operator!=(const WaitGeometry& a, const WaitGeometry& b) { return !(a == b); }

// The geometry's own verdict, in this order: a part of the game off the
// screen; a window of Tarrowin's over a part of the game that it shows
// (not hidden under windows above it); any other window over the game;
// else kNone.
PlayWait WaitInGeometry(const WaitGeometry& g);

class WindowWaits {
 public:
  // In this order: the game not located (or its window gone); the
  // geometry's verdict over the located game's rectangle
  // (PlayedGame::Area); the game window not in front. kNone when none of
  // these shows. A game without a rectangle has no geometry to judge.
  PlayWait Seen(PlayedGame& game);

 private:
  bool judged_ = false;
  WaitGeometry last_;
  PlayWait verdict_ = PlayWait::kNone;
};
