// The engine: turns the screen flags and the board into the next action, and
// chooses a move with an ordered list of play rules on a short-lived solve
// thread. It keeps nothing of its own: every operation works on the
// program-wide values of model/shared_values.h.
#pragma once

#include <string>
#include <vector>

#include "base/wintypes.h"
#include "model/action_list.h"
#include "model/card.h"
#include "model/main_type.h"

// A move as the chooser picks it: the point to drag or click, and where a
// drag drops it ((-1,-1) for a click). Both (-1,-1) when nothing was chosen.
struct ChosenMove {
  POINT from{-1, -1};
  POINT to{-1, -1};
};

class Engine {
 public:
  Engine();
  // Waits for a running solve: the solve thread works on this engine.
  virtual ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The one entry, on the user-interface thread after each screen read; flags
  // is that read's 19-character text ("X" found, "." not). Never waits: when
  // a solve is started the caller polls EngineBusy and asks again.
  ActionList NextActions(std::string flags);
  // Once the held move has been sent, a read that still shows the board it
  // was chosen from is answered with nothing, up to this many reads: the
  // game may have taken the move before its page shows it (a browser takes
  // the input and paints later; on a loaded machine later than the next
  // AutoPlay step's read, which would send the move again and see it
  // refused). Past them the move is played again, as one the game refused,
  // which the repeat watch counts. Reads, not time: the simulation holds
  // back the same reads without a clock, and reads come at least one
  // AutoPlay period (301 ms at the fastest speed) apart, so the page has
  // about a second at the fastest speed and more at slower ones, while a
  // move the game refuses costs only these reads once.
  static constexpr int kReadsForSentMoveToShow = 3;
  void ResetMovePoints();
  // Blocks until no solve runs; for the program's end.
  static void WaitForSolve();

  static void CopyHistory(const std::vector<mainType>& source,
                          std::vector<mainType>& destination);
  static bool HistorySizesDiffer(const std::vector<mainType>& a,
                                 const std::vector<mainType>& b);

  // The move for SolveBoard and SolveFlags. Runs on the solve thread and
  // leaves MoveFrom and MoveTo alone: the solve thread publishes the move
  // whole once the rules are done.
  ChosenMove ChooseMove();

  // Board queries on SolveBoard. A lookup of a position that holds no card
  // gives the blank card.
  card GetWasteTop(int pile) const;
  card GetWasteSecond(int pile) const;
  card GetWasteThird(int pile) const;
  card GetFoundationCard(int k) const;
  card GetBaseCard(int c) const;
  // The last card of the column whose rank was read.
  card GetExposedCard(int c) const;
  // Counting only cards with a read rank from the column's end (0 = exposed);
  // past the upper-most such card, that card.
  card GetCardFromEnd(int c, int depth) const;

  bool AllFoundationsStarted() const;
  int CountEmptyColumns() const;
  int CountCoveringColumns() const;
  bool FitsFoundation(char rank, char suit) const;
  bool FitsColumn(char rank, int color) const;
  bool WasteFitsOn(char rank, int color) const;
  bool HasTopBaseFor(char rank, int color) const;
  bool HasCoveringBaseFor(char rank, int color) const;
  bool HasCoveringKing() const;
  bool HasCoveringQueen(int color) const;
  bool HasCoveringNextOfSuit(char rank, char suit) const;
  bool HasCoveringFoundationCard() const;
  bool WasteTopIsKing() const;
  bool WasteKingRelaxed() const;
  bool WasteKingHasQueen() const;
  int FindBuriedFoundationCard(int c) const;
  int FindBuriedCardForWaste(int c) const;
  bool CanReceiveCoveringCard(char rank, int color) const;

  // Height tests against the game origin's y: a card whose rank mark lies
  // less than kColumnTopHeight px above it lies on face-down cards; otherwise
  // it is at the top of its column.
  static constexpr int kColumnTopHeight = 321;
  static bool LiesOnFaceDownCards(const card& c);
  static bool IsAtColumnTop(const card& c);
  // Where a card is dropped on empty column t: kColumnStep px to the right
  // of the drop point of column t - 1, from Column0Point.
  static constexpr int kColumnStep = 98;
  static POINT ColumnDropPoint(int t);

 protected:
  // Starts the solve thread running SolveThreadProc(this); false when it
  // could not be started.
  virtual bool StartSolveThread();

 private:
  void StockByFlags(ChosenMove& m) const;
  void StockWhenNothingBuried(ChosenMove& m) const;
  void AceFromColumn(ChosenMove& m) const;
  void TwoFromColumn(ChosenMove& m) const;
  void BaseCardToColumn(ChosenMove& m) const;
  void AceFromWaste(ChosenMove& m) const;
  void WasteOntoFoundation(ChosenMove& m, bool twos_only) const;
  void WasteToColumn(ChosenMove& m) const;
  void FoundationCardBack(ChosenMove& m) const;
  void DigOutBuriedCard(ChosenMove& m, bool waste_must_follow) const;
  void ExposedCardOntoFoundation(ChosenMove& m) const;
  void LastResort(ChosenMove& m) const;

  bool BaseCardMayGo(const card& base) const;
  bool FoundationCardBackIsUseful(const card& q, const card& target) const;
  bool FoundationKingBackIsUseful(const card& q) const;
};

// The solve thread's body: chooses the move, publishes it in MoveFrom and
// MoveTo together, counts the solve in SolvesFinished, and then clears
// EngineBusy. engine is the Engine that started it.
int SolveThreadProc(void* engine);
