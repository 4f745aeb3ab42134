#include "tests/model/model_values.h"

#include "model/screen_elements.h"
#include "model/shared_values.h"

void ResetModelValues() {
  ScreenBoard.Clear();
  SolveBoard.Clear();
  LastBoard.Clear();
  ScreenHistory.clear();
  SolveHistory.clear();
  LastHistory.clear();
  EngineBusy.store(false);
  ClearMovePoints();
  SolveFlags.clear();
  LastFlags.clear();
  SolveDeckPoint = POINT{0, 0};
  LastDeckPoint = POINT{0, 0};
  OptionsChanged = false;
  RelaxedRules.store(false);
  SolveStarted.store(false);
  ShuffleMove.store(false);

  DeckPoint.store(POINT{0, 0});
  Element13Point.store(POINT{0, 0});
  Element13Count.store(0);
  Column0Point.store(POINT{0, 0});
  GameOriginCopy.store(POINT{0, 0});
  MoveStuck.store(false);
}

std::string FlagsWith(std::initializer_list<int> set) {
  std::string flags(kScreenElementCount, '.');
  for (int i : set) flags.at(static_cast<size_t>(i)) = 'X';
  return flags;
}
