#include "practice/element_templates.h"

#include <algorithm>

#include "practice/card_art.h"

namespace practice {

namespace {

void Add(std::vector<ShownTemplate>& out, int id, int element, int w, int h, POINT c) {
  out.push_back(ShownTemplate{id, element, w, h, c});
}

// A window of w x h placed by its top left corner, as a template entry.
void AddAtCorner(std::vector<ShownTemplate>& out, int id, int element, int w, int h, int left,
                 int top) {
  Add(out, id, element, w, h, POINT{left + w / 2, top + h / 2});
}

void AddBoard(std::vector<ShownTemplate>& out, const PracticeBoard& b) {
  POINT o = b.origin();
  int look = b.board_look();
  if (look == 0) {
    Add(out, 157, -1, 19, 19, o);
  } else {
    Add(out, 204, -1, 13, 11, o);
  }
  const Klondike& k = b.game();
  for (int c = 0; c < 7; ++c) {
    if (!k.columns[c].face_up.empty()) Add(out, 176, -1, 24, 7, BaseCardMarker(o, k, c));
  }
  if (!k.waste.empty()) Add(out, 229, -1, 27, 7, WasteMarker(o, k.fan));
  for (int f = 0; f < 4; ++f) {
    if (!k.foundations[f].empty()) Add(out, 228, -1, 27, 7, FoundationMarker(o, f));
  }
  if (!b.dealt()) {
    Add(out, look == 0 ? 189 : 210, 12, look == 0 ? 67 : 69, 7, At(o, kDealTabTemplate));
    return;
  }
  if (b.won()) {
    Add(out, look == 0 ? 198 : 221, 6, 69, 4, At(o, kWinTemplate));
  } else {
    Add(out, look == 0 ? 195 : 208, 10, 29, 9, At(o, kGiveUpTemplate));
  }
  if (b.StockBackShows()) Add(out, 196, 13, 19, 19, At(o, kStockMedallion));
  if (b.DrawTabShows()) Add(out, 194, 15, 67, 7, At(o, kDrawTabTemplate));
  if (b.TurnOverShows()) Add(out, 191, 16, 69, 7, At(o, kTurnOverTabTemplate));
  if (k.fan == 1 && !k.waste.empty() && k.waste.back().rank == 1) {
    Add(out, IsRed(k.waste.back()) ? 199 : 206, 14, 15, 16, At(o, kWasteAceTemplate));
  }
}

void AddDialog(std::vector<ShownTemplate>& out, const PracticeBoard& b) {
  POINT o = b.origin();
  int look = b.dialog_look();
  static const int kMarkers[kDialogLooks] = {224, 230, 231};
  Add(out, kMarkers[look], -1, 19, 19, o);
  bool first_look = look == 0;
  switch (b.dialog_page()) {
    case DialogPage::kWon:
      Add(out, first_look ? 232 : 233, 2, 140, 11, At(o, kCollectTemplate));
      break;
    case DialogPage::kLost:
      Add(out, first_look ? 192 : 225, 7, 146, 9, At(o, kNextTemplate));
      break;
    case DialogPage::kPlayAgain:
      Add(out, first_look ? 226 : 227, 9, 146, 10, At(o, kPlayAgainTemplate));
      break;
  }
}

void AddResults(std::vector<ShownTemplate>& out, const PracticeBoard& b) {
  POINT o3 = b.ScreenOrigin(Screen::kResults);
  Add(out, 201, -1, 25, 26, o3);
  int look = b.results_look();
  POINT edge = At(o3, kEdgeCentre);
  switch (look) {
    case 0: Add(out, 998, 9, 7, 23, edge); break;
    case 1: Add(out, 997, 9, 6, 25, edge); break;
    case 2: Add(out, 996, 9, 7, 25, edge); break;
    default: Add(out, look == 3 ? 202 : 203, 9, 13, 16, At(o3, kBlockTemplate)); break;
  }
}

void AddSitePage(std::vector<ShownTemplate>& out, const PracticeBoard& b) {
  POINT h = b.home_marker();
  int look = b.site_look();
  SiteCaption caption = SiteCaptionOf(look);
  Offset at = look < 2 ? kContinueCaption : kGameCaption;
  Box ink = CaptionInk(caption.set, caption.text, h.x + at.dx, h.y + at.dy);
  int mid_x = (ink.left + ink.right + 1) / 2;
  // Each window takes in the light line above the caption (see the site
  // page's buttons).
  switch (look) {
    case 0: AddAtCorner(out, 987, 1, 76, 14, mid_x - 38, ink.top - 2); break;
    case 1: AddAtCorner(out, 986, 1, 85, 8, mid_x - 42, ink.top - 1); break;
    case 2: AddAtCorner(out, 991, 3, 78, 9, ink.right + 1 - 77, ink.top - 1); break;
    case 3: AddAtCorner(out, 992, 3, 83, 8, ink.right + 1 - 82, ink.top - 1); break;
    case 4: AddAtCorner(out, 989, 3, 82, 9, mid_x - 41, ink.top - 1); break;
    default: AddAtCorner(out, 990, 3, 83, 9, mid_x - 41, ink.top - 1); break;
  }
}

// Ids by suit letter, in the order S, D, C, H.
int SuitIndex(char suit) {
  switch (suit) {
    case 'S': return 0;
    case 'D': return 1;
    case 'C': return 2;
    default: return 3;
  }
}
constexpr int kSmallSuitIds[4] = {177, 178, 179, 180};
constexpr int kAcePipIds[4] = {184, 183, 181, 182};
constexpr int kCourtPipIds[4] = {186, 187, 185, 188};

// A w x h window at the top of a symbol's box, centred across it.
void AddSymbolTop(std::vector<ShownTemplate>& out, int id, int w, int h, Box symbol) {
  AddAtCorner(out, id, -1, w, h, symbol.left + (Width(symbol) - w) / 2, symbol.top);
}

}  // namespace

std::vector<ShownTemplate> ShownSuitTemplates(const PracticeBoard& b) {
  std::vector<ShownTemplate> out;
  if (b.screen() != Screen::kBoard) return out;
  POINT o = b.origin();
  const Klondike& k = b.game();
  for (int f = 0; f < 4; ++f) {
    if (k.foundations[f].empty() || k.foundations[f].back().rank != 1) continue;
    Card c = k.foundations[f].back();
    POINT m = FoundationMarker(o, f);
    IndexStyle style = f == 3 ? IndexStyle::kFoundation3 : IndexStyle::kFoundation;
    int s = SuitIndex(c.suit);
    // Foundation 3 draws its small suit at another phase.
    if (f < 3) AddSymbolTop(out, kSmallSuitIds[s], 7, 6, SuitMarkBox(c, m.x, m.y, style, SuitMark::kSmall));
    AddSymbolTop(out, kAcePipIds[s], 7, 7, SuitMarkBox(c, m.x, m.y, style, SuitMark::kAcePip));
  }
  for (int col = 0; col < 7; ++col) {
    const std::vector<Card>& up = k.columns[col].face_up;
    if (up.empty() || up.back().rank < 11) continue;
    Card c = up.back();
    POINT m = TableauCardMarker(o, k, col, static_cast<int>(up.size()) - 1);
    AddSymbolTop(out, kCourtPipIds[SuitIndex(c.suit)], 7, 7,
                 SuitMarkBox(c, m.x, m.y, IndexStyle::kTableau, SuitMark::kCourtPip));
  }
  return out;
}

Klondike SuitTemplatePosition(int rotation) {
  Klondike k;
  for (int f = 0; f < 4; ++f) k.foundations[f].push_back(Card{1, kSuits[(f + rotation) % 4]});
  for (int c = 0; c < 7; ++c) {
    for (int d = 0; d < c % 3; ++d) k.columns[c].face_down.push_back(Card{2 + d, kSuits[c % 4]});
    k.columns[c].face_up.push_back(Card{11 + c % 3, kSuits[(c + rotation) % 4]});
  }
  return k;
}

Box TemplateBox(const ShownTemplate& t) {
  int left = t.centre.x - t.width / 2, top = t.centre.y - t.height / 2;
  return Box{left, top, left + t.width - 1, top + t.height - 1};
}

std::vector<ShownTemplate> ShownTemplates(const PracticeBoard& b) {
  std::vector<ShownTemplate> out;
  if (b.screen() != Screen::kSitePage) Add(out, 988, -1, 23, 23, b.home_marker());
  switch (b.screen()) {
    case Screen::kBoard: AddBoard(out, b); break;
    case Screen::kDialog: AddDialog(out, b); break;
    case Screen::kScorePanel: {
      POINT o2 = b.ScreenOrigin(Screen::kScorePanel);
      Add(out, 994, -1, 23, 23, o2);
      Add(out, 995, 5, 33, 28, At(o2, kScreen2NextTemplate));
      break;
    }
    case Screen::kResults: AddResults(out, b); break;
    case Screen::kSitePage: AddSitePage(out, b); break;
  }
  return out;
}

}  // namespace practice
