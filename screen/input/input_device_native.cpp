// A build without a screen: no window exists, so every input routine that
// takes a window returns false and sends nothing; the rest send nowhere.
#include <cstdlib>

#include "screen/input/input_device.h"

namespace {
class NoScreenDevice : public InputDevice {
 public:
  bool WindowExists(HWND) override { return false; }
  POINT WindowToScreen(HWND, POINT p) override { return p; }
  bool PointInWindow(HWND, int, int) override { return false; }
  HWND ForegroundWindow() override { return nullptr; }
  HWND TopWindowAt(POINT) override { return nullptr; }
  HWND RootWindow(HWND window) override { return window; }
  bool OwnWindow(HWND) override { return false; }
  WindowStack StackAbove(HWND) override { return WindowStack{}; }
  int ScreenWidth() override { return 0; }
  int ScreenHeight() override { return 0; }
  bool SwappedButtons() override { return false; }
  unsigned DoubleClickTime() override { return 500; }
  int DoubleClickWidth() override { return 4; }
  int DoubleClickHeight() override { return 4; }
  bool ButtonDown(int) override { return false; }
  POINT CursorPos() override { return POINT{0, 0}; }
  void SendMouse(const MouseRecord&) override {}
  void SendKeys(const KeyRecord*, int) override {}
  void KeyEvent(BYTE, BYTE, DWORD) override {}
  void Pause(unsigned) override {}
  void PausePumping(unsigned) override {}
  DWORD Ticks() override { return 0; }
  int Rand() override { return std::rand(); }
};
}  // namespace

InputDevice& PlatformInputDevice() {
  static NoScreenDevice device;
  return device;
}
