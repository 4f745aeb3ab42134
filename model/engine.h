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
  void ResetMovePoints();
  // Blocks until no solve runs; for the program's end.
  static void WaitForSolve();

  static void CopyHistory(const std::vector<mainType>& source,
                          std::vector<mainType>& destination);
  static bool HistorySizesDiffer(const std::vector<mainType>& a,
                                 const std::vector<mainType>& b);

  // The move for SolveBoard and SolveFlags: the point to drag or click, or
  // (-1,-1). A drag also sets MoveTo. Runs on the solve thread.
  POINT ChooseMove();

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

  // Height tests against the game origin's y: a card whose rank mark is less
  // than 321 px above it lies on face-down cards; otherwise it is at the top
  // of its column.
  static bool LiesOnFaceDownCards(const card& c);
  static bool IsAtColumnTop(const card& c);
  // Where a card is dropped on empty column t.
  static POINT ColumnDropPoint(int t);

 protected:
  // Starts the solve thread running SolveThreadProc(this); false when it
  // could not be started.
  virtual bool StartSolveThread();

 private:
  void StockByFlags(POINT& r) const;
  void StockWhenNothingBuried(POINT& r) const;
  void AceFromColumn(POINT& r) const;
  void TwoFromColumn(POINT& r) const;
  void BaseCardToColumn(POINT& r) const;
  void AceFromWaste(POINT& r) const;
  void WasteOntoFoundation(POINT& r, bool twos_only) const;
  void WasteToColumn(POINT& r) const;
  void FoundationCardBack(POINT& r) const;
  void DigOutBuriedCard(POINT& r, bool waste_must_follow) const;
  void ExposedCardOntoFoundation(POINT& r) const;
  void LastResort(POINT& r) const;

  bool BaseCardMayGo(const card& base) const;
  bool FoundationCardBackIsUseful(const card& q, const card& target) const;
  bool FoundationKingBackIsUseful(const card& q) const;
};

// The solve thread's body: chooses the move, stores it in MoveFrom and then
// clears EngineBusy. engine is the Engine that started it.
int SolveThreadProc(void* engine);
