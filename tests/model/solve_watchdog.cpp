// A bound on every wait for the solve in a test program. An engine's end,
// and the program's, wait for EngineBusy to clear, as a running solve
// always clears it. A fault that leaves a solve running, or the flag set,
// would hang the program until ctest kills it, telling nothing. This
// watchdog, compiled into each program that links the model's test helpers,
// fails the running test once EngineBusy has stayed set for kSolveLimit with
// no solve finished meanwhile: solves that follow each other are timed each
// on its own.
//
// It never clears the flag, which would let the engine start a second solve
// beside one that still runs and write the board that one reads. The test's
// own waits end by their bounds, and its engine's end waits for the solve.
// When the flag is still set kGraceLimit later, the solve is not going to
// end, and no later test can run beside it: the watchdog says so and ends
// the program with a failure.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "model/shared_values.h"

namespace {

// Far longer than any solve of a test board, and longer than the tests
// that hold a solve on purpose wait before they let it go.
constexpr std::chrono::seconds kSolveLimit{20};
// Time for the failed test to end once its own waits have given up.
constexpr std::chrono::seconds kGraceLimit{15};
constexpr std::chrono::milliseconds kLookEvery{100};

std::string RunningTest() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "no test";
}

class SolveWatchdog : public ::testing::Environment {
 public:
  void SetUp() override { thread_ = std::thread([this] { Watch(); }); }
  void TearDown() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

 private:
  void Watch() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point since = Clock::now();
    unsigned finished = SolvesFinished.load();
    bool failed = false;
    std::unique_lock<std::mutex> lock(mutex_);
    while (!wake_.wait_for(lock, kLookEvery, [this] { return stop_; })) {
      const bool busy = EngineBusy.load(std::memory_order_acquire);
      const unsigned now_finished = SolvesFinished.load();
      if (!busy || now_finished != finished) {
        // Idle, or a solve ended since the last look: the clock starts again.
        since = Clock::now();
        finished = now_finished;
        failed = false;
        continue;
      }
      const Clock::duration busy_for = Clock::now() - since;
      if (!failed && busy_for >= kSolveLimit) {
        failed = true;
        const std::string text = "one solve has kept EngineBusy set for " +
                                 std::to_string(kSolveLimit.count()) + " s in " + RunningTest();
        std::fprintf(stderr, "Solve watchdog: %s\n", text.c_str());
        ADD_FAILURE() << text;
      } else if (failed && busy_for >= kSolveLimit + kGraceLimit) {
        std::fprintf(stderr,
                     "Solve watchdog: the solve still runs %d s later in %s; no later test can run beside it, "
                     "so the program ends here\n",
                     static_cast<int>(kGraceLimit.count()), RunningTest().c_str());
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
      }
    }
  }

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
};

[[maybe_unused]] ::testing::Environment* const kWatchdog =
    ::testing::AddGlobalTestEnvironment(new SolveWatchdog);

}  // namespace
