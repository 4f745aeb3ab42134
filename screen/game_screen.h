// GameScreen is the program's eye on the game: it knows the game's browser
// window and where the game lies in it, reads what the game shows, and
// plays actions back into it. Everything runs on the user-interface thread.
//
// Coordinates are game-window coordinates: (0, 0) is the window's outer
// top-left pixel. Rectangles are inclusive.
#pragma once

#include <string>

#include "base/wintypes.h"
#include "screen/glyph/text_recog.h"

struct TileGridParams;

// Card ink colours as the game draws them, and the per-channel tolerance
// with which every card reader tests and reduces a box.
constexpr COLORREF kBlackCardInk = 0x343130;
constexpr COLORREF kRedCardInk = 0x2A2BC4;
constexpr int kCardInkTolerance = 105;

// A crop of the capture with a one-pixel green frame along its border, as
// the bitmap card readers take their boxes.
Picture FramedCrop(HWND window, RECT box);

class GameScreen {
 public:
  GameScreen();
  // With another glyph table (tests and tools); it must outlive the screen.
  explicit GameScreen(const GlyphSections& table);
  virtual ~GameScreen();

  // Fills ScreenBoard from WindowCapture: the face-up tableau cards, up to
  // three waste cards and the foundations' top cards. Cards whose rank is
  // not read are left out.
  void ReadBoard();

  // The card readers: each tests its box for the colour, then reads it in
  // its font. Rank readers answer '.', tableau and foundation suit readers
  // 'X', the waste suit reader '.' when nothing is read.
  char ReadTableauRank(RECT box, COLORREF color, int tolerance);
  char ReadTableauSuit(RECT box, COLORREF color, int tolerance);
  char ReadSuitFromBitmap(const Picture& bitmap, RECT box, COLORREF color, int tolerance);
  char ReadWasteRank(const Picture& bitmap, RECT box, COLORREF color, int tolerance);
  char ReadWasteSuit(const Picture& bitmap, RECT box, COLORREF color, int tolerance);
  char ReadFoundationRank(RECT box, COLORREF color, int tolerance);
  char ReadFoundationSuit(RECT box, COLORREF color, int tolerance);

  // Developer tools: the tile-grid collector (screen/tile_grid.h). False,
  // with nothing done, for a lattice of fewer than 2 columns or rows.
  bool CollectTileGrid(TileGridParams p);
  static char TileCode(const Picture& box, int cellWidth, int cellHeight, int sheetId);
  static bool FindFreeSheetSlot(const Picture& sheet, POINT& out, int cellWidth, int cellHeight,
                                int sheetRows, int sheetColumns);

  // Developer reading tools (screen/reading_tools.h). The mask holds "1"
  // for each pixel of the rectangle within tolerance of the colour, "0" for
  // the others, row by row; a mask without a "1" is the empty text.
  std::string PixelMask(RECT rect, COLORREF color, int tolerance);
  // The suit of the first of twelve small suit pictures found in the
  // rectangle, 'X' for none.
  char ReadSuitByTemplates(RECT rect);
  // White digits on dark at fixed places around the game origin, and one
  // digit of the caller's rectangle and ink; 0 when nothing is read.
  int ReadUpperLeftNumber();
  int ReadLowerLeftNumber();
  int ReadRightNumber();
  int ReadDigit(RECT rect, COLORREF ink, int tolerance);

  HWND GameWindow = nullptr;
  TextRecog recogniser;
  // The card readers read in the recogniser's learn mode. Only the tool that
  // learns the glyph table sets it.
  bool LearnGlyphs = false;
  POINT GameOrigin{0, 0};
  RECT ElementRects[19] = {};

 private:
  int ReadNumberAt(int left, int top, int right, int bottom);
  char ReadInWindow(RECT box, COLORREF color, int tolerance, int font, char unread, bool rankFixUp);
  char ReadInBitmap(const Picture& bitmap, RECT box, COLORREF color, int tolerance, int font,
                    char unread);
  void ReadTableau();
  void ReadWaste();
  void ReadFoundations();
};
