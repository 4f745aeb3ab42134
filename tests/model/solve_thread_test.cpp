// The solve thread for real: the decision hands the board to a worker thread
// and picks the move up once the worker has cleared EngineBusy. Runs under
// ThreadSanitizer too. Waits are bounded by the test's own clock.
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "model/engine.h"
#include "model/shared_values.h"
#include "base/geometry.h"
#include "tests/model/board_text.h"
#include "tests/model/model_values.h"

namespace {

constexpr std::chrono::seconds kPatience{10};

bool WaitUntilIdle() {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (EngineBusy.load(std::memory_order_acquire)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

// A real solve thread that waits at a gate before it chooses, so the test can
// look at the engine while a solve runs. The gate gives way by itself after
// kPatience, so a decision that wrongly waited for the worker ends the test
// with a failure rather than a hang.
class GatedEngine : public Engine {
 public:
  GatedEngine() : gate_(opener_.get_future().share()) {}
  ~GatedEngine() override { Open(); }

  void Open() {
    if (!opened_) opener_.set_value();
    opened_ = true;
  }

  int starts = 0;

 protected:
  bool StartSolveThread() override {
    ++starts;
    std::shared_future<void> gate = gate_;
    std::thread([this, gate] {
      gate.wait_for(kPatience);
      SolveThreadProc(this);
    }).detach();
    return true;
  }

 private:
  std::promise<void> opener_;
  std::shared_future<void> gate_;
  bool opened_ = false;
};

class FailingStartEngine : public Engine {
 protected:
  bool StartSolveThread() override { return false; }
};

class SolveThread : public ModelTest {
 protected:
  const std::string flags = FlagsWith({});
};

TEST_F(SolveThread, MoveIsAnsweredOnceTheWorkerFinished) {
  UseAsScreenBoard(BoardFromText("waste: 8D\n0: # 9S"));
  Engine engine;
  engine.NextActions(flags);
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(engine.NextActions(flags), ActionList{kActionPlayMove});
  EXPECT_TRUE(PointsEqual(MoveFrom.load(), CardPoint(ScreenBoard, "8D")));
  EXPECT_TRUE(PointsEqual(MoveTo.load(), CardPoint(ScreenBoard, "9S")));
}

// Each solve is counted as it ends, before EngineBusy reads clear: a watcher
// tells by the count one long solve from two that follow each other.
TEST_F(SolveThread, DecisionNeverWaitsAndStartsNoSolveWhileBusy) {
  const unsigned finished = SolvesFinished.load();
  UseAsScreenBoard(BoardFromText("0: ## 9C AS"));
  GatedEngine engine;
  EXPECT_EQ(engine.NextActions(flags), ActionList{});
  EXPECT_TRUE(EngineBusy.load()) << "the decision waited for the worker";

  UseAsScreenBoard(BoardFromText("0: ## 9C\n3: AH"));
  EXPECT_EQ(engine.NextActions(flags), ActionList{});
  EXPECT_EQ(engine.starts, 1);
  EXPECT_EQ(SolvesFinished.load(), finished) << "counted before it ended";

  engine.Open();
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_TRUE(PointsEqual(MoveFrom.load(), CardPoint(SolveBoard, "AS")));
  EXPECT_EQ(SolvesFinished.load(), finished + 1);

  // Idle again: the new board is taken and solved.
  engine.NextActions(flags);
  EXPECT_EQ(engine.starts, 2);
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_TRUE(PointsEqual(MoveFrom.load(), CardPoint(ScreenBoard, "AH")));
  EXPECT_EQ(SolvesFinished.load(), finished + 2);
}

TEST_F(SolveThread, AResetWhileTheSolveRunsNeverTurnsADragIntoAClick) {
  // The user-interface thread resets both move points while solves run, as
  // the game screen does when a read finds no card board. Wherever the reset
  // lands, the solve's drag is either gone whole or stands whole: a card
  // point without its drop point would be played as a click.
  UseAsScreenBoard(BoardFromText("waste: 8D\n0: # 9S"));
  const POINT card = CardPoint(ScreenBoard, "8D");
  const POINT drop = CardPoint(ScreenBoard, "9S");
  Engine engine;
  for (int round = 0; round < 20; ++round) {
    OptionsChanged = true;  // a new solve every round
    engine.NextActions(flags);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (EngineBusy.load(std::memory_order_acquire) &&
           std::chrono::steady_clock::now() < deadline) {
      engine.ResetMovePoints();
      std::this_thread::yield();
    }
    ASSERT_FALSE(EngineBusy.load()) << "round " << round;
    const POINT from = MoveFrom.load();
    const POINT to = MoveTo.load();
    const bool gone = PointsEqual(from, POINT{-1, -1}) && PointsEqual(to, POINT{-1, -1});
    const bool stands = PointsEqual(from, card) && PointsEqual(to, drop);
    ASSERT_TRUE(gone || stands) << "round " << round << ": from (" << from.x << "," << from.y
                                << ") to (" << to.x << "," << to.y << ")";
  }
  // Without a reset the move stands.
  OptionsChanged = true;
  engine.NextActions(flags);
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_TRUE(PointsEqual(MoveFrom.load(), card));
  EXPECT_TRUE(PointsEqual(MoveTo.load(), drop));
}

TEST_F(SolveThread, OneSolveAfterAnotherOnTheSameEngine) {
  Engine engine;
  struct Case {
    const char* board;
    const char* chosen;
  } cases[] = {{"0: ## 9C AS", "AS"}, {"0: ## 9C\n4: # AH", "AH"}, {"waste: AD\n0: ## 9C", "AD"}};
  for (const Case& c : cases) {
    UseAsScreenBoard(BoardFromText(c.board));
    engine.NextActions(flags);
    ASSERT_TRUE(WaitUntilIdle()) << c.board;
    EXPECT_EQ(engine.NextActions(flags), ActionList{kActionPlayMove}) << c.board;
    EXPECT_TRUE(PointsEqual(MoveFrom.load(), CardPoint(ScreenBoard, c.chosen))) << c.board;
  }
}

TEST_F(SolveThread, FailedStartLeavesTheEngineIdle) {
  UseAsScreenBoard(BoardFromText("0: ## 9C AS"));
  FailingStartEngine engine;
  EXPECT_EQ(engine.NextActions(flags), ActionList{});
  EXPECT_FALSE(EngineBusy.load());
  EXPECT_TRUE(PointsEqual(MoveFrom.load(), POINT{-1, -1}));
  EXPECT_EQ(engine.NextActions(flags), ActionList{});
}

TEST_F(SolveThread, EngineDoesNotOutliveItsRunningSolve) {
  UseAsScreenBoard(BoardFromText("0: ## 9C AS"));
  {
    GatedEngine engine;
    engine.NextActions(flags);
    ASSERT_TRUE(EngineBusy.load());
    engine.Open();
  }
  EXPECT_FALSE(EngineBusy.load());
  EXPECT_TRUE(PointsEqual(MoveFrom.load(), CardPoint(ScreenBoard, "AS")));
}

}  // namespace
