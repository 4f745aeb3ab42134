// What a frame of the practice board shows, as the screen reader should
// report it: the screen state and game origin the location step finds, the
// board the board reader reads (a mainType: letters, colours and the rank
// mark's centre of every card), the screen elements that show with the
// centres their detectors find, and which glyph of which font is drawn in
// which of the readers' boxes (to label glyphs learned from the frames).
// Page coordinates throughout; add the window frame's offset for
// game-window coordinates.
#pragma once

#include <string>
#include <vector>

#include "base/wintypes.h"
#include "model/main_type.h"
#include "practice/layout.h"
#include "practice/practice_board.h"

namespace practice {

struct ElementTruth {
  bool shows = false;
  int template_id = 0;     // the template its detector finds
  POINT centre{-1, -1};    // where the detector finds it
};

// One mark drawn where a reader looks: the glyph table font (GlyphFontId)
// and character, and the reader's box around it.
struct GlyphTruth {
  int font;
  char character;
  Box box;
};

struct BoardTruth {
  int screen_state = 0;    // 1, 2, 3, 4, or 9 for the site page
  POINT origin{0, 0};      // the GameOrigin the location step finds
  int marker_id = 0;       // the marker found there (988: the home marker)
  mainType board;          // the card board only
  ElementTruth elements[19];
  std::vector<GlyphTruth> glyphs;
};

// The truth of the frame as it shows with no card being dragged.
BoardTruth TruthOf(const PracticeBoard& b);

// The 19-character flags text a screen read of the frame returns: "X" for
// every shown element whose detector runs on that screen (the card board: 6,
// 10, 12, 13, 15, 16; screen 1: 2, 7, 9; screen 2: 5; screen 3: 9; the site
// page: 1, 3), "." elsewhere.
std::string ExpectedFlags(const BoardTruth& t);

// The rectangle the action player clicks in for a shown element: its fixed
// offsets from the screen's origin, or the one its detector sets around the
// template it found (screens 2, 3 and the site page; screen 1's element 9
// takes rectangle 4). Page coordinates.
Box ElementClickRect(const BoardTruth& t, int element);

}  // namespace practice
