// Small tests on cards shared by the board queries and the play rules.
#pragma once

#include "base/wintypes.h"
#include "model/card.h"

// A letter is read when it is not '.'.
inline bool IsRead(char letter) { return letter != '.'; }

inline bool RankAndSuitRead(const card& c) { return IsRead(c.rank) && IsRead(c.suit); }

// Where the card is grabbed, clicked or dropped on.
inline POINT PointOf(const card& c) { return POINT{c.x, c.y}; }
