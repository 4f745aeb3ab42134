// The next-action decision, with the solve held on the test's own thread: a
// started solve runs only when the test finishes it, so every step between
// start and end can be looked at without a second thread.
#include <string>

#include <gtest/gtest.h>

#include "model/engine.h"
#include "model/screen_elements.h"
#include "model/shared_values.h"
#include "base/geometry.h"
#include "tests/model/board_text.h"
#include "tests/model/model_values.h"

namespace {

class HeldSolveEngine : public Engine {
 public:
  ~HeldSolveEngine() override { FinishSolve(); }

  void FinishSolve() {
    if (!held) return;
    held = false;
    SolveThreadProc(this);
  }

  int starts = 0;
  bool fail_start = false;
  // The solve runs to its end inside the start, as a worker thread may
  // before the start returns.
  bool finish_at_once = false;
  bool held = false;
  bool busy_at_start = false;

 protected:
  bool StartSolveThread() override {
    ++starts;
    busy_at_start = EngineBusy.load();
    if (fail_start) return false;
    held = true;
    if (finish_at_once) FinishSolve();
    return true;
  }
};

const ActionList kNothing{};
const ActionList kPlay{kActionPlayMove};
const ActionList kGiveUp{kActionGiveUp};

const char* kAceBoard = "0: ## 9C AS\n3: # 7H";

class NextActions : public ModelTest {
 protected:
  // Makes the board the one the last solve started from, as if the engine
  // had already looked at it with these flags.
  void AlreadySeen(const std::string& board, const std::string& flags) {
    UseAsScreenBoard(BoardFromText(board));
    LastBoard = ScreenBoard;
    LastFlags = flags;
  }

  HeldSolveEngine engine;
  const std::string board_flags = FlagsWith({});
};

TEST_F(NextActions, FirstCallStartsASolveAndAnswersOnceItEnds) {
  UseAsScreenBoard(BoardFromText(kAceBoard));
  EXPECT_EQ(engine.NextActions(board_flags), kNothing);
  EXPECT_EQ(engine.starts, 1);
  EXPECT_TRUE(engine.busy_at_start) << "the worker may end before the start returns";
  EXPECT_TRUE(EngineBusy.load());
  EXPECT_TRUE(PointsEqual(MoveFrom.load(), POINT{-1, -1}));

  engine.FinishSolve();
  EXPECT_FALSE(EngineBusy.load());
  EXPECT_TRUE(PointsEqual(MoveFrom.load(), CardPoint(ScreenBoard, "AS")));

  // Nothing changed: the same move again, and no second solve.
  EXPECT_EQ(engine.NextActions(board_flags), kPlay);
  EXPECT_EQ(engine.NextActions(board_flags), kPlay);
  EXPECT_EQ(engine.starts, 1);
}

// A sent move may be taken before the page shows it: reads that still show
// the board it was chosen from are not played on, three at most (the bound
// the page is given); after them the move is played again, as one the game
// refused, at every read. A move not sent yet (held back by the player's
// guard) is answered at every read.
TEST_F(NextActions, ASentMoveWaitsThreeReadsForTheBoardToChange) {
  UseAsScreenBoard(BoardFromText(kAceBoard));
  engine.NextActions(board_flags);
  engine.FinishSolve();
  EXPECT_EQ(engine.NextActions(board_flags), kPlay) << "held back, not sent";
  EXPECT_EQ(engine.NextActions(board_flags), kPlay) << "held back, not sent";

  NoteMoveSent();
  const ActionList after_send[] = {kNothing, kNothing, kNothing, kPlay, kPlay};
  int read = 0;
  for (const ActionList& answer : after_send) {
    ++read;
    EXPECT_EQ(engine.NextActions(board_flags), answer) << "read " << read << " after the send";
    if (answer == kPlay) NoteMoveSent();  // refused, sent again
  }
  EXPECT_EQ(engine.starts, 1);
}

// The page shows the move at the first, second or third read after it was
// sent: that read starts a solve on the new board, and the move chosen there
// is played at once, and waits three reads in its turn once sent.
TEST_F(NextActions, ABoardThatChangedAfterTheSendIsPlayedOnAtOnce) {
  for (int shown_at = 1; shown_at <= 3; ++shown_at) {
    ResetModelValues();
    HeldSolveEngine e;
    UseAsScreenBoard(BoardFromText(kAceBoard));
    e.NextActions(board_flags);
    e.FinishSolve();
    ASSERT_EQ(e.NextActions(board_flags), kPlay);
    NoteMoveSent();
    for (int read = 1; read < shown_at; ++read) {
      EXPECT_EQ(e.NextActions(board_flags), kNothing)
          << "shown at " << shown_at << ", read " << read;
    }
    UseAsScreenBoard(BoardFromText("foundations: AS - - -\n0: ## 9C AD\n3: # 7H"));
    EXPECT_EQ(e.NextActions(board_flags), kNothing) << "shown at " << shown_at;
    EXPECT_EQ(e.starts, 2) << "shown at " << shown_at;
    e.FinishSolve();
    ASSERT_GT(MoveFrom.load().x, -1) << "shown at " << shown_at << ": no move chosen";
    EXPECT_EQ(e.NextActions(board_flags), kPlay) << "shown at " << shown_at << ": the new move";
    NoteMoveSent();
    EXPECT_EQ(e.NextActions(board_flags), kNothing) << "shown at " << shown_at;
  }
}

TEST_F(NextActions, NoSnapshotAndNoSolveWhileBusy) {
  UseAsScreenBoard(BoardFromText(kAceBoard));
  engine.NextActions(board_flags);
  const mainType solving = SolveBoard;

  UseAsScreenBoard(BoardFromText("0: ## 9C\n3: # 7H"));
  DeckPoint = POINT{300, 40};
  OptionsChanged = true;
  EXPECT_EQ(engine.NextActions(FlagsWith({kElementDrawTab})), kNothing);
  EXPECT_EQ(engine.starts, 1);
  EXPECT_TRUE(SameBoard(SolveBoard, solving));
  EXPECT_EQ(SolveFlags, board_flags);
  EXPECT_FALSE(OptionsChanged);  // consumed while busy, starting nothing

  engine.FinishSolve();
  EXPECT_EQ(engine.NextActions(FlagsWith({kElementDrawTab})), kNothing);
  EXPECT_EQ(engine.starts, 2);
  EXPECT_TRUE(SameBoard(SolveBoard, ScreenBoard));
}

TEST_F(NextActions, EachKindOfChangeStartsASolve) {
  struct Case {
    const char* what;
    void (*change)();
  } cases[] = {
      {"a card", [] { ScreenBoard.columns[3].push_back(ScreenBoard.columns[0][1]); }},
      {"only a suit letter", [] { ScreenBoard.columns[3][0].suit = 'D'; }},
      {"the flags", [] { LastFlags = FlagsWith({kElementDrawTab}); }},
      {"the stock's click point", [] { DeckPoint = POINT{300, 40}; }},
      {"the options", [] { OptionsChanged = true; }},
      {"the history", [] { ScreenHistory.push_back(mainType()); }},
  };
  for (const Case& c : cases) {
    ResetModelValues();
    HeldSolveEngine e;
    AlreadySeen(kAceBoard, board_flags);
    EXPECT_EQ(e.NextActions(board_flags), kNothing) << c.what;
    EXPECT_EQ(e.starts, 0) << "unchanged, before " << c.what;
    c.change();
    e.NextActions(board_flags);
    EXPECT_EQ(e.starts, 1) << c.what;
    EXPECT_FALSE(OptionsChanged) << c.what;
  }
}

TEST_F(NextActions, ScreenElementIsClickedFirstAndForgetsTheMove) {
  AlreadySeen(kAceBoard, board_flags);
  MoveFrom = POINT{40, 300};
  MoveTo = POINT{90, 300};
  Element13Count = 3;
  MoveStuck = true;
  EXPECT_EQ(engine.NextActions(FlagsWith({kElementContinueGame, kElementNextDeal, kElementGiveUp})),
            ActionList{kElementContinueGame});
  EXPECT_TRUE(PointsEqual(MoveFrom.load(), POINT{-1, -1}));
  EXPECT_TRUE(PointsEqual(MoveTo.load(), POINT{-1, -1}));
  EXPECT_TRUE(LastFlags.empty());
  EXPECT_EQ(Element13Count.load(), 0);
  EXPECT_FALSE(MoveStuck.load());
  EXPECT_EQ(engine.starts, 0);

  // Back on the card board the emptied LastFlags counts as a change.
  engine.NextActions(board_flags);
  EXPECT_EQ(engine.starts, 1);
}

TEST_F(NextActions, EveryScreenElementUpToThePlayAgainButtonIsClickedBeforeAGiveUp) {
  for (int j = kElementPaleBars; j <= kElementPlayAgain; ++j) {
    ResetModelValues();
    HeldSolveEngine e;
    AlreadySeen(kAceBoard, board_flags);
    Element13Count = 2;
    EXPECT_EQ(e.NextActions(FlagsWith({j, kElementGiveUp})), ActionList{j}) << "element " << j;
    EXPECT_EQ(e.starts, 0) << "element " << j;
  }
}

TEST_F(NextActions, GivesUpOnlyWhenElement13ReturnedTwiceOrTheMoveIsStuck) {
  struct Case {
    int element13_count;
    bool stuck;
    bool gives_up;
  } cases[] = {{0, false, false}, {1, false, false}, {2, false, true}, {5, false, true},
               {0, true, true}};
  for (const Case& c : cases) {
    ResetModelValues();
    HeldSolveEngine e;
    Element13Count = c.element13_count;
    MoveStuck = c.stuck;
    const ActionList answer = e.NextActions(FlagsWith({kElementGiveUp}));
    const std::string what = "count " + std::to_string(c.element13_count) +
                             (c.stuck ? " stuck" : "");
    EXPECT_EQ(answer == kGiveUp, c.gives_up) << what;
    EXPECT_EQ(e.starts, c.gives_up ? 0 : 1) << what;
  }
}

TEST_F(NextActions, AnswersTheMoveOnlyWhenBothCoordinatesAreSet) {
  struct Case {
    POINT from;
    ActionList answer;
  } cases[] = {{{0, 5}, kPlay}, {{-1, 5}, kNothing}, {{5, -1}, kNothing}, {{-1, -1}, kNothing}};
  for (const Case& c : cases) {
    AlreadySeen(kAceBoard, board_flags);
    MoveFrom = c.from;
    EXPECT_EQ(engine.NextActions(board_flags), c.answer) << c.from.x << "," << c.from.y;
  }
  EXPECT_EQ(engine.starts, 0);
}

TEST_F(NextActions, ProgressResetsTheGiveUpCounters) {
  // The turn-over tab (position 16) counts as progress as the running solve
  // saw it: while a solve runs, the call's own flags may show another tab.
  enum Solving { kIdle, kSolvingWithout16, kSolvingWith16 };
  // Before each case: element 13 seen three times and the move stuck.
  struct Case {
    const char* what;
    void (*change)();
    bool deal_moved_on;  // position 16 of the call's flags
    bool shuffle_before;
    int count_after;
    bool shuffle_after;
    bool stuck_after;
    int starts;
    Solving solving = kIdle;
  } cases[] = {
      {"a column gains a card after a shuffle",
       [] { ScreenBoard.columns[3].push_back(ScreenBoard.columns[0][1]); }, false, true, 1,
       false, false, 1},
      {"a column gains a card", [] { ScreenBoard.columns[3].push_back(ScreenBoard.columns[0][1]); },
       false, false, 0, false, false, 1},
      {"only a foundation changed after a shuffle", [] { ScreenBoard.foundations[0][0].rank = '5'; },
       false, true, 3, true, false, 1},
      {"only a foundation changed", [] { ScreenBoard.foundations[0][0].rank = '5'; }, false, false,
       0, false, false, 1},
      {"only suit letters changed",
       [] {
         ScreenBoard.foundations[0][0].suit = 'D';
         ScreenBoard.columns[0][0].suit = 'S';
       },
       false, false, 3, false, true, 1},
      {"the deal moved on, board unchanged, after a shuffle", [] {}, true, true, 1, false, false,
       0},
      {"the call shows the turn-over tab, the running solve's flags do not", [] {}, true, true, 3,
       true, true, 0, kSolvingWithout16},
      {"the running solve's flags show the turn-over tab, the call's do not", [] {}, false, true,
       1, false, false, 0, kSolvingWith16},
  };
  for (const Case& c : cases) {
    ResetModelValues();
    HeldSolveEngine e;
    const std::string flags = c.deal_moved_on ? FlagsWith({kElementTurnOver}) : board_flags;
    AlreadySeen("foundations: 4H - - -\n0: ## 9C AS\n3: # 7H", flags);
    c.change();
    if (c.solving != kIdle) {
      // A solve runs on the same board, started from flags that differ at 16.
      EngineBusy = true;
      SolveBoard = LastBoard;
      SolveFlags = c.solving == kSolvingWith16 ? FlagsWith({kElementTurnOver}) : board_flags;
    }
    ShuffleMove = c.shuffle_before;
    Element13Count = 3;
    MoveStuck = true;
    e.NextActions(flags);
    EXPECT_EQ(Element13Count.load(), c.count_after) << c.what;
    EXPECT_EQ(ShuffleMove.load(), c.shuffle_after) << c.what;
    EXPECT_EQ(MoveStuck.load(), c.stuck_after) << c.what;
    EXPECT_EQ(e.starts, c.starts) << c.what;
    EngineBusy = false;  // no worker runs to clear it
  }
}

TEST_F(NextActions, ASolveThatEndsBeforeItsStartReturnsLeavesTheEngineIdle) {
  UseAsScreenBoard(BoardFromText(kAceBoard));
  {
    HeldSolveEngine e;
    e.finish_at_once = true;
    e.NextActions(board_flags);
    EXPECT_FALSE(EngineBusy.load()) << "the engine stays busy with no solve running";
    EXPECT_EQ(e.NextActions(board_flags), kPlay);
    EXPECT_EQ(e.starts, 1);
    EngineBusy = false;  // so the engine's end does not wait for a solve that never ends
  }
}

TEST_F(NextActions, FailedThreadStartLeavesTheEngineIdle) {
  engine.fail_start = true;
  UseAsScreenBoard(BoardFromText(kAceBoard));
  EXPECT_EQ(engine.NextActions(board_flags), kNothing);
  EXPECT_EQ(engine.starts, 1);
  EXPECT_FALSE(EngineBusy.load());
  EXPECT_TRUE(PointsEqual(MoveFrom.load(), POINT{-1, -1}));

  // The snapshot was already taken as the last start: the same board is no
  // change and is not tried again; a changed one is.
  engine.NextActions(board_flags);
  EXPECT_EQ(engine.starts, 1);
  engine.fail_start = false;
  ScreenBoard.columns[3].clear();
  engine.NextActions(board_flags);
  EXPECT_EQ(engine.starts, 2);
}

TEST_F(NextActions, ShortFlagsShowNothing) {
  AlreadySeen("", "");
  EXPECT_EQ(engine.NextActions(""), kNothing);
  EXPECT_EQ(engine.NextActions("....."), kNothing);
  engine.FinishSolve();
  EXPECT_TRUE(PointsEqual(MoveFrom.load(), POINT{-1, -1}));
}

TEST(History, CopyReplacesTheDestinationAndSizesTellAChange) {
  std::vector<mainType> source(2);
  source[1].waste.resize(1);
  std::vector<mainType> destination(5);
  Engine::CopyHistory(source, destination);
  ASSERT_EQ(destination.size(), 2u);
  EXPECT_EQ(destination[1].waste.size(), 1u);
  EXPECT_FALSE(Engine::HistorySizesDiffer(source, destination));
  destination.pop_back();
  EXPECT_TRUE(Engine::HistorySizesDiffer(source, destination));
}

}  // namespace
