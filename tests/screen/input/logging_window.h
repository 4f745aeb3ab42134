// A window of our own on a thread of its own that logs the mouse and key
// messages it receives, one line each, in window coordinates: "move x,y"
// (only when the point changes), "ldown x,y", "lup", "ldbl", "rdown",
// "rup", "rdbl", "mdown", "mup", "mdbl" with their points, "key A down",
// "key A up". Its thread dispatches at once, so no move is merged away
// while the sender pauses. Windows build only.
#pragma once

#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoggingWindow {
 public:
  // A top-most popup without a frame: window and client coordinates agree.
  LoggingWindow(int left, int top, int width, int height);
  ~LoggingWindow();
  LoggingWindow(const LoggingWindow&) = delete;
  LoggingWindow& operator=(const LoggingWindow&) = delete;

  HWND handle() const { return handle_; }
  // Waits until at least `count` lines arrived, or `limit_ms` passed, then
  // a little longer for stragglers; returns the lines and starts afresh.
  std::vector<std::string> Take(size_t count, DWORD limit_ms = 3000);
  // Brings the window to the front from its own thread.
  void ToFront();

  void Append(const std::string& line);
  // A move is logged only when its point differs from the last move's.
  void AppendMove(const std::string& line);

 private:
  void Run(int left, int top, int width, int height);

  std::thread thread_;
  HWND handle_ = nullptr;
  DWORD thread_id_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
  std::string last_move_;
};
