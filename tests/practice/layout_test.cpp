// The renderer against the board reader's geometry: every card mark lies in
// its reader box in its own ink, inside the part of the box the recogniser
// reads; boxes over the bare felt hold nothing the reader would take for
// ink; card heights above the origin fall on the right side of the engine's
// 320/321 line; the stock's click points land on the stock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "practice/card_art.h"
#include "practice/colors.h"
#include "practice/scenarios.h"
#include "practice/truth.h"
#include "screen/game_screen.h"
#include "screen/glyph/glyph_fonts.h"
#include "screen/image/color_count.h"

namespace {

using namespace practice;

int InkIn(const Picture& frame, COLORREF ink, Box b) {
  return CountColorPixelsInBitmap(frame, ink, b.left, b.top, b.right, b.bottom,
                                  kCardInkTolerance);
}

bool Overlaps(Box a, Box b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

COLORREF InkOfSuit(char suit) { return suit == 'H' || suit == 'D' ? kRedInk : kBlackInk; }

// Readers that cut their box out and frame it: the border is not read.
bool Framed(int font) {
  return font == FontTableauSuitCrop || font == FontWasteRank || font == FontWasteSuit;
}

std::vector<Scenario> BoardScenarios(int noise) {
  PracticeOptions base;
  base.noise = noise;
  std::vector<Scenario> out;
  for (Scenario& s : ScreenScenarios(base)) {
    if (s.board.screen() == Screen::kBoard) out.push_back(s);
  }
  // Long columns: a King-to-Ace run on the most face-down cards.
  Klondike k = DealKlondike(9);
  std::vector<Card> run;
  for (int r = 13; r >= 1; --r) run.push_back(Card{r, r % 2 ? 'S' : 'H'});
  for (Column& c : k.columns) {
    for (Card x : run) {
      for (auto* pile : {&c.face_down, &c.face_up}) {
        pile->erase(std::remove(pile->begin(), pile->end(), x), pile->end());
      }
    }
    if (c.face_up.empty() && !c.face_down.empty()) {
      c.face_up.push_back(c.face_down.back());
      c.face_down.pop_back();
    }
  }
  k.stock.erase(std::remove_if(k.stock.begin(), k.stock.end(),
                               [&](Card x) { return std::count(run.begin(), run.end(), x) > 0; }),
                k.stock.end());
  k.columns[6].face_up = run;
  k.columns[0].face_up = {Card{3, 'D'}};
  PracticeBoard b{base};
  b.SetPosition(k);
  out.push_back(Scenario{"long column", b});
  return out;
}

class GeometryTest : public ::testing::TestWithParam<int> {};

TEST_P(GeometryTest, EveryMarkLiesInItsBoxInItsOwnInk) {
  for (Scenario& s : BoardScenarios(GetParam())) {
    SCOPED_TRACE(s.name);
    Picture frame = s.board.Render();
    BoardTruth truth = TruthOf(s.board);
    for (const GlyphTruth& g : truth.glyphs) {
      SCOPED_TRACE("font " + std::to_string(g.font) + " '" + g.character + "'");
      bool suit = g.font == FontTableauSuit || g.font == FontTableauSuitCrop ||
                  g.font == FontWasteSuit || g.font == FontFoundationSuit;
      // A rank's colour is the colour of its card, found through the suits
      // the truth lists for the same card; suits carry it themselves.
      COLORREF ink = suit ? InkOfSuit(g.character) : 0;
      if (!suit) {
        int black = InkIn(frame, kBlackInk, g.box), red = InkIn(frame, kRedInk, g.box);
        ASSERT_TRUE(black > 0 || red > 0);
        ink = black > 0 ? kBlackInk : kRedInk;
      }
      int area = Width(g.box) * Height(g.box);
      int count = InkIn(frame, ink, g.box);
      EXPECT_GT(count, 0);
      EXPECT_LT(count, area);
      if (ink == kRedInk) {
        // The black pass comes first and must find nothing in a red mark.
        EXPECT_EQ(InkIn(frame, kBlackInk, g.box), 0);
      }
      // Read straight from the frame, the recogniser skips a glyph touching
      // the box's first column, drops one reaching its last and trims the
      // last row away. (A framed crop's border is the frame, whatever lies
      // under it.)
      if (Framed(g.font)) continue;
      Box b = g.box;
      EXPECT_EQ(InkIn(frame, ink, Box{b.left, b.top, b.left, b.bottom}), 0) << "first column";
      EXPECT_EQ(InkIn(frame, ink, Box{b.right, b.top, b.right, b.bottom}), 0) << "last column";
      EXPECT_EQ(InkIn(frame, ink, Box{b.left, b.bottom, b.right, b.bottom}), 0) << "last row";
    }
  }
}

TEST_P(GeometryTest, BoxesOverBareFeltHoldNoInk) {
  for (Scenario& s : BoardScenarios(GetParam())) {
    SCOPED_TRACE(s.name);
    Picture frame = s.board.Render();
    const Klondike& k = s.board.game();
    POINT o = s.board.origin();
    for (int c = 0; c < 7; ++c) {
      const std::vector<Card>& up = k.columns[c].face_up;
      if (up.empty()) continue;
      POINT base = BaseCardMarker(o, k, c);
      POINT last = TableauCardMarker(o, k, c, static_cast<int>(up.size()) - 1);
      Box exposed = CardBoxAt(last.x, last.y);
      for (int j = static_cast<int>(up.size()); j < 13; ++j) {
        int y = base.y + 15 + kRowOffsets[j];
        for (Box box : {kTableauRankBox, kTableauSuitBox, kTableauSecondSuitBox,
                        Shift(kTableauSecondSuitBox, kTableauThreeSuitShift, 0)}) {
          Box b = Shift(box, base.x, y);
          if (Overlaps(b, exposed)) continue;
          EXPECT_EQ(InkIn(frame, kBlackInk, b), 0) << "column " << c << " row " << j;
          EXPECT_EQ(InkIn(frame, kRedInk, b), 0) << "column " << c << " row " << j;
        }
      }
    }
  }
}

TEST(PaletteTest, TheFeltAndTheCardsKeepClearOfBothInks) {
  for (COLORREF c : {kFeltGrey, kFeltDark, kCardFace, kCardBorder, kPipFrame, kCourtPanel,
                     kCourtTrim}) {
    for (COLORREF ink : {kBlackInk, kRedInk}) {
      int d = std::max({std::abs(GetRValue(c) - GetRValue(ink)), std::abs(GetGValue(c) - GetGValue(ink)),
                        std::abs(GetBValue(c) - GetBValue(ink))});
      // Noise of a few levels must not bring it within the tolerance.
      EXPECT_GT(d, kCardInkTolerance + 3) << std::hex << c << " against " << ink;
    }
  }
}

TEST_P(GeometryTest, BaseCardsFallOnTheRightSideOfTheTopLine) {
  for (Scenario& s : BoardScenarios(GetParam())) {
    SCOPED_TRACE(s.name);
    BoardTruth truth = TruthOf(s.board);
    for (int c = 0; c < 7; ++c) {
      if (truth.board.columns[c].empty()) continue;
      int height = s.board.origin().y - truth.board.columns[c][0].y;
      if (s.board.game().columns[c].face_down.empty()) {
        EXPECT_GE(height, 321) << "column " << c << " is at the top";
      } else {
        EXPECT_LE(height, 320) << "column " << c << " lies on face-down cards";
      }
    }
  }
}

TEST(ClickPointTest, StockClickPointsLandOnTheStock) {
  for (Scenario& s : BoardScenarios(0)) {
    SCOPED_TRACE(s.name);
    BoardTruth truth = TruthOf(s.board);
    POINT o = s.board.origin();
    Box stock = {o.x + kStockLeft, o.y + kStockTop, o.x + kStockLeft + kCardWidth - 1,
                 o.y + kStockTop + kCardHeight - 1};
    auto inside = [](Box b, POINT p) {
      return p.x >= b.left && p.x <= b.right && p.y >= b.top && p.y <= b.bottom;
    };
    // DeckPoint of element 15 and Element13Point: on the stock.
    if (truth.elements[15].shows) {
      POINT c = truth.elements[15].centre;
      EXPECT_TRUE(inside(stock, POINT{c.x, c.y - 15}));
    }
    if (truth.elements[13].shows) {
      EXPECT_TRUE(inside(stock, truth.elements[13].centre));
    }
    // Element 12's DeckPoint lands on the undealt deck, element 16's on the
    // TURN OVER tab: both where a click does what the engine means.
    if (truth.elements[12].shows) {
      POINT c = truth.elements[12].centre;
      EXPECT_TRUE(inside(s.board.HitArea(12), POINT{c.x, c.y - 15}));
    }
    if (truth.elements[16].shows) {
      EXPECT_TRUE(inside(s.board.HitArea(16), truth.elements[16].centre));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CleanAndNoisy, GeometryTest, ::testing::Values(0, 2));

}  // namespace
