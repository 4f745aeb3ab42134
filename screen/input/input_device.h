// The one seam between the input routines and the platform: windows and the
// screen, the cursor and the buttons, the records sent, the pauses and the
// random draws. The routines of mouse_input.h, text_typing.h and the action
// player reach the platform only through the device in use, so tests can
// record what would be sent, script the draws and skip the waiting.
#pragma once

#include "base/wintypes.h"
#include "screen/input/input_records.h"
#include "screen/input/player_mouse.h"
#include "screen/input/windows_above.h"

class InputDevice {
 public:
  virtual ~InputDevice() = default;

  // The last press sent through this device, as the system's double-click
  // rule sees it: a single press can begin a double click, the press that
  // completes one cannot.
  struct Press {
    bool single = false;
    DWORD flag = 0;
    POINT screen{0, 0};
    DWORD ticks = 0;
  };
  Press last_press;
  // When the last release of ours was sent (ticks), if one was.
  struct Release {
    bool sent = false;
    DWORD ticks = 0;
  };
  Release last_release;

  // IsWindow.
  virtual bool WindowExists(HWND window) = 0;
  // A game-window point (from the window's outer top-left corner) on the
  // screen.
  virtual POINT WindowToScreen(HWND window, POINT p) = 0;
  // The game-window point lies within the window's rectangle, right and
  // bottom edges included.
  virtual bool PointInWindow(HWND window, int x, int y) = 0;
  virtual HWND ForegroundWindow() = 0;
  // The root window seen at a screen point: the one on top there, of
  // whichever window of it holds the point (GA_ROOT, so a popup counts as
  // itself, not as its owner); none where no window is.
  virtual HWND TopWindowAt(POINT screen) = 0;
  // The window's root window (GA_ROOT).
  virtual HWND RootWindow(HWND window) = 0;
  // The window belongs to this process.
  virtual bool OwnWindow(HWND window) = 0;
  // The window's screen rectangle and the visible windows above its root
  // in the z-order (minimised and cloaked ones do not show, and input goes
  // through a click-through overlay), the one on top first, each with its
  // screen rectangle and whether it is this program's. An empty stack for a
  // window that is gone.
  virtual WindowStack StackAbove(HWND window) = 0;
  // The primary screen's size in pixels.
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;

  // SM_SWAPBUTTON.
  virtual bool SwappedButtons() = 0;
  // The system's double-click rule: a press within this time (ms) of the
  // last single press, and within half the rectangle's width and height of
  // its point, is taken as a double click (GetDoubleClickTime,
  // SM_CXDOUBLECLK, SM_CYDOUBLECLK).
  virtual unsigned DoubleClickTime() = 0;
  virtual int DoubleClickWidth() = 0;
  virtual int DoubleClickHeight() = 0;
  // The system's button state (GetAsyncKeyState): button 0 the primary,
  // any other value the secondary one. It shows ours and the player's
  // alike, and a release of ours only once every low-level hook has seen it.
  virtual bool ButtonDown(int button) = 0;
  // The watch of the player's buttons that the low-level hook feeds, while
  // one runs (lost or not: PlayerMouse::Trusted tells); null while none
  // does. The input routines tell it of each button record of ours.
  virtual PlayerMouse* PlayerWatch() { return nullptr; }
  // Presses of ours that reached a window of this program, which drops
  // them: their count so far. A press sent before the call is counted once
  // the window's queue holds it.
  virtual unsigned StrayOwnPresses() { return 0; }
  virtual POINT CursorPos() = 0;

  // One SendInput call with this one mouse record.
  virtual void SendMouse(const MouseRecord& record) = 0;
  // One SendInput call with these key records.
  virtual void SendKeys(const KeyRecord* records, int count) = 0;
  // One keybd_event call.
  virtual void KeyEvent(BYTE vk, BYTE scan, DWORD flags) = 0;

  // A blocking pause (Sleep).
  virtual void Pause(unsigned ms) = 0;
  // A pause that keeps dispatching the thread's messages (WaitPumping).
  virtual void PausePumping(unsigned ms) = 0;
  virtual DWORD Ticks() = 0;
  // One draw of the runtime's rand: 0 to RAND_MAX.
  virtual int Rand() = 0;
};

// The device the input routines use: the one installed last, else the
// platform's (on a build without a screen, one on which no window exists).
InputDevice& InputDeviceInUse();

// Installs a device for as long as the holder lives; the previous one
// comes back at its end.
class ScopedInputDevice {
 public:
  explicit ScopedInputDevice(InputDevice& device);
  ~ScopedInputDevice();
  ScopedInputDevice(const ScopedInputDevice&) = delete;
  ScopedInputDevice& operator=(const ScopedInputDevice&) = delete;

 private:
  InputDevice* previous_;
};

// The platform's device; defined by the build's platform file.
InputDevice& PlatformInputDevice();
