// Which of the program's template pictures a page shows, and where: the
// screen markers, the screen elements and the board reader's card markers,
// each with the centre at which the reader's search must find it. The
// renderer draws them there, the truth reports them and the template cutter
// cuts them out of the frames.
#pragma once

#include <string>
#include <vector>

#include "base/wintypes.h"
#include "practice/glyph_atlas.h"
#include "practice/layout.h"
#include "practice/practice_board.h"

namespace practice {

struct ShownTemplate {
  int id;       // resource number
  int element;  // screen element 0..18, or -1 for a marker
  int width;
  int height;
  POINT centre;  // page coordinates, as the search reports it
};

// The page box a template occupies for its centre (the search's centre is
// the top left corner plus half the size, rounded down).
Box TemplateBox(const ShownTemplate& t);

// Every template the page shows now, markers first.
std::vector<ShownTemplate> ShownTemplates(const PracticeBoard& b);

// The suit pictures a card board shows, for the suit reader by templates:
// the top of the small suit under an Ace's rank on foundations 0 to 2
// (7 x 6; 177 to 180 for S, D, C, H), the top of an Ace's centre pip on a
// foundation (7 x 7; 184, 183, 181, 182) and the top of a court card's pip
// at the foot of an exposed tableau card (7 x 7; 186, 187, 185, 188).
std::vector<ShownTemplate> ShownSuitTemplates(const PracticeBoard& b);
// A position that shows every suit picture: an Ace of each suit on the
// foundations and a court card of each suit exposed in the tableau, the
// suits turned by rotation (0 to 3).
Klondike SuitTemplatePosition(int rotation);

// The site page's caption for a look, drawn centred on the caption point
// with its capitals' middle on it.
struct SiteCaption {
  const char* text;
  GlyphSet set;
};
SiteCaption SiteCaptionOf(int look);
// Baseline and ink box of a caption centred on (cx, cy).
int CaptionBaseline(GlyphSet set, int cy);
Box CaptionInk(GlyphSet set, const std::string& text, int cx, int cy);

}  // namespace practice
