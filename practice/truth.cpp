#include "practice/truth.h"

#include <algorithm>
#include <string>

#include "practice/card_art.h"
#include "practice/element_templates.h"
#include "practice/draw.h"
#include "practice/glyph_atlas.h"
#include "practice/render.h"
#include "screen/glyph/glyph_fonts.h"

namespace practice {

namespace {

POINT CentreOf(Box b) {
  return POINT{b.left + (b.right - b.left + 1) / 2, b.top + (b.bottom - b.top + 1) / 2};
}

card MakeCard(Card c, Box rank_box) {
  card out;
  out.color = ColorNumber(c);
  out.suit = c.suit;
  out.rank = RankLetter(c.rank);
  POINT p = CentreOf(rank_box);
  out.x = p.x;
  out.y = p.y;
  return out;
}

void AddGlyph(BoardTruth& t, int font, char ch, Box box) {
  t.glyphs.push_back(GlyphTruth{font, ch, box});
}

void AddTableau(BoardTruth& t, const PracticeBoard& b) {
  const Klondike& k = b.game();
  for (int c = 0; c < 7; ++c) {
    const std::vector<Card>& up = k.columns[c].face_up;
    if (up.empty()) continue;
    POINT base = BaseCardMarker(b.origin(), k, c);
    for (int j = 0; j < static_cast<int>(up.size()); ++j) {
      Card card_j = up[j];
      int y = base.y + 15 + kRowOffsets[j];
      Box rank = Shift(kTableauRankBox, base.x, y);
      Box second = Shift(kTableauSecondSuitBox, base.x, y);
      if (card_j.rank == 3) second = Shift(second, kTableauThreeSuitShift, 0);
      AddGlyph(t, FontTableauRank, RankLetter(card_j.rank), rank);
      AddGlyph(t, FontTableauSuitCrop, card_j.suit, second);
      // The small suit shows only on the exposed card; on the others the
      // next card covers it.
      if (j + 1 == static_cast<int>(up.size())) {
        AddGlyph(t, FontTableauSuit, card_j.suit, Shift(kTableauSuitBox, base.x, y));
      }
      t.board.columns[c].push_back(MakeCard(card_j, rank));
    }
  }
}

void AddWaste(BoardTruth& t, const PracticeBoard& b) {
  const Klondike& k = b.game();
  int size = static_cast<int>(k.waste.size());
  if (size == 0) return;
  int fan = std::min(k.fan, size);
  POINT m = WasteMarker(b.origin(), fan);
  for (int slot = 0; slot < fan; ++slot) {
    Card c = k.waste[size - 1 - slot];
    int x = m.x + kWasteSlotStep * slot;
    Box rank = Shift(kWasteRankBox, x, m.y);
    AddGlyph(t, FontWasteRank, RankLetter(c.rank), rank);
    AddGlyph(t, FontWasteSuit, c.suit, Shift(kWasteSuitBox, x, m.y));
    t.board.waste.push_back(MakeCard(c, rank));
  }
}

void AddFoundations(BoardTruth& t, const PracticeBoard& b) {
  const Klondike& k = b.game();
  for (int f = 0; f < 4; ++f) {
    if (k.foundations[f].empty()) continue;
    Card c = k.foundations[f].back();
    POINT m = FoundationMarker(b.origin(), f);
    int x = m.x + (f == 3 ? kFoundation3BoxShift : 0);
    Box rank = Shift(kFoundationRankBox, x, m.y);
    AddGlyph(t, FontFoundationRank, RankLetter(c.rank), rank);
    AddGlyph(t, FontFoundationSuit, c.suit, Shift(kFoundationSuitBox, x, m.y));
    t.board.foundations[f].push_back(MakeCard(c, rank));
  }
}

// The end screens' white digits, each in a box with an empty column either
// side.
void AddDigits(BoardTruth& t, const NumberStrip& n) {
  for (const PlacedGlyph& d : ScoreDigitLayout(n.strip, n.value)) {
    Box ink = GlyphBox(*d.glyph, d.pen_x, d.baseline);
    AddGlyph(t, FontDigits, d.glyph->code,
             Box{ink.left - 1, ink.top - 1, ink.right + 1, ink.bottom + 1});
  }
}

}  // namespace

BoardTruth TruthOf(const PracticeBoard& b) {
  BoardTruth t;
  t.screen_state = static_cast<int>(b.screen());
  for (const ShownTemplate& s : ShownTemplates(b)) {
    if (s.element >= 0) {
      t.elements[s.element] = ElementTruth{true, s.id, s.centre};
    } else if (s.id != 988 && s.id != 176 && s.id != 228 && s.id != 229) {
      t.origin = s.centre;
      t.marker_id = s.id;
    }
  }
  switch (b.screen()) {
    case Screen::kBoard:
      AddTableau(t, b);
      AddWaste(t, b);
      AddFoundations(t, b);
      break;
    case Screen::kScorePanel:
    case Screen::kResults:
      for (const NumberStrip& n : NumberStrips(b)) AddDigits(t, n);
      break;
    case Screen::kSitePage:
      t.origin = b.home_marker();
      t.marker_id = 988;
      break;
    default:
      break;
  }
  return t;
}

std::string ExpectedFlags(const BoardTruth& t) {
  std::vector<int> detected;
  switch (t.screen_state) {
    case 1: detected = {2, 7, 9}; break;
    case 2: detected = {5}; break;
    case 3: detected = {9}; break;
    case 4: detected = {6, 10, 12, 13, 15, 16}; break;
    case 9: detected = {1, 3}; break;
    default: break;
  }
  std::string flags(19, '.');
  for (int e : detected) {
    if (t.elements[e].shows) flags[e] = 'X';
  }
  return flags;
}

Box ElementClickRect(const BoardTruth& t, int e) {
  POINT c = t.elements[e].centre, o = t.origin;
  int id = t.elements[e].template_id;
  switch (t.screen_state) {
    case 2: return Box{c.x - 20, c.y - 13, c.x + 101, c.y + 12};
    case 3:
      if (id == 202 || id == 203) return Box{o.x + 38, o.y + 230, o.x + 205, o.y + 268};
      return Box{c.x + 30, c.y - 12, c.x + 152, c.y + 15};
    case 9:
      if (id == 991 || id == 992) return Box{c.x - 90, c.y - 15, c.x + 50, c.y + 15};
      return Box{c.x - 70, c.y - 15, c.x + 70, c.y + 15};
    default:
      return Shift(kElementRects[t.screen_state == 1 && e == 9 ? 4 : e], o.x, o.y);
  }
}

}  // namespace practice
