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
