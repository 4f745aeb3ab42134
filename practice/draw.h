// Drawing on a picture: boxes with rounded, anti-aliased corners, lines,
// gradients and text from the glyph atlas. Boxes are inclusive and in the
// picture's coordinates; whatever falls outside the picture is dropped.
#pragma once

#include <string>

#include "practice/glyph_atlas.h"
#include "practice/layout.h"
#include "screen/image/picture.h"

namespace practice {

// Mixes colour c over pixel (x, y) with coverage alpha (0 to 255).
void BlendPixel(Picture& p, int x, int y, COLORREF c, int alpha);
// The colour a of weight alpha (0 to 255) over b.
COLORREF MixColors(COLORREF a, COLORREF b, int alpha);

void FillBox(Picture& p, Box b, COLORREF c);
// A box whose corners are quarter circles of the radius; the corner pixels
// are mixed by how much of them the circle covers.
void FillRoundBox(Picture& p, Box b, int radius, COLORREF c);
// The band of the given width along the inside of a rounded box.
void FrameRoundBox(Picture& p, Box b, int radius, int width, COLORREF c);
// One-pixel lines from (x0, y) to (x1, y) and from (x, y0) to (x, y1).
void HorizontalLine(Picture& p, int x0, int x1, int y, COLORREF c);
void VerticalLine(Picture& p, int x, int y0, int y1, COLORREF c);
// Rows shaded from top to bottom.
void VerticalGradient(Picture& p, Box b, COLORREF top, COLORREF bottom);

// Text: pen positions are the left end of the baseline.
int TextWidth(GlyphSet set, const std::string& text);
// flip draws the glyph upside down about its own middle row (the lower pips
// of a card).
void DrawGlyph(Picture& p, const AtlasGlyph& g, int pen_x, int baseline, COLORREF c,
               bool flip = false);
void DrawText(Picture& p, GlyphSet set, const std::string& text, int pen_x, int baseline,
              COLORREF c);
// Centred on centre_x by the text's advance width.
void DrawTextCentred(Picture& p, GlyphSet set, const std::string& text, int centre_x,
                     int baseline, COLORREF c);

// The inclusive box the glyph's alpha map covers when drawn at the pen
// position.
Box GlyphBox(const AtlasGlyph& g, int pen_x, int baseline);

}  // namespace practice
