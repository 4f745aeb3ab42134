// Reducing a picture to two colours, as the glyph reader reads it.
#pragma once

#include "base/wintypes.h"
#include "screen/image/picture.h"

// out := the picture with every pixel that matches colour a within the
// tolerance set to a and every other pixel set to b (a palette picture stays
// one: its pixels take the palette entries nearest a and b). True when at
// least one pixel matched a. out may be the input itself.
bool ReduceToTwoColors(const Picture& in, COLORREF a, COLORREF b, Picture& out, int tolerance);
