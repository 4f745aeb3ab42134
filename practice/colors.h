// The practice board's palette. Every colour that can lie inside one of the
// board reader's card boxes differs from both card inks by more than the
// reader's tolerance (105) in at least one channel, so a box without a card
// mark holds no pixel the reader would count as ink.
#pragma once

#include "base/wintypes.h"

namespace practice {

// The card inks the board reader looks for (COLORREF 0x00BBGGRR).
constexpr COLORREF kBlackInk = 0x343130;
constexpr COLORREF kRedInk = 0x2A2BC4;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kCardFace = RGB(255, 255, 255);
constexpr COLORREF kCardBorder = RGB(168, 168, 172);
constexpr COLORREF kPipFrame = RGB(150, 180, 225);
constexpr COLORREF kCourtPanel = RGB(246, 228, 170);
constexpr COLORREF kCourtTrim = RGB(214, 168, 60);

constexpr COLORREF kBackBase = RGB(36, 78, 170);
constexpr COLORREF kBackLattice = RGB(70, 118, 214);
constexpr COLORREF kBackGold = RGB(232, 196, 84);

// The two looks of the board: felt, frame, and the slot outlines.
constexpr COLORREF kFeltGrey = RGB(44, 160, 82);     // green felt in the grey frame
constexpr COLORREF kFeltDark = RGB(38, 92, 178);     // blue felt in the dark-blue frame
constexpr COLORREF kFrameGrey = RGB(150, 152, 160);
constexpr COLORREF kFrameGreyLight = RGB(196, 198, 206);
constexpr COLORREF kFrameDark = RGB(20, 34, 92);
constexpr COLORREF kFrameDarkLight = RGB(60, 84, 160);

// The page around the game.
constexpr COLORREF kPageBackground = RGB(226, 230, 236);
constexpr COLORREF kSiteNavy = RGB(24, 34, 62);
constexpr COLORREF kSiteNavyLight = RGB(44, 60, 100);

}  // namespace practice
