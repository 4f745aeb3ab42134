// An input device that hands Tarrowin's synthesised mouse input to a
// practice board, as the practice browser's page gets it, so that the
// program's own input routines and action player play the board without a
// window. The game window lies at the screen's origin, alone on the
// screen and in front; the page lies at an offset in it (the browser's
// frame and toolbar). A press the system would take as the second of a
// double click reaches the board as one, by the system's rule. Its clock
// runs with the pauses and with the time the caller lets pass; its random
// draws come from a fixed seed, so that a run can be played again.
#pragma once

#include <random>

#include "screen/input/input_device.h"

namespace practice {

class PracticeBoard;

class BoardInput : public InputDevice {
 public:
  BoardInput(PracticeBoard& board, POINT page_offset);

  // The game window's handle and size (the capture's).
  HWND window() const;
  void SetWindowSize(int width, int height);
  // Time that passes between two plays (the AutoPlay period, the reads).
  void Wait(unsigned ms) { ticks_ += ms; }
  // Presses handed to the board so far.
  int presses() const { return presses_; }

  bool WindowExists(HWND window) override;
  POINT WindowToScreen(HWND window, POINT p) override;
  bool PointInWindow(HWND window, int x, int y) override;
  HWND ForegroundWindow() override;
  HWND TopWindowAt(POINT screen) override;
  HWND RootWindow(HWND window) override { return window; }
  bool OwnWindow(HWND) override { return false; }
  // Nothing lies over the game window.
  WindowStack StackAbove(HWND window) override;
  int ScreenWidth() override { return kScreenWidth; }
  int ScreenHeight() override { return kScreenHeight; }
  bool SwappedButtons() override { return false; }
  unsigned DoubleClickTime() override { return kDoubleClickTime; }
  int DoubleClickWidth() override { return kDoubleClickSize; }
  int DoubleClickHeight() override { return kDoubleClickSize; }
  bool ButtonDown(int) override { return false; }
  POINT CursorPos() override { return cursor_; }
  void SendMouse(const MouseRecord& record) override;
  void SendKeys(const KeyRecord*, int) override {}
  void KeyEvent(BYTE vk, BYTE scan, DWORD flags) override;
  void Pause(unsigned ms) override { ticks_ += ms; }
  void PausePumping(unsigned ms) override { ticks_ += ms; }
  DWORD Ticks() override { return ticks_; }
  int Rand() override;

 private:
  // The system's defaults.
  static constexpr int kScreenWidth = 1920;
  static constexpr int kScreenHeight = 1080;
  static constexpr unsigned kDoubleClickTime = 500;
  static constexpr int kDoubleClickSize = 4;

  POINT ToPage(POINT screen) const;
  bool Inside(POINT screen) const;

  PracticeBoard& board_;
  POINT offset_;
  int width_ = 0;
  int height_ = 0;
  POINT cursor_{0, 0};
  DWORD ticks_ = 0;
  int presses_ = 0;
  // The system's double-click watch: the last single press.
  bool click_pending_ = false;
  POINT click_point_{0, 0};
  DWORD click_ticks_ = 0;
  std::minstd_rand random_{1};
};

}  // namespace practice
