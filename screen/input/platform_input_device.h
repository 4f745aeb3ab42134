// The Windows device: the real calls behind each seam of InputDevice. Tests
// derive from it to script only the random draws or the pumping pauses and
// keep everything else real.
//
// Every record carries kOwnInputMark, so the player's mouse watch knows it
// for ours.
//
// A press or release that carries its point goes there by itself. A bare
// one finds the cursor where the last move put it: when a late pointer
// event took it back to an earlier target (MoveTrail; seen under Wine on
// X11), the last move is sent again first.
#pragma once

#include "screen/input/input_device.h"

class Win32InputDevice : public InputDevice {
 public:
  bool WindowExists(HWND window) override;
  POINT WindowToScreen(HWND window, POINT p) override;
  bool PointInWindow(HWND window, int x, int y) override;
  HWND ForegroundWindow() override;
  HWND TopWindowAt(POINT screen) override;
  HWND RootWindow(HWND window) override;
  bool OwnWindow(HWND window) override;
  WindowStack StackAbove(HWND window) override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  bool SwappedButtons() override;
  unsigned DoubleClickTime() override;
  int DoubleClickWidth() override;
  int DoubleClickHeight() override;
  bool ButtonDown(int button) override;
  // The program's watch (ThePlayerMouse) while the hook runs.
  PlayerMouse* PlayerWatch() override;
  // The own-input filter's count (own_input_filter.h), once it has looked
  // at what the queue holds.
  unsigned StrayOwnPresses() override;
  POINT CursorPos() override;
  void SendMouse(const MouseRecord& record) override;
  void SendKeys(const KeyRecord* records, int count) override;
  void KeyEvent(BYTE vk, BYTE scan, DWORD flags) override;
  void Pause(unsigned ms) override;
  void PausePumping(unsigned ms) override;
  DWORD Ticks() override;
  int Rand() override;

 private:
  MoveTrail trail_;
};
