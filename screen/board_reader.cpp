// Reading the card board into ScreenBoard. Every card position is found
// from a small marker template searched near a fixed offset from the game
// origin; fixed boxes beside the marker hold the card's rank and suit marks.
// A card's colour is the one its rank was read in, black tried first.
#include "model/shared_values.h"
#include "res/resource.h"
#include "screen/game_screen.h"
#include "base/geometry.h"
#include "screen/image/capture.h"
#include "screen/image/color_match.h"
#include "screen/image/outline.h"
#include "screen/image/template_search.h"

namespace {
constexpr int kTableauMarker = IDB_TABLEAU_CARD_MARKER;
constexpr int kWasteMarker = IDB_WASTE_CARD_MARKER;
constexpr int kFoundationMarker = IDB_FOUNDATION_CARD_MARKER;
constexpr int kMarkerTolerance = 10;

constexpr int kColumnOffsets[7] = {0, 98, 196, 298, 398, 498, 598};
constexpr int kRowOffsets[13] = {0, 21, 41, 62, 82, 103, 123, 144, 164, 185, 205, 226, 246};
constexpr int kWasteSlotOffsets[3] = {0, -21, -42};
constexpr int kFoundationStep = 91;

// A waste marker within kWasteMarkerSlack px of one of these points (the
// distance included) shows fewer than three cards.
constexpr POINT kOneWasteCard = {219, -498};
constexpr POINT kTwoWasteCards = {240, -498};
constexpr float kWasteMarkerSlack = 5.0f;

RECT Rect(int left, int top, int right, int bottom) { return RECT{left, top, right, bottom}; }

POINT Center(RECT r) { return RectCenter(r.left, r.top, r.right, r.bottom); }

// The card as read in one colour: its colour, rank and suit letters.
struct Marks {
  int color = 0;
  char rank = '.';
  char suit = '.';
};

card CardAt(const Marks& m, RECT rankBox) {
  card c;
  POINT p = Center(rankBox);
  c.x = p.x;
  c.y = p.y;
  if (m.rank != '.') {
    c.color = m.color;
    c.rank = m.rank;
    c.suit = m.suit;
  }
  return c;
}

// The marker's centre, searched exactly with the markers' tolerance, which
// is back to 0 before any card is read.
bool FindMarker(HWND window, int id, RECT area, POINT& hit) {
  ColorTolerance = kMarkerTolerance;
  bool found =
      FindResourceBitmap(window, id, hit, area.left, area.top, area.right, area.bottom, false, false);
  ColorTolerance = 0;
  return found;
}
}  // namespace

Picture FramedCrop(HWND window, RECT box) {
  Picture crop;
  CaptureRect(window, box.left, box.top, box.right, box.bottom, crop, false);
  RECT own = RectAtOrigin(box);
  OutlineInBitmap(crop, own.left, own.top, own.right, own.bottom);
  return crop;
}

void GameScreen::ReadBoard() {
  ScreenBoard.Clear();
  ReadTableau();
  ReadWaste();
  ReadFoundations();
  ScreenBoard.RemoveUnknownCards();
}

void GameScreen::ReadTableau() {
  const int ox = GameOrigin.x;
  const int oy = GameOrigin.y;
  for (int i = 0; i < 7; ++i) {
    const int dx = kColumnOffsets[i];
    POINT marker;
    if (!FindMarker(GameWindow, kTableauMarker, Rect(ox + 19 + dx, oy - 336, ox + 99 + dx, oy - 276),
                    marker)) {
      continue;
    }
    const int px = marker.x;
    for (int j = 0; j < 13; ++j) {
      const int y = marker.y + 15 + kRowOffsets[j];
      RECT rankBox = Rect(px - 34, y - 14, px - 15, y);
      RECT suitBox = Rect(px - 34, y + 2, px - 15, y + 13);
      RECT secondSuitBox = Rect(px - 14, y - 13, px + 9, y + 1);

      Marks m{1, ReadTableauRank(rankBox, kBlackCardInk, kCardInkTolerance),
              ReadTableauSuit(suitBox, kBlackCardInk, kCardInkTolerance)};
      COLORREF ink = kBlackCardInk;
      if (m.rank == '.') {
        ink = kRedCardInk;
        m = Marks{2, ReadTableauRank(rankBox, ink, kCardInkTolerance),
                  ReadTableauSuit(suitBox, ink, kCardInkTolerance)};
      }
      if (m.rank != '.' && m.suit == 'X') {
        // The small suit was not read: try the larger one beside the rank,
        // which sits further right next to the wider '3'.
        if (m.rank == '3') secondSuitBox = RectOffsetX(secondSuitBox, 13);
        Picture crop = FramedCrop(GameWindow, secondSuitBox);
        m.suit = ReadSuitFromBitmap(crop, RectAtOrigin(secondSuitBox), ink, kCardInkTolerance);
      }
      ScreenBoard.columns[i].push_back(CardAt(m, rankBox));
    }
  }
}

void GameScreen::ReadWaste() {
  const int ox = GameOrigin.x;
  const int oy = GameOrigin.y;
  const POINT oneCard{ox + kOneWasteCard.x, oy + kOneWasteCard.y};
  const POINT twoCards{ox + kTwoWasteCards.x, oy + kTwoWasteCards.y};
  // One marker, at the playable card, for every slot; where it stands tells
  // how many cards the waste shows.
  POINT marker;
  if (!FindMarker(GameWindow, kWasteMarker, Rect(ox + 183, oy - 504, ox + 302, oy - 469), marker)) {
    return;
  }
  for (int n = 0; n < 3; ++n) {
    if (n == 2 && PointDistance(marker, twoCards) <= kWasteMarkerSlack) continue;
    if (n >= 1 && PointDistance(marker, oneCard) <= kWasteMarkerSlack) continue;

    const int s = kWasteSlotOffsets[n];
    RECT rankBox = Rect(marker.x + s - 34, marker.y + 2, marker.x + s - 17, marker.y + 16);
    RECT suitBox = Rect(marker.x + s - 34, marker.y + 18, marker.x + s - 17, marker.y + 29);
    Picture rankCrop = FramedCrop(GameWindow, rankBox);
    Picture suitCrop = FramedCrop(GameWindow, suitBox);

    Marks m{1, ReadWasteRank(rankCrop, RectAtOrigin(rankBox), kBlackCardInk, kCardInkTolerance)};
    COLORREF ink = kBlackCardInk;
    if (m.rank == '.') {
      ink = kRedCardInk;
      m = Marks{2, ReadWasteRank(rankCrop, RectAtOrigin(rankBox), ink, kCardInkTolerance)};
    }
    if (m.rank != '.') {
      m.suit = ReadWasteSuit(suitCrop, RectAtOrigin(suitBox), ink, kCardInkTolerance);
    }
    ScreenBoard.waste.push_back(CardAt(m, rankBox));
  }
}

void GameScreen::ReadFoundations() {
  const int ox = GameOrigin.x;
  const int oy = GameOrigin.y;
  for (int j = 0; j < 4; ++j) {
    const int dx = kFoundationStep * j;
    POINT marker;
    if (!FindMarker(GameWindow, kFoundationMarker,
                    Rect(ox + 368 + dx, oy - 502, ox + 452 + dx, oy - 461), marker)) {
      continue;
    }
    // The fourth foundation's marks sit one pixel further right.
    const int shift = j == 3 ? 1 : 0;
    RECT rankBox = Rect(marker.x - 35 + shift, marker.y + 2, marker.x - 16 + shift, marker.y + 16);
    RECT suitBox = Rect(marker.x - 35 + shift, marker.y + 18, marker.x - 16 + shift, marker.y + 28);

    Marks m{1, ReadFoundationRank(rankBox, kBlackCardInk, kCardInkTolerance),
            ReadFoundationSuit(suitBox, kBlackCardInk, kCardInkTolerance)};
    if (m.rank == '.') {
      m = Marks{2, ReadFoundationRank(rankBox, kRedCardInk, kCardInkTolerance),
                ReadFoundationSuit(suitBox, kRedCardInk, kCardInkTolerance)};
    }
    ScreenBoard.foundations[j].push_back(CardAt(m, rankBox));
  }
}
