// The practice board: a Klondike game drawn the way the screen reader
// expects the online game to look, with every screen between deals, played
// with the mouse. Coordinates are page coordinates (the browser's content
// area, 848 x 600); a window program adds its frame's offset.
//
// The game changes only through mouse input, as the game takes it: a drag of
// a face-up card (with the cards on it) from a column, the waste top or a
// foundation onto a column or a foundation; a double click on the waste top
// or an exposed card, which sends it to its foundation when it fits; a click
// on the stock place or its DRAW tab, on the TURN OVER tab, on the undealt
// deck (deals) and on the screens' buttons. A double click elsewhere counts
// as one click. Refused moves change nothing. Every move, taken or refused,
// is logged, and so is every deal's end.
//
// The stock and its tabs are drawn so that the assistant's own signals end
// every deal, won or given up:
// - While the stock holds cards it shows its card back, whose medallion is
//   element 13, over the DRAW tab (element 15); a click on either turns
//   three cards. The card back goes when the last cards are turned and
//   comes back each time the waste is turned over, so element 13 reappears
//   once a pass through the stock.
// - Once the stock is empty its place stays, an empty slot over the same
//   DRAW tab, and a click on either turns the waste over (refused while the
//   waste is empty). So the stock's click point 15 px above the tab always
//   turns the stock or the waste, and the last-resort rule turns the waste
//   over only when nothing else is left. The tab shows while the stock or
//   the waste holds cards or a column still has face-down cards; with all
//   three gone nothing is left to turn, every card lies face up and the
//   foundations take them all.
// - The TURN OVER tab (element 16), which the assistant clicks at once and
//   counts as progress, shows only when turning the waste over is the right
//   move at once: the stock is empty, the waste's top card fits no
//   foundation and no column, and the deal has gained since the waste was
//   last turned over (more cards on the foundations plus face-down cards
//   turned up than ever before). So it shows at most once a pass, and never
//   two passes running without such a gain; a click on it turns the waste
//   over.
// A deal that stops gaining is thus given up: the card back reappears a
// second time with no progress between, or, with the stock and the waste
// empty and no move left, the same stock point is clicked over and over.
//
// The flow from deal to deal: an undealt deck (element 12) -> the card board
// (GIVE UP, element 10; a won deal shows YOU WIN, element 6) -> the end
// screens -> the next undealt deck, with the site page that hides the game
// (screen 9) before every third deal:
//   won:             screen 1 COLLECT (2)  -> screen 1 PLAY AGAIN (9)
//   lost, even deal: screen 1 CONTINUE (7) -> screen 1 PLAY AGAIN (9)
//   lost, odd deal:  screen 2 NEXT (5)     -> screen 3 PLAY AGAIN (9)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/wintypes.h"
#include "practice/klondike.h"
#include "practice/layout.h"
#include "screen/image/picture.h"

namespace practice {

// The game screens, numbered as the screen reader's states.
enum class Screen {
  kDialog = 1,      // grey-framed dialog between deals
  kScorePanel = 2,  // white panel with the deal's score
  kResults = 3,     // blue results panel
  kBoard = 4,       // the card board
  kSitePage = 9,    // a page of the site that hides the game
};

enum class DialogPage { kWon, kLost, kPlayAgain };

// How many looks each screen has; a look of -1 changes from deal to deal.
constexpr int kBoardLooks = 2;    // 0 grey frame (157), 1 dark-blue frame (204)
constexpr int kDialogLooks = 3;   // frame corner 224, 230, 231
constexpr int kResultsLooks = 5;  // orange button edge 998, 997, 996; block 202, 203
constexpr int kSiteLooks = 6;     // CONTINUE 987, 986; CONTINUE GAME 991, 992;
                                  // BACK TO GAME 989, 990

struct Looks {
  int board = -1;
  int dialog = -1;
  int results = -1;
  int site = -1;
};

struct PracticeOptions {
  uint32_t seed = 1;  // the deals' seeds derive from it
  int first_deal = 0; // the number of the first deal (its flow and looks follow)
  int origin_x = kDefaultOriginX;
  int origin_y = kDefaultOriginY;
  Looks looks;
  // 0: none; n: every channel of every pixel moves by up to n levels.
  int noise = 0;
  uint32_t noise_seed = 1;
};

enum class MoveKind {
  kDeal,
  kTurnStock,
  kTurnWasteOver,
  kDrag,
  kDoubleClick,
  kButton,
  kReload,   // the page was reloaded
  kDealEnd,  // a deal ended: won, or given up (also by a reload)
};

struct LogEntry {
  MoveKind kind;
  bool taken;
  std::string text;
  int deal = 0;  // the number of the deal it belongs to
};

// A card being dragged: the pile it came from, how many cards, and how far
// the mouse moved it.
struct DragState {
  bool active = false;
  PileRef from;
  int count = 0;
  int dx = 0;
  int dy = 0;
};

class PracticeBoard {
 public:
  explicit PracticeBoard(const PracticeOptions& options = PracticeOptions());

  // A click (press and release at one point), and a double click as the
  // system sends it: press, release, second press, release.
  void Click(int x, int y);
  void DoubleClickAt(int x, int y);

  // Mouse input in page coordinates: press, move and release of the primary
  // button, and the second press of a double click (followed by a release).
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(int x, int y);
  void DoubleClick(int x, int y);

  // The page is loaded again: the deal on the board is lost (a dealt deal
  // that had not ended counts as given up) and the flow starts again at an
  // undealt deck, the deal after the lost one; an undealt deal (its deck or
  // the site page before it) stays the deal to come.
  void Reload();

  // The browser page's content area as it shows now.
  Picture Render() const;
  // The same drawn into p, which keeps its pixels' memory when it has the
  // page's size (for programs that draw frame after frame).
  void RenderInto(Picture& p) const;

  Screen screen() const { return screen_; }
  DialogPage dialog_page() const { return dialog_page_; }
  bool dealt() const { return dealt_; }
  bool won() const { return dealt_ && IsWon(game_); }
  int deal_number() const { return deal_number_; }
  // The score of the deal on the board (10 a foundation card, 200 more for a
  // won deal), and of the deal that ended last, which the end screens show.
  int score() const;
  int final_score() const { return final_score_; }
  // Moves taken in the deal on the board, and in the deal that ended last.
  int moves() const { return moves_; }
  int final_moves() const { return final_moves_; }
  const Klondike& game() const { return game_; }
  const DragState& drag() const { return drag_; }
  const std::vector<LogEntry>& log() const { return log_; }
  const PracticeOptions& options() const { return options_; }

  // Page position of the game origin (the board's frame marker), and of the
  // origins of screens 2 and 3.
  POINT origin() const { return POINT{options_.origin_x, options_.origin_y}; }
  POINT ScreenOrigin(Screen s) const;
  POINT home_marker() const { return POINT{kHomeMarkerX, kHomeMarkerY}; }

  // The looks of the current deal.
  int board_look() const;
  int dialog_look() const;
  int results_look() const;
  int site_look() const;

  // Shows a position as if it had just been dealt (tests and tools); the
  // screen becomes the card board.
  void SetPosition(const Klondike& k);
  // The numbers the end screens show for the deal that ended (tests and
  // tools).
  void SetEndNumbers(int score, int moves) {
    final_score_ = score;
    final_moves_ = moves;
  }

  // The stock's parts that show now (see the header): the card back
  // (element 13), the DRAW tab (15) and the TURN OVER tab (16).
  bool StockBackShows() const;
  bool DrawTabShows() const;
  bool TurnOverShows() const;

  // Page boxes where a click counts for screen element e (a button, tab or
  // the deck) as it shows now; an empty box (right < left) when it does not
  // show.
  Box HitArea(int element) const;

 private:
  enum class Target { kNone, kStock, kTurnOver, kDeck, kElement, kCard };

  Target TargetAt(int x, int y, int* element) const;
  bool CardAt(int x, int y, PileRef* pile, int* index) const;
  PileRef DropTargetAt(int x, int y) const;
  void ClickTarget(Target t, int element);
  void PressButton(int element);
  void EndDeal(bool won);
  void NextDeal();
  void Log(MoveKind kind, bool taken, const std::string& text);
  void LogDealEnd(bool won);
  int LookOf(int fixed, int count) const;
  // Cards on the foundations minus face-down cards: grows with every card
  // that goes up and every face-down card turned up.
  int Progress() const;
  void TurnWasteOverLogged();

  PracticeOptions options_;
  Screen screen_ = Screen::kBoard;
  DialogPage dialog_page_ = DialogPage::kPlayAgain;
  bool dealt_ = false;
  int deal_number_ = 0;
  int final_score_ = 0;
  int moves_ = 0;
  int final_moves_ = 0;
  Klondike game_;
  // The deal's best Progress(), and what it was when the waste was last
  // turned over (below the best: the deal has gained since).
  int best_progress_ = 0;
  int progress_at_turn_over_ = 0;
  std::vector<LogEntry> log_;

  // Mouse state.
  bool pressed_ = false;
  POINT press_point_{0, 0};
  Target press_target_ = Target::kNone;
  int press_element_ = -1;
  PileRef press_pile_;
  int press_index_ = -1;
  DragState drag_;
  // The card of the last plain click, for a double click on the same card;
  // cleared by every change of the game.
  bool last_click_valid_ = false;
  PileRef last_click_pile_;
  int last_click_index_ = -1;
};

// Layout offsets placed at a page point.
inline Box At(Box b, POINT o) { return Shift(b, o.x, o.y); }
inline POINT At(POINT o, Offset d) { return POINT{o.x + d.dx, o.y + d.dy}; }

// Where the piles lie for a game origin (page coordinates).
POINT BaseCardMarker(POINT origin, const Klondike& k, int column);
POINT TableauCardMarker(POINT origin, const Klondike& k, int column, int row);
POINT WasteMarker(POINT origin, int fan);
POINT FoundationMarker(POINT origin, int foundation);
// Top edge of a column's k-th face-down card.
int FaceDownTop(POINT origin, int k);

}  // namespace practice
