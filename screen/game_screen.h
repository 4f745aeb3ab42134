// GameScreen is the program's eye on the game: it knows the game's browser
// window and where the game lies in it, reads what the game shows, and
// plays actions back into it. Everything runs on the user-interface thread.
//
// Coordinates are game-window coordinates: (0, 0) is the window's outer
// top-left pixel. Rectangles are inclusive.
#pragma once

#include <string>

#include "base/wintypes.h"
#include "model/action_list.h"
#include "screen/action_player.h"
#include "screen/glyph/text_recog.h"
#include "screen/window_wait.h"

struct ElementFound;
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
  // No game window and no origin until the first location.
  GameScreen();
  // With another glyph table (tests and tools); it must outlive the screen.
  explicit GameScreen(const GlyphSections& table);
  // Frees WindowCapture.
  virtual ~GameScreen();

  // --- The game window and the location (game_window_finder*.cpp,
  // game_location*.cpp) -----------------------------------------------------

  // GameWindow is set and both coordinates of GameOrigin are non-zero.
  bool IsValid() const;
  bool HasWindow() const;
  // IsValid and the game window is the foreground window.
  bool IsActive() const;
  POINT GetOrigin() const { return GameOrigin; }
  void BringToFront();
  // Sets GameWindow: the remembered window while it stays visible and not
  // minimised, else the top candidate of the desktop's windows, confirmed by
  // the point test once the origin is known. True when a window was chosen.
  bool FindGameWindow();
  // One location step: finds the game window, fixes up the browser (zoom
  // reset, Chrome's render area), captures the window into WindowCapture
  // and searches the markers in one region. True when GameOrigin is valid
  // for ScreenState. With the primary button held, the previous GameLocated
  // and nothing else.
  bool FindGame();
  // Rebuilds ElementRects, Column0Point and GameOriginCopy from GameOrigin.
  void SetElementRects();

  // --- Reading the screen (screen_reading.cpp, element_detectors.cpp) -----

  // One look at the game: locates it, runs the detectors of the screen it
  // shows, reads the card board when it shows, keeps pictures of what was
  // found and returns the 19-character flags text.
  std::string ReadScreen();

  // The element detectors: 'X' when the element was found, else '.'; each
  // sets ColorTolerance for its searches and leaves it 0. Those of elements
  // 12, 13, 15 and 16 also tell, when given `found`, where they found it:
  // the read keeps that with KeepStockElements (screen/screen_reading.h).
  char DetectElement0();
  char DetectElement1();
  char DetectElement2();
  char DetectElement3();
  char DetectElement5();
  char DetectElement6();
  char DetectElement7();
  char DetectElement8();
  char DetectElement9();
  char DetectElement9Screen3();
  char DetectElement10();
  char DetectElement12(ElementFound* found = nullptr);
  char DetectElement13(ElementFound* found = nullptr);
  // Nothing calls it: a lone waste Ace is not a screen element the engine
  // uses.
  char DetectElement14();
  char DetectElement15(ElementFound* found = nullptr);
  char DetectElement16(ElementFound* found = nullptr);

  // Captures the rectangle of every element shown in flags whose capture
  // slot is empty.
  void CaptureElements(const std::string& flags);
  // BoardThumbnail := the rectangle of WindowCapture; BoardThumbnailRect := r.
  void CaptureBoard(RECT r);
  // Kings with a read suit on the foundations of ScreenBoard.
  int CountFoundationKings() const;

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
  // --- Playing the game (game_screen_play.cpp) ---------------------------

  // Plays an engine action list on the game with synthesised input, as
  // ActionPlayer::Play describes; always true. Its pauses between actions
  // dispatch messages, so the caller's handlers may run inside it.
  bool PlayActions(const ActionList& list);
  // Why nothing may be played as far as the windows show it
  // (WindowWaits::Seen of window_wait.h), over GameRect.
  PlayWait WaitSeenInWindows();
  // The located game's rectangle: what the located screen shows around the
  // game origin (GameExtent of game_location.h), within the game window;
  // game-window coordinates, inclusive. Not the browser's page: the page
  // beside the game takes no input of ours.
  RECT GameRect() const;
  // Keeps LastPlayedPoint and MoveRepeatCount from list to list.
  ActionPlayer Player;
  // The last judgement of the windows over the game.
  WindowWaits Waits;

  // --- Members ----------------------------------------------------------

  HWND GameWindow = nullptr;
  TextRecog recogniser;
  // The card readers read in the recogniser's learn mode. Only the tool that
  // learns the glyph table sets it.
  bool LearnGlyphs = false;
  POINT GameOrigin{0, 0};
  RECT ElementRects[19] = {};

 private:
  int ReadNumberAt(int left, int top, int right, int bottom);
  // The browser fix-up of a location step: the one-time zoom reset or the
  // Chrome resize (Windows; the native build has no browser).
  void FixUpBrowser();
  // Steps of FindGame after the capture: the home marker, then the markers
  // in the region; screens 8 and 9 in a Chrome window without a marker.
  bool LocateInCapture(RECT region);

  char ReadInWindow(RECT box, COLORREF color, int tolerance, int font, char unread, bool rankFixUp);
  char ReadInBitmap(const Picture& bitmap, RECT box, COLORREF color, int tolerance, int font,
                    char unread);
  void ReadTableau();
  void ReadWaste();
  void ReadFoundations();
};
