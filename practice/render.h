// Drawing the practice board's pages: the game page (site header, sidebar
// with the home marker, and the game screen that shows), and the site page
// that hides the game. PracticeBoard::Render puts them together.
#pragma once

#include <cstdint>
#include <vector>

#include "practice/practice_board.h"
#include "screen/image/picture.h"

namespace practice {

// The site's header and sidebar with the home marker.
void DrawGamePageChrome(Picture& p);
// The game screens, each in the game area around the game origin.
void DrawCardBoard(Picture& p, const PracticeBoard& b);
void DrawDialogScreen(Picture& p, const PracticeBoard& b);
void DrawScorePanelScreen(Picture& p, const PracticeBoard& b);
void DrawResultsScreen(Picture& p, const PracticeBoard& b);
// The site page that hides the game, with its CONTINUE caption.
void DrawSitePage(Picture& p, const PracticeBoard& b);

// A button with a caption that starts high on it, as the game's cyan
// buttons have: a dark border, two light bevel rows, the caption's capitals
// from the fourth row and a small line of text below them.
void DrawTopCaptionButton(Picture& p, Box b, COLORREF face, COLORREF border, COLORREF text,
                          const char* caption, const char* subtitle);

// Where the score's white digits go on their dark strip: each digit at its
// own sub-pixel phase, an empty column between their alpha maps, centred on
// the strip.
struct PlacedGlyph {
  const AtlasGlyph* glyph;
  int pen_x;
  int baseline;
};
std::vector<PlacedGlyph> ScoreDigitLayout(Box strip, int value);

// The end screens' numbers on their dark strips, in page coordinates: the
// score on screens 2 and 3, and the moves on screen 3.
struct NumberStrip {
  Box strip;
  const char* label;
  int value;
};
std::vector<NumberStrip> NumberStrips(const PracticeBoard& b);

// Moves every channel of every pixel by a pseudo-random amount of at most
// `amount` levels (clamped to 0..255).
void AddNoise(Picture& p, int amount, uint32_t seed);

// Art of the two screens that the game never shows on its own here, for the
// template cutter: the pale blue bar of screen 6 (21 or 36 wide, look 0 or
// 1) and the yellow strip of screen 7 (look 0 or 1), each as a small picture
// with the template at its centre.
Picture PaleBlueBarArt(int width, int look);
Picture YellowStripArt(int look);

}  // namespace practice
