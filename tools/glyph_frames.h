// The frames the glyph table is learned from and checked on: positions of
// the practice board that put every card in every place a card reader
// looks, in both looks of the board and at several page positions, and the
// end screens that show white digits.
#pragma once

#include <vector>

#include "practice/truth.h"
#include "screen/image/picture.h"

struct GlyphFrame {
  Picture picture;                          // the page, as the window capture
  std::vector<practice::GlyphTruth> glyphs; // what is drawn in each reader box
};

// With noise, every channel of every pixel moves by a few levels.
std::vector<GlyphFrame> GlyphFrames(bool noise);
