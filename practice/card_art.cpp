#include "practice/card_art.h"

#include "practice/colors.h"
#include "practice/draw.h"
#include "practice/glyph_atlas.h"

namespace practice {

namespace {

constexpr int kCornerRadius = 4;

// Pen position that centres the glyph's alpha map on a half-pixel centre.
int PenForCentre(const AtlasGlyph& g, int centre2) {
  int pen2 = centre2 - 2 * g.left - (g.width - 1);
  return pen2 >= 0 ? pen2 / 2 : -((1 - pen2) / 2);
}

void DrawCentred(Picture& p, GlyphSet set, char code, int phase, int centre2, int top,
                 COLORREF ink, bool flip = false) {
  const AtlasGlyph* g = FindAtlasGlyph(set, code, phase);
  if (!g) return;
  DrawGlyph(p, *g, PenForCentre(*g, centre2), top + g->top, ink, flip);
}

// Draws a glyph centred on (centre2 / 2, middle) both ways.
void DrawPip(Picture& p, GlyphSet set, char suit, int phase, int centre2, int middle,
             COLORREF ink, bool flip) {
  const AtlasGlyph* g = FindAtlasGlyph(set, suit, phase);
  if (!g) return;
  DrawGlyph(p, *g, PenForCentre(*g, centre2), middle - g->height / 2 + g->top, ink, flip);
}

void DrawPips(Picture& p, Card c, int mx, int my, int phase) {
  COLORREF ink = InkOf(c);
  // Pip columns (twice x) and rows (y of the pip's middle) inside the frame.
  const int left2 = 2 * mx - 5, centre2 = 2 * mx + 21, right2 = 2 * mx + 47;
  const int top = my + 9, bottom = my + 74, middle = (top + bottom) / 2;
  const int third = top + (bottom - top) / 3, two_thirds = top + 2 * (bottom - top) / 3;
  struct Pip {
    int x2;
    int y;
  };
  Pip pips[12];
  int n = 0;
  auto add = [&](int x2, int y) { pips[n++] = Pip{x2, y}; };
  auto pair = [&](int y) {
    add(left2, y);
    add(right2, y);
  };
  switch (c.rank) {
    case 2: add(left2, top); add(right2, bottom); break;
    case 3: add(centre2, top); add(centre2, middle); add(centre2, bottom); break;
    case 4: pair(top); pair(bottom); break;
    case 5: pair(top); pair(bottom); add(centre2, middle); break;
    case 6: pair(top); pair(middle); pair(bottom); break;
    case 7: pair(top); pair(middle); pair(bottom); add(centre2, (top + middle) / 2); break;
    case 8:
      pair(top); pair(middle); pair(bottom);
      add(centre2, (top + middle) / 2); add(centre2, (middle + bottom) / 2);
      break;
    case 9: pair(top); pair(third); pair(two_thirds); pair(bottom); add(centre2, middle); break;
    case 10:
      // The middle pips stay below the larger suit's box beside the rank.
      pair(top); pair(third); pair(two_thirds); pair(bottom);
      add(centre2, top + 13); add(centre2, bottom - 13);
      break;
    default: break;
  }
  for (int i = 0; i < n; ++i) {
    DrawPip(p, GlyphSet::kSuitLarge, c.suit, phase, pips[i].x2, pips[i].y, ink, pips[i].y > middle);
  }
}

void DrawCourt(Picture& p, Card c, int mx, int my) {
  COLORREF ink = InkOf(c);
  Box panel = {mx - 8, my + 18, mx + 29, my + 79};
  FillBox(p, panel, kCourtPanel);
  FillBox(p, Box{panel.left, panel.top, panel.right, panel.top + 1}, kCourtTrim);
  FillBox(p, Box{panel.left, panel.bottom - 1, panel.right, panel.bottom}, kCourtTrim);
  const char letter = RankLetter(c.rank);
  const AtlasGlyph* g = FindAtlasGlyph(GlyphSet::kCourt, letter);
  if (g) DrawGlyph(p, *g, PenForCentre(*g, 2 * mx + 21), my + 40 + g->top / 2, ink);
  DrawPip(p, GlyphSet::kSuitLarge, c.suit, 0, 2 * mx + 21, my + 68, ink, false);
}

}  // namespace

COLORREF InkOf(Card c) { return IsRed(c) ? kRedInk : kBlackInk; }

Box CardBoxAt(int mx, int my) {
  int left = mx + kCardLeftOfMarker, top = my + kCardTopOfMarker;
  return Box{left, top, left + kCardWidth - 1, top + kCardHeight - 1};
}

int GlyphPhase(Card c, IndexStyle style) {
  return (c.rank * 5 + c.suit + static_cast<int>(style)) % kGlyphPhases;
}

IndexPlacement PlaceIndex(Card c, int mx, int my, IndexStyle style) {
  IndexPlacement at{};
  switch (style) {
    case IndexStyle::kTableau:
      at.rank_centre2 = 2 * mx - 49;  // box mx-34 .. mx-15
      at.rank_top = my + 1;           // the box's top row: a Q's tail ends above its last
      at.small_suit_top = my + 17;
      break;
    case IndexStyle::kWaste:
      at.rank_centre2 = 2 * mx - 51;  // box mx-34 .. mx-17
      at.rank_top = my + 3;           // below the crop's frame row
      at.small_suit_top = my + 19;
      break;
    case IndexStyle::kFoundation:
    case IndexStyle::kFoundation3:
      at.rank_centre2 = 2 * mx - 51 + (style == IndexStyle::kFoundation3 ? 2 : 0);
      at.rank_top = my + 2;
      at.small_suit_top = my + 18;
      break;
  }
  // The larger suit beside the rank: the card's first pip place, the middle
  // column for a three.
  at.large_suit_centre2 = c.rank == 3 ? 2 * mx - 5 + 2 * kTableauThreeSuitShift : 2 * mx - 5;
  at.large_suit_top = my + 4;
  return at;
}

void DrawCardFace(Picture& p, Card c, int mx, int my, IndexStyle style) {
  Box card = CardBoxAt(mx, my);
  FillRoundBox(p, card, kCornerRadius, kCardBorder);
  FillRoundBox(p, Box{card.left + 1, card.top + 1, card.right - 1, card.bottom - 1},
               kCornerRadius - 1, kCardFace);
  // The pip frame; its top left corner is the card's marker.
  Box frame = {mx + kPipFrameLeft, my + kPipFrameTop, mx + kPipFrameRight,
               card.bottom - kPipFrameBottomInset};
  HorizontalLine(p, frame.left, frame.right, frame.top, kPipFrame);
  HorizontalLine(p, frame.left, frame.right, frame.bottom, kPipFrame);
  VerticalLine(p, frame.left, frame.top, frame.bottom, kPipFrame);
  VerticalLine(p, frame.right, frame.top, frame.bottom, kPipFrame);

  COLORREF ink = InkOf(c);
  int phase = GlyphPhase(c, style);
  IndexPlacement at = PlaceIndex(c, mx, my, style);
  DrawCentred(p, GlyphSet::kRank, RankLetter(c.rank), phase, at.rank_centre2, at.rank_top, ink);
  DrawCentred(p, GlyphSet::kSuitSmall, c.suit, phase, at.rank_centre2, at.small_suit_top, ink);
  // The larger suit beside the rank: on a number card its first pip (a
  // three's is the top pip of the middle column), on the others drawn alone.
  if (c.rank == 1 || c.rank >= 11) {
    DrawCentred(p, GlyphSet::kSuitLarge, c.suit, phase, at.large_suit_centre2, at.large_suit_top,
                ink);
  }
  if (c.rank == 1) {
    DrawPip(p, GlyphSet::kSuitHuge, c.suit, 0, 2 * mx + 21, my + 48, ink, false);
  } else if (c.rank >= 11) {
    DrawCourt(p, c, mx, my);
  } else {
    DrawPips(p, c, mx, my, phase);
  }
}

Box SuitMarkBox(Card c, int mx, int my, IndexStyle style, SuitMark mark) {
  const AtlasGlyph* g = nullptr;
  int centre2 = 2 * mx + 21, top = 0;
  switch (mark) {
    case SuitMark::kSmall: {
      IndexPlacement at = PlaceIndex(c, mx, my, style);
      g = FindAtlasGlyph(GlyphSet::kSuitSmall, c.suit, GlyphPhase(c, style));
      centre2 = at.rank_centre2;
      top = at.small_suit_top;
      break;
    }
    case SuitMark::kAcePip:
      g = FindAtlasGlyph(GlyphSet::kSuitHuge, c.suit, 0);
      if (g) top = my + 48 - g->height / 2;
      break;
    case SuitMark::kCourtPip:
      g = FindAtlasGlyph(GlyphSet::kSuitLarge, c.suit, 0);
      if (g) top = my + 68 - g->height / 2;
      break;
  }
  if (!g) return Box{0, 0, -1, -1};
  return GlyphBox(*g, PenForCentre(*g, centre2), top + g->top);
}

void DrawCardBack(Picture& p, int left, int top) {
  Box card = {left, top, left + kCardWidth - 1, top + kCardHeight - 1};
  FillRoundBox(p, card, kCornerRadius, kCardBorder);
  FillRoundBox(p, Box{card.left + 1, card.top + 1, card.right - 1, card.bottom - 1},
               kCornerRadius - 1, kWhite);
  Box inner = {card.left + 4, card.top + 4, card.right - 4, card.bottom - 4};
  FillBox(p, inner, kBackBase);
  // A diagonal lattice, two pixels wide every seven.
  for (int y = inner.top; y <= inner.bottom; ++y) {
    for (int x = inner.left; x <= inner.right; ++x) {
      int u = (x - inner.left) + (y - inner.top), v = (x - inner.left) - (y - inner.top) + 700;
      if (u % 7 < 1 || v % 7 < 1) p.SetPixel(x, y, kBackLattice);
    }
  }
  // The medallion in the middle: a gold ring with a white diamond inside.
  int cx = left + 37, cy = top + 47;
  for (int dy = -9; dy <= 9; ++dy) {
    for (int dx = -9; dx <= 9; ++dx) {
      int d2 = dx * dx + dy * dy, manhattan = (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
      if (d2 <= 81 && d2 >= 49) {
        p.SetPixel(cx + dx, cy + dy, kBackGold);
      } else if (d2 < 49) {
        p.SetPixel(cx + dx, cy + dy, manhattan <= 4 ? kWhite : kBackBase);
      }
    }
  }
}

void DrawEmptySlot(Picture& p, int left, int top, COLORREF felt) {
  Box card = {left, top, left + kCardWidth - 1, top + kCardHeight - 1};
  FrameRoundBox(p, card, kCornerRadius, 2, MixColors(kWhite, felt, 110));
}

}  // namespace practice
