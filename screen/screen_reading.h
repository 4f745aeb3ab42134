// What the screen read keeps between reads. User-interface thread only.
//
// A flags text has one character per screen element (model/screen_elements.h):
// 'X' when the element was found by the read, '.' when not or when no
// detector for it ran.
#pragma once

#include <string>

#include "base/wintypes.h"

// The text every read starts from, 19 dots; built by the main dialog at its
// start. A read before that starts from 19 dots all the same.
extern std::string ScreenStateTemplate;
// The flags of the last complete read; 19 dots before the first one.
extern std::string LastReadFlags;
// Element 13 was not found at the previous read of the card board; true at
// start, so its first sighting counts.
extern bool Element13Absent;

// ScreenStateTemplate, or 19 dots while it is not a flags text.
std::string FreshScreenFlags();

// One element as a read of the card board found it: whether it shows, and
// the point its detector found it at.
struct ElementFound {
  bool shows = false;
  POINT at{0, 0};
};

// The card-board elements whose finding a read keeps beyond its flags.
struct StockElementsFound {
  ElementFound deal_tab;    // element 12
  ElementFound stock_back;  // element 13
  ElementFound draw_tab;    // element 15
  ElementFound turn_over;   // element 16
};

// What a read of the card board keeps of the stock's elements: Element13Point
// and Element13Absent, Element13Count raised when element 13 shows again;
// DeckPoint from 15, 16 and 12 in that order, the last found winning. The
// screen read calls it with what its detectors found, the practice board's
// AutoPlay simulation with what its frame's truth says, so both keep the
// same values.
void KeepStockElements(const StockElementsFound& found);

// A read that finds no card board: no move is held over to another screen,
// and the board history is gone.
void ClearMovesAndHistory();
