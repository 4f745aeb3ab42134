// A bound on every wait for the solve in a test program. An engine's end,
// and the program's, wait for EngineBusy to clear, as a running solve
// always clears it. A fault that leaves it set would hang the program
// until ctest kills it, telling nothing. This watchdog, compiled into each
// program that links the model's test helpers, fails the running test once
// EngineBusy has stayed set for kSolveLimit, and clears it so the wait
// ends and the program goes on to report.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "model/shared_values.h"

namespace {

// Far longer than any solve of a test board, and longer than the tests
// that hold a solve on purpose wait before they let it go.
constexpr std::chrono::seconds kSolveLimit{30};
constexpr std::chrono::milliseconds kLookEvery{100};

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
    Clock::time_point busy_since{};
    bool was_busy = false;
    std::unique_lock<std::mutex> lock(mutex_);
    while (!wake_.wait_for(lock, kLookEvery, [this] { return stop_; })) {
      const bool busy = EngineBusy.load(std::memory_order_acquire);
      if (busy && !was_busy) busy_since = Clock::now();
      was_busy = busy;
      if (busy && Clock::now() - busy_since >= kSolveLimit) {
        ADD_FAILURE() << "EngineBusy stayed set for " << kSolveLimit.count()
                      << " s: a solve never ended; it is cleared so that the waits for it end";
        EngineBusy.store(false, std::memory_order_release);
        was_busy = false;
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
