#include "shell/board_dump.h"

#include <vector>

#include "base/debug_log.h"

namespace {

void DumpPile(const char* tag, const std::vector<card>& pile) {
  for (const card& c : pile) WriteDebugLog("%s:%c%c - color(%d)", tag, c.rank, c.suit, c.color);
}

}  // namespace

void DumpBoardToDebugLog(const mainType& board) {
  for (const std::vector<card>& f : board.foundations) DumpPile("F", f);
  DumpPile("FC", board.waste);
  for (const std::vector<card>& column : board.columns) DumpPile("S", column);
  WriteDebugLog("**********************************************");
}
