// Outlines drawn on a window's screen area to show what a search did: the
// searched rectangle in green, a match in red (game-window coordinates,
// inclusive). They go onto the screen only, never into a capture. The native
// build has no screen and draws nothing.
#pragma once

#include "base/wintypes.h"

void MarkSearchArea(HWND window, int left, int top, int right, int bottom);
void MarkSearchHit(HWND window, int left, int top, int right, int bottom);
