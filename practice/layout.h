// Where everything of the practice board lies. Every position is an offset
// from the game origin (ox, oy) unless it says otherwise; the origin is the
// centre of the card board's frame marker at the board's lower left corner,
// so the board lies above (negative y) and to the right of it. Positions of
// the site page are offsets from the home marker. All values are page
// pixels (the browser's content area at zoom 100 %); rectangles are
// inclusive (right and bottom belong to them).
//
// Two kinds of values live here: where the screen reader looks (search
// rectangles, card boxes, element rectangles; the renderer must put things
// there) and where the renderer draws (cards, buttons, tabs), chosen so that
// every marker is found first exactly where the reader looks for it.
#pragma once

namespace practice {

struct Offset {
  int dx;
  int dy;
};

// An inclusive rectangle of offsets.
struct Box {
  int left;
  int top;
  int right;
  int bottom;
};

constexpr Box Shift(Box b, int dx, int dy) {
  return Box{b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
}
constexpr int Width(Box b) { return b.right - b.left + 1; }
constexpr int Height(Box b) { return b.bottom - b.top + 1; }

// ---------------------------------------------------------------------------
// The page
// ---------------------------------------------------------------------------

// The browser's content area at zoom 100 % (Chrome's render area).
constexpr int kPageWidth = 848;
constexpr int kPageHeight = 600;

// Site header across the top of every page, and the game page's sidebar on
// the right (it carries the home marker).
constexpr int kHeaderHeight = 36;
constexpr int kSidebarLeft = 796;

// Page position of the game origin by default, and the range a test may move
// it in: the board's frame then stays on the page, below the header and left
// of the sidebar.
constexpr int kDefaultOriginX = 40;
constexpr int kDefaultOriginY = 570;
constexpr int kMinOriginX = 9;
constexpr int kMaxOriginX = 60;
constexpr int kMinOriginY = 550;
constexpr int kMaxOriginY = 590;

// Centre of the home marker (template 988, 23 x 23, white house on a dark
// square) on the game page, in page coordinates. The location step looks
// for it in the window's right 60 columns between window rows 70 and 375;
// with Chrome's frame around the page this centre lies there.
constexpr int kHomeMarkerX = 821;
constexpr int kHomeMarkerY = 150;

// ---------------------------------------------------------------------------
// The card board (screen 4)
// ---------------------------------------------------------------------------

// Outer edge of the board's rounded frame; the frame band is kFrameBand
// pixels wide and its outer corners have radius kFrameRadius, so the lower
// left corner's arc is centred on the origin.
constexpr Box kBoardFrame = {-9, -514, 735, 9};
constexpr int kFrameBand = 5;
constexpr int kFrameRadius = 9;
// The board's frame marker: template 157 (19 x 19) in the grey look, 204
// (13 x 11) in the dark-blue look, both centred on the origin.

// The region the screen reader keeps as the board thumbnail.
constexpr Box kBoardThumbnail = {-7, -505, 726, -32};

// Every card is kCardWidth x kCardHeight. Each face-up card carries a pale
// frame around its pip area; the frame's top left corner is the card's
// marker (templates 176, 228, 229 are cut there), so a card's own marker
// centre (mx, my) fixes where it is drawn:
constexpr int kCardWidth = 74;
constexpr int kCardHeight = 94;
constexpr int kCardLeftOfMarker = -37;  // card's left edge: mx - 37
constexpr int kCardTopOfMarker = -5;    // card's top edge: my - 5
constexpr int kPipFrameLeft = -12;      // pip frame's left line: mx - 12
constexpr int kPipFrameTop = -3;        // pip frame's top line: my - 3
constexpr int kPipFrameRight = 33;      // pip frame's right line: mx + 33
constexpr int kPipFrameBottomInset = 5; // bottom line: card bottom - 5

// --- Tableau ---------------------------------------------------------------

// Column offsets dx (the reader's), rows offsets (21 x j - j / 2).
constexpr int kColumnOffsets[7] = {0, 98, 196, 298, 398, 498, 598};
constexpr int kRowOffsets[13] = {0, 21, 41, 62, 82, 103, 123, 144, 164, 185, 205, 226, 246};

// Marker centre of column 0's base card: px = ox + 50 + dx, py = oy - 331
// for a base card with no face-down card above it; each face-down card above
// the base moves it kFaceDownStep lower. So a base card at the top of its
// column has its rank mark 323 above the origin (the engine's "at the top",
// 321 or more) and one lying on face-down cards at most 315 (320 or less).
constexpr int kColumn0MarkerX = 50;
constexpr int kTableauTopMarkerY = -331;
constexpr int kFaceDownStep = 8;
// Face-down cards show a strip of kFaceDownStep rows each; the first one's
// top edge is the tableau's top, kTableauTopMarkerY + kCardTopOfMarker.

// Where the reader searches the tableau marker (template 176, 24 x 7) of
// column i: this box shifted by kColumnOffsets[i].
constexpr Box kTableauMarkerSearch = {19, -336, 99, -276};

// The reader's boxes of row j, relative to the marker centre (px, py), with
// Y = py + 15 + kRowOffsets[j]: these hold the card's marks, Y-relative.
constexpr Box kTableauRankBox = {-34, -14, -15, 0};        // rank
constexpr Box kTableauSuitBox = {-34, 2, -15, 13};         // small suit below it
constexpr Box kTableauSecondSuitBox = {-14, -13, 9, 1};    // larger suit beside it
constexpr int kTableauThreeSuitShift = 13;                 // a '3': larger suit 13 px right

// The engine drops a card on an empty column t at the first column's drop
// point + 98 t; column 6 lies 10 px further right than that, and a drop
// anywhere in a column's lane counts for that column.
constexpr Offset kColumn0DropPoint = {30, -223};
constexpr int kDropPointStep = 98;

// --- Waste -----------------------------------------------------------------

// Marker centre (template 229, 27 x 7) of the playable waste card when the
// waste shows one, two or three cards; the cards under it lie 21 px further
// left each, and the cards below the fan are stacked under the leftmost one.
constexpr int kWasteMarkerX[3] = {219, 240, 261};
constexpr int kTopRowMarkerY = -498;  // marker row of waste and foundation cards
constexpr int kWasteSlotStep = -21;
constexpr Box kWasteMarkerSearch = {183, -504, 302, -469};
// Relative to the marker centre (px, py), for slot s the boxes move by s x
// kWasteSlotStep.
constexpr Box kWasteRankBox = {-34, 2, -17, 16};
constexpr Box kWasteSuitBox = {-34, 18, -17, 29};

// --- Foundations -----------------------------------------------------------

// Marker centre (template 228, 27 x 7) of foundation j: (404 + 91 j, -498).
constexpr int kFoundation0MarkerX = 404;
constexpr int kFoundationStep = 91;
constexpr Box kFoundationMarkerSearch = {368, -502, 452, -461};  // + 91 j
constexpr Box kFoundationRankBox = {-35, 2, -16, 16};
constexpr Box kFoundationSuitBox = {-35, 18, -16, 28};
constexpr int kFoundation3BoxShift = 1;  // foundation 3's boxes lie 1 px right

// --- Stock -----------------------------------------------------------------

// The stock's place: its card (face down) while it holds cards, an empty
// slot once it is empty.
constexpr int kStockLeft = 90;
constexpr int kStockTop = -503;
constexpr Box kStockPlace = {kStockLeft, kStockTop, kStockLeft + kCardWidth - 1,
                             kStockTop + kCardHeight - 1};
// Element 13: a medallion of the card back, template 196 (19 x 19), centred
// here; the click point Element13Point is this centre. It shows while the
// stock holds cards.
constexpr Offset kStockMedallion = {127, -456};
// Element 15: the blue-grey DRAW tab under the stock place; template 194
// (67 x 7) centred here. DeckPoint is 15 px above it, on the stock place.
// It stays when the stock is empty (see practice_board.h).
constexpr Box kDrawTab = {92, -409, 162, -399};
constexpr Offset kDrawTabTemplate = {127, -404};
// Element 16: the golden TURN OVER tab under the waste, shown only when
// turning the waste over is the right move at once (see practice_board.h);
// template 191 (69 x 7) centred here, which is also DeckPoint.
constexpr Box kTurnOverTab = {198, -409, 282, -399};
constexpr Offset kTurnOverTabTemplate = {240, -404};

// --- Undealt deck ----------------------------------------------------------

// Element 12: before a deal the whole deck waits in the middle of the
// tableau with a DEAL tab under it; template 189 (67 x 7, blue-grey look) or
// 210 (69 x 7, golden look) centred here. DeckPoint is 15 px above, on the
// deck, and a click there deals.
constexpr int kDeckLeft = 323;
constexpr int kDeckTop = -306;
constexpr Box kDealTab = {320, -212, 400, -202};
constexpr Offset kDealTabTemplate = {360, -207};

// --- Buttons of the board --------------------------------------------------

// Element 10, GIVE UP: drawn here; its hit area is element rectangle 10.
// Template 195 (grey look) or 208 (dark-blue look), 29 x 9, centred here.
constexpr Box kGiveUpButton = {-3, -387, 71, -362};
constexpr Offset kGiveUpTemplate = {12, -374};
// Element 6, YOU WIN (a won deal): drawn here; hit area element rectangle 6.
// Template 198 (grey look) or 221 (dark-blue look), 69 x 4, centred here.
constexpr Box kWinButton = {178, -387, 258, -362};
constexpr Offset kWinTemplate = {218, -384};

// The rank mark "A" of a lone waste card, templates 199 (red) and 206
// (black), 15 x 16, centred here (element 14, which nothing searches).
constexpr Offset kWasteAceTemplate = {193, -489};

// ---------------------------------------------------------------------------
// Screen-element rectangles, offsets from the origin of the screen they
// belong to (the reader's; 11, 17 and 18 are fixed elsewhere).
// ---------------------------------------------------------------------------
constexpr Box kElementRects[19] = {
    {395, 39, 528, 71},       // 0: pale blue bars (screen 6, never shown)
    {-553, 290, -235, 511},   // 1: CONTINUE on the site page (home marker)
    {282, -133, 437, -85},    // 2: screen 1, COLLECT
    {-609, -60, -183, 183},   // 3: CONTINUE GAME / BACK TO GAME (home marker)
    {281, -137, 432, -90},    // 4: where screen 1's PLAY AGAIN is sought
    {90, 117, 310, 209},      // 5: screen 2, NEXT
    {177, -388, 259, -361},   // 6: board, YOU WIN
    {181, -177, 330, -131},   // 7: screen 1, CONTINUE (after a lost deal)
    {-24, -21, 96, 24},       // 8: yellow strip (screen 7, never shown)
    {-53, -60, 227, 66},      // 9: play again (screens 1 and 3)
    {-8, -388, 72, -361},     // 10: board, GIVE UP
    {0, 10, 0, 10},           // 11: fixed, never shown
    {18, -264, 700, -202},    // 12: board, DEAL tab of the undealt deck
    {106, -486, 152, -438},   // 13: board, stock medallion
    {182, -503, 230, -474},   // 14: board, a lone waste Ace
    {89, -433, 165, -399},    // 15: board, DRAW tab
    {182, -424, 309, -399},   // 16: board, TURN OVER tab
    {0, 10, 0, 10},           // 17: fixed
    {0, 10, 0, 10},           // 18: fixed
};

// ---------------------------------------------------------------------------
// Screen 1: the grey-framed dialog between deals
// ---------------------------------------------------------------------------

// Its frame marker (224, 230 or 231, 19 x 19, by look) is centred on the game
// origin: the dialog fills the board's place.
constexpr Box kDialogFrame = {-9, -514, 735, 9};
// Buttons: drawn here, hit areas the element rectangles; each template is
// the button's top edge with the top of its caption, centred as given.
constexpr Box kNextButton = {182, -176, 329, -132};        // element 7, CONTINUE
constexpr Offset kNextTemplate = {256, -172};              // 192 / 225, 146 x 9
constexpr Box kCollectButton = {285, -131, 434, -87};      // element 2
constexpr Offset kCollectTemplate = {360, -126};           // 232 / 233, 140 x 11
constexpr Box kPlayAgainButton = {283, -135, 430, -92};    // element 9 (rect 4)
constexpr Offset kPlayAgainTemplate = {357, -130};         // 226 / 227, 146 x 10

// ---------------------------------------------------------------------------
// Screen 2: the white score panel with a blue rounded frame
// ---------------------------------------------------------------------------

// Its origin: the centre of the frame's top left corner (marker 994, 23 x 23).
constexpr Offset kScreen2Origin = {190, -420};
// Relative to the screen-2 origin:
constexpr Box kScorePanel = {-8, -8, 352, 232};
constexpr Box kScreen2NextButton = {130, 146, 251, 173};   // element 5, yellow
constexpr Offset kScreen2NextTemplate = {150, 160};        // 995, 33 x 28
// White digits on black; the score's strip covers the box in which the right
// number reader reads (99, 190)-(237, 217) from this origin.
constexpr Box kScreen2ScoreStrip = {92, 188, 244, 221};

// ---------------------------------------------------------------------------
// Screen 3: the blue results panel
// ---------------------------------------------------------------------------

// Its origin: the centre of the panel's top left corner (marker 201, 25 x 26).
constexpr Offset kScreen3Origin = {120, -440};
// Relative to the screen-3 origin:
constexpr Box kResultsPanel = {-12, -13, 480, 300};
// The orange PLAY AGAIN button: its left edge strip (998 7x23, 997 6x25 or
// 996 7x25 by look) is centred at kEdgeCentre (x, y); the body spans
// x-3..x+155, y-30..y+30 with the caption in dark grey 0x212121.
constexpr Offset kEdgeCentre = {60, 50};
constexpr Box kOrangeButton = {57, 20, 215, 80};
// The other form of the button: a grey-blue block lower down, filling the
// fallback rectangle; its left end (202 or 203, 13 x 16) is centred here.
constexpr Box kBlockButton = {38, 230, 205, 268};
constexpr Offset kBlockTemplate = {44, 261};
// The score's strip covers the right number reader's box, as on screen 2.
constexpr Box kScreen3ScoreStrip = {92, 188, 244, 221};
constexpr Box kScreen3MovesStrip = {260, 110, 440, 150};

// ---------------------------------------------------------------------------
// The site page that hides the game (screen 9): offsets from the home
// marker's centre on the game page.
// ---------------------------------------------------------------------------

// CONTINUE (element 1): caption centred here; template 987 (76 x 14) is the
// whole small caption, 986 (85 x 8) the upper part of the larger one.
constexpr Offset kContinueCaption = {-394, 350};
constexpr Box kContinueButton = {-474, 330, -314, 370};
// CONTINUE GAME / BACK TO GAME (element 3): caption centred here; templates
// 991 (78 x 9) and 992 (83 x 8) are the caption's end, 989 (82 x 9) and 990
// (83 x 9) the middle of BACK TO GAME.
constexpr Offset kGameCaption = {-396, 70};
constexpr Box kGameButton = {-496, 48, -296, 92};

}  // namespace practice
