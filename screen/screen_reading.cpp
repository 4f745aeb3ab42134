// One look at the game: locate it, run the detectors of the screen it
// shows, read the card board, keep pictures of what was found.
#include "screen/screen_reading.h"

#include "model/screen_elements.h"
#include "model/shared_values.h"
#include "screen/game_location.h"
#include "screen/game_screen.h"
#include "screen/image/capture.h"
#include "screen/image/trans_bmp.h"

std::string ScreenStateTemplate;
std::string LastReadFlags(kScreenElementCount, '.');
bool Element13Absent = true;

namespace {
// The board thumbnail's rectangle, offsets from the game origin.
constexpr RECT kBoardThumbnailOffsets = {-7, -505, 726, -32};
}  // namespace

std::string FreshScreenFlags() {
  if (ScreenStateTemplate.size() == static_cast<size_t>(kScreenElementCount)) {
    return ScreenStateTemplate;
  }
  return std::string(kScreenElementCount, '.');
}

void KeepStockElements(const StockElementsFound& found) {
  if (found.stock_back.shows) {
    Element13Point.store(found.stock_back.at);
    // Counted once per reappearance: the stock's back shows again after the
    // waste was turned over.
    if (Element13Absent) Element13Count.fetch_add(1);
    Element13Absent = false;
  } else {
    Element13Absent = true;
  }
  // Both tabs are under the deck: the deck itself is clicked.
  if (found.draw_tab.shows) {
    DeckPoint.store(POINT{found.draw_tab.at.x, found.draw_tab.at.y - 15});
  }
  if (found.turn_over.shows) DeckPoint.store(found.turn_over.at);
  if (found.deal_tab.shows) {
    DeckPoint.store(POINT{found.deal_tab.at.x, found.deal_tab.at.y - 15});
  }
}

void ClearMovesAndHistory() {
  ClearMovePoints();
  ScreenHistory.clear();
}

std::string GameScreen::ReadScreen() {
  if (!FindGame()) {
    ClearMovesAndHistory();
    return FreshScreenFlags();
  }
  // A held button may be a drag in progress: no detector changes a click
  // point under it.
  if (PrimaryButtonDown()) return LastReadFlags;

  std::string& flags = LastReadFlags;
  flags = FreshScreenFlags();
  if (ScreenState == kScreenBoard) {
    StockElementsFound stock;
    flags[kElementWonDeal] = DetectElement6();
    flags[kElementStockBack] = DetectElement13(&stock.stock_back);
    flags[kElementGiveUp] = DetectElement10();
    flags[kElementDrawTab] = DetectElement15(&stock.draw_tab);
    flags[kElementTurnOver] = DetectElement16(&stock.turn_over);
    flags[kElementDealDeck] = DetectElement12(&stock.deal_tab);
    KeepStockElements(stock);
    ReadBoard();
    const RECT& d = kBoardThumbnailOffsets;
    CaptureBoard(RECT{GameOrigin.x + d.left, GameOrigin.y + d.top, GameOrigin.x + d.right,
                      GameOrigin.y + d.bottom});
  } else {
    ClearMovesAndHistory();
    switch (ScreenState) {
      case kScreenSitePage:
        flags[kElementContinue] = DetectElement1();
        flags[kElementContinueGame] = DetectElement3();
        break;
      case kScreenDialog:
        flags[kElementNextDeal] = DetectElement7();
        flags[kElementCollect] = DetectElement2();
        ElementRects[kElementPlayAgain] = ElementRects[kElementPlayAgainPlace];
        flags[kElementPlayAgain] = DetectElement9();
        break;
      case kScreenScorePanel:
        flags[kElementScoreNext] = DetectElement5();
        break;
      case kScreenResults:
      case 5:
        flags[kElementPlayAgain] = DetectElement9Screen3();
        break;
      case 7:
        flags[kElementYellowStrip] = DetectElement8();
        break;
      case 6:
        flags[kElementPaleBars] = DetectElement0();
        break;
      default:  // the home page (8) shows no element
        break;
    }
  }
  CaptureElements(flags);
  return flags;
}

void GameScreen::CaptureElements(const std::string& flags) {
  for (int i = 0; i < kScreenElementCount; ++i) {
    if (!FlagSet(flags, i) || !ElementCaptures[i].empty()) continue;
    const RECT& r = ElementRects[i];
    Picture p;
    CaptureRect(GameWindow, r.left, r.top, r.right, r.bottom, p, false);
    ElementCaptures[i].Attach(std::move(p));
  }
}

void GameScreen::CaptureBoard(RECT r) {
  BoardThumbnailRect = r;
  Picture p;
  CaptureRect(GameWindow, r.left, r.top, r.right, r.bottom, p, false);
  BoardThumbnail.Attach(std::move(p));
}
