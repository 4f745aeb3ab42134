// The screen-element detectors: each seeks its element's templates, in
// order, inside the element's rectangle of the one capture, and some move
// the rectangle onto what they found or tell where they found it.
#include <initializer_list>

#include "model/screen_elements.h"
#include "model/shared_values.h"
#include "res/resource.h"
#include "screen/game_screen.h"
#include "screen/image/color_count.h"
#include "screen/image/color_match.h"
#include "screen/image/template_search.h"
#include "screen/image/trans_bmp.h"
#include "screen/play_settings.h"
#include "screen/screen_reading.h"

namespace {

// The first of the templates found in r, exact (percent 0) or allowing
// percent per cent of its pixels off, at the tolerance; ColorTolerance is
// 0 again afterwards. which := the template found.
bool FindFirst(HWND window, std::initializer_list<int> ids, const RECT& r, int tolerance,
               int percent, POINT& hit, int* which = nullptr) {
  ColorTolerance = tolerance;
  bool found = false;
  for (int id : ids) {
    found = percent == 0 ? FindResourceBitmap(window, id, hit, r.left, r.top, r.right, r.bottom,
                                              false, false)
                         : FindResourceBitmapFuzzy(window, id, hit, r.left, r.top, r.right,
                                                   r.bottom, false, false, percent);
    if (found) {
      if (which != nullptr) *which = id;
      break;
    }
  }
  ColorTolerance = 0;
  return found;
}

char Flag(bool found) { return found ? 'X' : '.'; }

// The flag, and for a caller that keeps them, the finding and its point.
char Flag(bool shows, POINT hit, ElementFound* found) {
  if (found != nullptr) *found = ElementFound{shows, hit};
  return Flag(shows);
}

RECT Around(POINT p, int left, int top, int right, int bottom) {
  return RECT{p.x + left, p.y + top, p.x + right, p.y + bottom};
}

// The won-deal counter counts at most once between two counted ends.
void CountWonDeal() {
  if (WinCountArmed) ++GamesWon;
  WinCountArmed = false;
}

// Screen 3's orange button, recognised by its left edge and confirmed by
// the dark caption beside it and the orange body above or below.
constexpr COLORREF kCaptionGrey = 0x212121;
constexpr COLORREF kCaptionBlack = 0x000000;
constexpr COLORREF kButtonOrange = 0x0096FF;
constexpr int kCaptionTolerance = 5;
constexpr int kCaptionPixels = 50;
constexpr int kOrangeTolerance = 35;
constexpr int kOrangePixels = 10;

}  // namespace

char GameScreen::DetectElement0() {
  POINT hit;
  return Flag(FindFirst(GameWindow,
                        {IDB_PALE_BAR_SHORT, IDB_PALE_BAR_LONG, IDB_PALE_BAR_SHORT_2,
                         IDB_PALE_BAR_LONG_2},
                        ElementRects[kElementPaleBars], 25, 0, hit));
}

char GameScreen::DetectElement1() {
  POINT hit;
  if (!FindFirst(GameWindow, {IDB_CONTINUE_CAPTION, IDB_CONTINUE_CAPTION_TOP},
                 ElementRects[kElementContinue], 55, 20, hit)) {
    return '.';
  }
  // The caption moves from page to page: the button is taken where it was
  // found, and its picture again.
  ElementRects[kElementContinue] = Around(hit, -70, -15, 70, 15);
  ElementCaptures[kElementContinue].Clear();
  return 'X';
}

char GameScreen::DetectElement2() {
  POINT hit;
  return Flag(FindFirst(GameWindow, {IDB_COLLECT_EDGE, IDB_COLLECT_EDGE_2},
                        ElementRects[kElementCollect], 25, 0, hit));
}

char GameScreen::DetectElement3() {
  POINT hit;
  int which = 0;
  if (!FindFirst(GameWindow,
                 {IDB_CONTINUE_GAME_END, IDB_CONTINUE_GAME_END_2, IDB_BACK_TO_GAME_MIDDLE,
                  IDB_BACK_TO_GAME_MIDDLE_2},
                 ElementRects[kElementContinueGame], 55, 20, hit, &which)) {
    return '.';
  }
  const bool caption_end = which == IDB_CONTINUE_GAME_END || which == IDB_CONTINUE_GAME_END_2;
  ElementRects[kElementContinueGame] =
      caption_end ? Around(hit, -90, -15, 50, 15) : Around(hit, -70, -15, 70, 15);
  ElementCaptures[kElementContinueGame].Clear();
  return 'X';
}

char GameScreen::DetectElement5() {
  POINT hit;
  if (!FindFirst(GameWindow, {IDB_SCORE_NEXT_BUTTON}, ElementRects[kElementScoreNext], 25, 0,
                 hit)) {
    return '.';
  }
  ElementRects[kElementScoreNext] = Around(hit, -20, -13, 101, 12);
  return 'X';
}

char GameScreen::DetectElement6() {
  POINT hit;
  if (FindFirst(GameWindow, {IDB_WON_DEAL_BAR, IDB_WON_DEAL_BAR_2}, ElementRects[kElementWonDeal],
                25, 10, hit)) {
    CountWonDeal();
    return 'X';
  }
  // A deal whose last kings went up too fast for the sign: three kings on
  // the foundations of the last board read count as a win too.
  if (CountFoundationKings() >= 3) CountWonDeal();
  return '.';
}

char GameScreen::DetectElement7() {
  POINT hit;
  return Flag(FindFirst(GameWindow, {IDB_NEXT_DEAL_EDGE, IDB_NEXT_DEAL_EDGE_2},
                        ElementRects[kElementNextDeal], 40, 10, hit));
}

char GameScreen::DetectElement8() {
  POINT hit;
  if (!FindFirst(GameWindow, {IDB_YELLOW_STRIP, IDB_YELLOW_STRIP_2},
                 ElementRects[kElementYellowStrip], 25, 0, hit)) {
    return '.';
  }
  ElementRects[kElementYellowStrip] = Around(hit, -5, -9, 78, 11);
  return 'X';
}

char GameScreen::DetectElement9() {
  POINT hit;
  return Flag(FindFirst(GameWindow, {IDB_PLAY_AGAIN_EDGE, IDB_PLAY_AGAIN_EDGE_2},
                        ElementRects[kElementPlayAgainPlace], 45, 10, hit));
}

char GameScreen::DetectElement9Screen3() {
  const int ox = GameOrigin.x;
  const int oy = GameOrigin.y;
  RECT& rect = ElementRects[kElementPlayAgain];
  rect = RECT{ox - 82, oy - 66, ox + 216, oy + 86};
  POINT e;
  if (FindFirst(GameWindow, {IDB_ORANGE_EDGE, IDB_ORANGE_EDGE_2, IDB_ORANGE_EDGE_3}, rect, 35, 0,
                e)) {
    auto count = [&](COLORREF c, int left, int top, int right, int bottom, int tolerance) {
      return CountColorPixelsInWindow(GameWindow, c, e.x + left, e.y + top, e.x + right,
                                      e.y + bottom, tolerance);
    };
    const bool dark =
        count(kCaptionGrey, 35, -8, 140, 10, kCaptionTolerance) >= kCaptionPixels ||
        count(kCaptionBlack, 35, -8, 140, 10, kCaptionTolerance) >= kCaptionPixels;
    const bool orange =
        count(kButtonOrange, 20, 12, 30, 28, kOrangeTolerance) >= kOrangePixels ||
        count(kButtonOrange, 20, -23, 30, -7, kOrangeTolerance) >= kOrangePixels;
    if (dark && orange) {
      rect = Around(e, 30, -12, 152, 15);
      return 'X';
    }
  }
  // The other form of the button: a grey-blue block lower on the panel.
  rect = RECT{ox + 38, oy + 230, ox + 205, oy + 268};
  POINT hit;
  return Flag(FindFirst(GameWindow, {IDB_PLAY_AGAIN_BLOCK, IDB_PLAY_AGAIN_BLOCK_2}, rect, 35, 0,
                        hit));
}

char GameScreen::DetectElement10() {
  POINT hit;
  return Flag(FindFirst(GameWindow, {IDB_GIVE_UP_BUTTON, IDB_GIVE_UP_BUTTON_2},
                        ElementRects[kElementGiveUp], 25, 10, hit));
}

char GameScreen::DetectElement12(ElementFound* found) {
  POINT hit{0, 0};
  return Flag(FindFirst(GameWindow, {IDB_DEAL_TAB, IDB_DEAL_TAB_GOLDEN},
                        ElementRects[kElementDealDeck], 55, 15, hit),
              hit, found);
}

char GameScreen::DetectElement13(ElementFound* found) {
  POINT hit{0, 0};
  return Flag(FindFirst(GameWindow, {IDB_STOCK_BACK}, ElementRects[kElementStockBack], 25, 10, hit),
              hit, found);
}

char GameScreen::DetectElement14() {
  POINT hit;
  return Flag(FindFirst(GameWindow, {IDB_WASTE_ACE_RED, IDB_WASTE_ACE_BLACK},
                        ElementRects[kElementWasteAce], 55, 10, hit));
}

char GameScreen::DetectElement15(ElementFound* found) {
  POINT hit{0, 0};
  return Flag(FindFirst(GameWindow, {IDB_DRAW_TAB}, ElementRects[kElementDrawTab], 55, 10, hit),
              hit, found);
}

char GameScreen::DetectElement16(ElementFound* found) {
  POINT hit{0, 0};
  return Flag(FindFirst(GameWindow, {IDB_TURN_OVER_TAB}, ElementRects[kElementTurnOver], 55, 10,
                        hit),
              hit, found);
}

int GameScreen::CountFoundationKings() const {
  int kings = 0;
  for (const std::vector<card>& pile : ScreenBoard.foundations) {
    for (const card& c : pile) {
      if (c.rank == 'K' && c.suit != '.') ++kings;
    }
  }
  return kings;
}
