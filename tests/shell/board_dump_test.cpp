#include "shell/board_dump.h"

#include <gtest/gtest.h>

#include <string>

#include "base/debug_log.h"
#include "tests/base/temp_folder.h"

namespace {

class BoardDumpTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDebugLogPath(temp.file("DebugLog.txt"));
    DebugLogPending = true;
  }
  void TearDown() override { SetDebugLogPath(""); }
  std::string Log() const { return temp.Read("DebugLog.txt"); }

  TempFolder temp;
};

card Card(char rank, char suit, int color) {
  card c;
  c.rank = rank;
  c.suit = suit;
  c.color = color;
  return c;
}

TEST_F(BoardDumpTest, FoundationsWasteThenColumns) {
  mainType board;
  board.columns[0] = {Card('K', 'S', 1), Card('Q', 'H', 2)};
  board.columns[6] = {Card('2', 'C', 1)};
  board.waste = {Card('9', 'D', 2), Card('.', '.', 0)};
  board.foundations[3] = {Card('A', 'S', 1)};
  DumpBoardToDebugLog(board);
  EXPECT_EQ(Log(),
            "F:AS - color(1)\n"
            "FC:9D - color(2)\n"
            "FC:.. - color(0)\n"
            "S:KS - color(1)\n"
            "S:QH - color(2)\n"
            "S:2C - color(1)\n" +
                std::string(46, '*') + "\n");
}

}  // namespace
