// The card board: frame and felt, stock, waste, foundations, tableau, the
// tabs and buttons, the undealt deck and a card being dragged.
#include <algorithm>

#include "practice/card_art.h"
#include "practice/colors.h"
#include "practice/deal.h"
#include "practice/element_templates.h"
#include "practice/draw.h"
#include "practice/render.h"

namespace practice {

namespace {

struct BoardLook {
  COLORREF felt;
  COLORREF frame;
  COLORREF frame_light;
  COLORREF button;
  COLORREF button_border;
  COLORREF lights;
  COLORREF deal_tab;
  COLORREF deal_tab_text;
};

BoardLook LookOf(int look) {
  if (look == 0) {
    return BoardLook{kFeltGrey, kFrameGrey, kFrameGreyLight, RGB(40, 104, 196), RGB(16, 52, 120),
                     RGB(255, 246, 170), RGB(112, 132, 156), kWhite};
  }
  return BoardLook{kFeltDark, kFrameDark, kFrameDarkLight, RGB(20, 150, 170), RGB(8, 80, 96),
                   RGB(190, 250, 255), RGB(226, 178, 58), RGB(60, 36, 0)};
}

constexpr COLORREF kDrawTabFace = RGB(112, 132, 156);
constexpr COLORREF kTurnOverTabFace = RGB(226, 178, 58);
constexpr COLORREF kTabBorder = RGB(40, 44, 56);

// A tab: dark border, a light bevel row, the lettering's capitals on rows 2
// to 8 and a dark bevel row.
void DrawTab(Picture& p, Box b, COLORREF face, COLORREF text_color, const char* text) {
  FillBox(p, b, kTabBorder);
  Box inner = {b.left + 1, b.top + 1, b.right - 1, b.bottom - 1};
  FillBox(p, inner, face);
  HorizontalLine(p, inner.left, inner.right, inner.top, MixColors(kWhite, face, 150));
  HorizontalLine(p, inner.left, inner.right, inner.bottom, MixColors(kTabBorder, face, 120));
  const AtlasGlyph* e = FindAtlasGlyph(GlyphSet::kTiny, 'E');
  int baseline = b.top + 2 + (e ? e->top : 7);
  DrawTextCentred(p, GlyphSet::kTiny, text, (b.left + b.right + 1) / 2, baseline, text_color);
}

// A rounded button with its caption's capitals centred on `middle`.
void DrawButton(Picture& p, Box b, COLORREF face, COLORREF border, const char* caption,
                int middle) {
  FillRoundBox(p, b, 6, border);
  FillRoundBox(p, Box{b.left + 1, b.top + 1, b.right - 1, b.bottom - 1}, 5, face);
  HorizontalLine(p, b.left + 4, b.right - 4, b.top + 1, MixColors(kWhite, face, 120));
  DrawTextCentred(p, GlyphSet::kCaption, caption, (b.left + b.right + 1) / 2,
                  CaptionBaseline(GlyphSet::kCaption, middle), kWhite);
}

// The YOU WIN button's strip of lights: bulbs and gaps of irregular lengths
// between two dark rows, so that no shifted copy of it looks the same.
void DrawLights(Picture& p, int left, int right, int top, COLORREF lights) {
  HorizontalLine(p, left, right, top, RGB(60, 40, 10));
  HorizontalLine(p, left, right, top + 3, RGB(60, 40, 10));
  DealRandom random(0x11C475u);
  bool lit = true;
  for (int x = left; x <= right;) {
    int run = 1 + static_cast<int>(random.Below(3));
    for (int i = 0; i < run && x <= right; ++i, ++x) {
      COLORREF c = lit ? lights : RGB(90, 64, 20);
      p.SetPixel(x, top + 1, c);
      p.SetPixel(x, top + 2, c);
    }
    lit = !lit;
  }
}

// On the empty stock place, a ring with an arrow head: a click here turns
// the waste over.
void DrawTurnAroundMark(Picture& p, Box place, COLORREF felt) {
  int cx = (place.left + place.right + 1) / 2, cy = (place.top + place.bottom + 1) / 2;
  COLORREF ink = MixColors(kWhite, felt, 110);
  constexpr int kOuter = 15, kInner = 11;
  for (int y = cy - kOuter; y <= cy + kOuter; ++y) {
    for (int x = cx - kOuter; x <= cx + kOuter; ++x) {
      int dx = x - cx, dy = y - cy, d = dx * dx + dy * dy;
      // The ring, open at its upper right.
      if (d <= kOuter * kOuter && d >= kInner * kInner && !(dx > 0 && dy < 0 && dx > -dy)) {
        p.SetPixel(x, y, ink);
      }
    }
  }
  for (int row = 0; row < 6; ++row) {  // the arrow head at the ring's open end
    HorizontalLine(p, cx + kInner - 3 + row, cx + kOuter + 3 - row, cy - 2 - row, ink);
  }
}

void DrawStockAndWaste(Picture& p, const PracticeBoard& b, const BoardLook& look) {
  POINT o = b.origin();
  const Klondike& k = b.game();
  if (b.StockBackShows()) {
    DrawCardBack(p, o.x + kStockLeft, o.y + kStockTop);
  } else {
    DrawEmptySlot(p, o.x + kStockLeft, o.y + kStockTop, look.felt);
    if (b.DrawTabShows()) DrawTurnAroundMark(p, At(kStockPlace, o), look.felt);
  }
  if (b.DrawTabShows()) DrawTab(p, At(kDrawTab, o), kDrawTabFace, kWhite, "DRAW THREE");
  if (b.TurnOverShows()) {
    DrawTab(p, At(kTurnOverTab, o), kTurnOverTabFace, RGB(60, 36, 0), "TURN OVER");
  }
  const DragState& drag = b.drag();
  int hidden = drag.active && drag.from.kind == PileKind::kWaste ? 1 : 0;
  int size = static_cast<int>(k.waste.size());
  int fan = std::min(k.fan, size);
  POINT top = WasteMarker(o, fan);
  // The cards under the fan lie stacked under its leftmost card.
  if (size > fan) {
    DrawCardFace(p, k.waste[size - fan - 1], top.x + kWasteSlotStep * (fan - 1), top.y,
                 IndexStyle::kWaste);
  }
  for (int slot = fan - 1; slot >= hidden; --slot) {
    DrawCardFace(p, k.waste[size - 1 - slot], top.x + kWasteSlotStep * slot, top.y,
                 IndexStyle::kWaste);
  }
}

void DrawFoundations(Picture& p, const PracticeBoard& b, const BoardLook& look) {
  POINT o = b.origin();
  const Klondike& k = b.game();
  const DragState& drag = b.drag();
  for (int f = 0; f < 4; ++f) {
    POINT m = FoundationMarker(o, f);
    Box card = CardBoxAt(m.x, m.y);
    int size = static_cast<int>(k.foundations[f].size());
    bool dragged = drag.active && drag.from.kind == PileKind::kFoundation && drag.from.index == f;
    int shown = size - (dragged ? 1 : 0);
    if (shown <= 0) {
      DrawEmptySlot(p, card.left, card.top, look.felt);
      DrawTextCentred(p, GlyphSet::kTitle, "A", (card.left + card.right + 1) / 2, card.top + 56,
                      MixColors(kWhite, look.felt, 70));
      continue;
    }
    DrawCardFace(p, k.foundations[f][shown - 1], m.x, m.y,
                 f == 3 ? IndexStyle::kFoundation3 : IndexStyle::kFoundation);
  }
}

void DrawTableau(Picture& p, const PracticeBoard& b, const BoardLook& look) {
  POINT o = b.origin();
  const Klondike& k = b.game();
  const DragState& drag = b.drag();
  for (int c = 0; c < 7; ++c) {
    const Column& col = k.columns[c];
    int left = o.x + kColumn0MarkerX + kColumnOffsets[c] + kCardLeftOfMarker;
    int hidden = drag.active && drag.from.kind == PileKind::kColumn && drag.from.index == c
                     ? drag.count
                     : 0;
    int up = static_cast<int>(col.face_up.size()) - hidden;
    if (col.face_down.empty() && up <= 0) {
      DrawEmptySlot(p, left, FaceDownTop(o, 0), look.felt);
      continue;
    }
    for (size_t i = 0; i < col.face_down.size(); ++i) {
      DrawCardBack(p, left, FaceDownTop(o, static_cast<int>(i)));
    }
    for (int j = 0; j < up; ++j) {
      POINT m = TableauCardMarker(o, k, c, j);
      DrawCardFace(p, col.face_up[j], m.x, m.y, IndexStyle::kTableau);
    }
  }
}

// The cards under the mouse, drawn last where the drag has moved them.
void DrawDraggedCards(Picture& p, const PracticeBoard& b) {
  const DragState& drag = b.drag();
  if (!drag.active) return;
  POINT o = b.origin();
  const Klondike& k = b.game();
  switch (drag.from.kind) {
    case PileKind::kWaste: {
      POINT m = WasteMarker(o, std::min<int>(k.fan, static_cast<int>(k.waste.size())));
      DrawCardFace(p, k.waste.back(), m.x + drag.dx, m.y + drag.dy, IndexStyle::kWaste);
      break;
    }
    case PileKind::kFoundation: {
      POINT m = FoundationMarker(o, drag.from.index);
      DrawCardFace(p, k.foundations[drag.from.index].back(), m.x + drag.dx, m.y + drag.dy,
                   IndexStyle::kFoundation);
      break;
    }
    case PileKind::kColumn: {
      const std::vector<Card>& up = k.columns[drag.from.index].face_up;
      int first = static_cast<int>(up.size()) - drag.count;
      for (int j = first; j < static_cast<int>(up.size()); ++j) {
        POINT m = TableauCardMarker(o, k, drag.from.index, j);
        DrawCardFace(p, up[j], m.x + drag.dx, m.y + drag.dy, IndexStyle::kTableau);
      }
      break;
    }
    default:
      break;
  }
}

void DrawUndealtDeck(Picture& p, const PracticeBoard& b, const BoardLook& look) {
  POINT o = b.origin();
  for (int layer = 3; layer >= 0; --layer) {
    DrawCardBack(p, o.x + kDeckLeft - layer, o.y + kDeckTop - layer);
  }
  DrawTab(p, At(kDealTab, o), look.deal_tab, look.deal_tab_text, "DEAL CARDS");
}

}  // namespace

void DrawCardBoard(Picture& p, const PracticeBoard& b) {
  BoardLook look = LookOf(b.board_look());
  POINT o = b.origin();
  Box frame = At(kBoardFrame, o);
  FillRoundBox(p, frame, kFrameRadius, look.frame);
  FrameRoundBox(p, Box{frame.left + 2, frame.top + 2, frame.right - 2, frame.bottom - 2},
                kFrameRadius - 2, 1, look.frame_light);
  Box felt = {frame.left + kFrameBand, frame.top + kFrameBand, frame.right - kFrameBand,
              frame.bottom - kFrameBand};
  FillRoundBox(p, felt, kFrameRadius - kFrameBand, look.felt);

  DrawStockAndWaste(p, b, look);
  DrawFoundations(p, b, look);
  if (!b.dealt()) {
    for (int c = 0; c < 7; ++c) {
      DrawEmptySlot(p, o.x + kColumn0MarkerX + kColumnOffsets[c] + kCardLeftOfMarker,
                    FaceDownTop(o, 0), look.felt);
    }
    DrawUndealtDeck(p, b, look);
    return;
  }
  if (b.won()) {
    Box win = At(kWinButton, o);
    DrawButton(p, win, RGB(214, 150, 20), RGB(120, 70, 0), "YOU WIN", win.top + 14);
    DrawLights(p, o.x + kWinTemplate.dx - 34, o.x + kWinTemplate.dx + 34,
               o.y + kWinTemplate.dy - 2, look.lights);
  } else {
    Box give_up = At(kGiveUpButton, o);
    DrawButton(p, give_up, look.button, look.button_border, "GIVE UP", o.y + kGiveUpTemplate.dy);
  }
  DrawTableau(p, b, look);
  DrawDraggedCards(p, b);
}

}  // namespace practice
