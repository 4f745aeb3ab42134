#include <dwmapi.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/window_helpers.h"
#include "screen/input/own_input_filter.h"
#include "screen/input/platform_input_device.h"

bool Win32InputDevice::WindowExists(HWND window) { return IsWindow(window) != FALSE; }

POINT Win32InputDevice::WindowToScreen(HWND window, POINT p) {
  return WindowPointToScreen(window, p.x, p.y);
}

bool Win32InputDevice::PointInWindow(HWND window, int x, int y) {
  return IsPointInWindow(window, x, y);
}

HWND Win32InputDevice::ForegroundWindow() { return GetForegroundWindow(); }

HWND Win32InputDevice::TopWindowAt(POINT screen) {
  HWND under = WindowFromPoint(screen);
  return under == nullptr ? nullptr : GetAncestor(under, GA_ROOT);
}

HWND Win32InputDevice::RootWindow(HWND window) { return GetAncestor(window, GA_ROOT); }

bool Win32InputDevice::OwnWindow(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId();
}

namespace {
// The z-order may change while it is walked; a walk never takes longer than
// this many windows.
constexpr int kMostWindowsWalked = 4096;

// A window that the desktop composer keeps off the screen (another virtual
// desktop's, a suspended app's) though it counts as visible. A failing call
// (no composer, as under Wine) says nothing is cloaked.
bool Cloaked(HWND window) {
  DWORD cloaked = 0;
  return SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_CLOAKED, &cloaked, sizeof(cloaked))) &&
         cloaked != 0;
}

// Input goes through a layered window that is transparent to the mouse (an
// overlay, a shadow) to whatever lies below it, as WindowFromPoint sees it.
bool ClickThrough(HWND window) {
  const LONG_PTR through = WS_EX_LAYERED | WS_EX_TRANSPARENT;
  return (GetWindowLongPtrA(window, GWL_EXSTYLE) & through) == through;
}
}  // namespace

WindowStack Win32InputDevice::StackAbove(HWND window) {
  WindowStack stack;
  HWND root = GetAncestor(window, GA_ROOT);
  if (root == nullptr || !GetWindowRect(window, &stack.rect)) return WindowStack{};
  const DWORD self = GetCurrentProcessId();
  HWND w = root;
  for (int i = 0; i < kMostWindowsWalked; ++i) {
    w = GetWindow(w, GW_HWNDPREV);
    if (w == nullptr) break;
    if (!IsWindowVisible(w) || IsIconic(w) || Cloaked(w) || ClickThrough(w)) continue;
    WindowAbove above;
    if (!GetWindowRect(w, &above.rect)) continue;
    DWORD process = 0;
    GetWindowThreadProcessId(w, &process);
    above.window = w;
    above.own = process == self;
    stack.above.push_back(above);
  }
  // Walked upwards from the root; the one on top comes first.
  std::reverse(stack.above.begin(), stack.above.end());
  return stack;
}

int Win32InputDevice::ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int Win32InputDevice::ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }
bool Win32InputDevice::SwappedButtons() { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }
unsigned Win32InputDevice::DoubleClickTime() { return GetDoubleClickTime(); }
int Win32InputDevice::DoubleClickWidth() { return GetSystemMetrics(SM_CXDOUBLECLK); }
int Win32InputDevice::DoubleClickHeight() { return GetSystemMetrics(SM_CYDOUBLECLK); }
bool Win32InputDevice::ButtonDown(int button) { return IsMouseButtonDown(button); }

PlayerMouse* Win32InputDevice::PlayerWatch() {
  PlayerMouse& watch = ThePlayerMouse();
  return watch.Running() ? &watch : nullptr;
}

unsigned Win32InputDevice::StrayOwnPresses() { return OwnInputFilter::Stray(); }

POINT Win32InputDevice::CursorPos() {
  POINT p{0, 0};
  GetCursorPos(&p);
  return p;
}

namespace {
void SendOneRecord(const MouseRecord& record) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = record.dx;
  in.mi.dy = record.dy;
  in.mi.mouseData = 0;
  in.mi.dwFlags = record.flags;
  in.mi.time = 0;
  in.mi.dwExtraInfo = kOwnInputMark;
  SendInput(1, &in, sizeof(INPUT));
}
}  // namespace

void Win32InputDevice::SendMouse(const MouseRecord& record) {
  if ((record.flags & kMouseMoveAbsolute) == kMouseMoveAbsolute) {
    trail_.Moved(POINT{PixelOfCoordinate(record.dx, ScreenWidth()),
                       PixelOfCoordinate(record.dy, ScreenHeight())});
  } else if (trail_.WentBack(CursorPos())) {
    POINT target = trail_.last();
    SendOneRecord(MoveRecordTo(target.x, target.y, ScreenWidth(), ScreenHeight()));
  }
  SendOneRecord(record);
}

void Win32InputDevice::SendKeys(const KeyRecord* records, int count) {
  if (count <= 0) return;
  std::vector<INPUT> in(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    in[i].type = INPUT_KEYBOARD;
    in[i].ki.wVk = records[i].vk;
    in[i].ki.wScan = records[i].scan;
    in[i].ki.dwFlags = records[i].flags;
    in[i].ki.time = 0;
    in[i].ki.dwExtraInfo = kOwnInputMark;
  }
  SendInput(static_cast<UINT>(count), in.data(), sizeof(INPUT));
}

void Win32InputDevice::KeyEvent(BYTE vk, BYTE scan, DWORD flags) { keybd_event(vk, scan, flags, kOwnInputMark); }
void Win32InputDevice::Pause(unsigned ms) { Sleep(ms); }
void Win32InputDevice::PausePumping(unsigned ms) { WaitPumping(ms); }
DWORD Win32InputDevice::Ticks() { return GetTickCount(); }
int Win32InputDevice::Rand() { return std::rand(); }

InputDevice& PlatformInputDevice() {
  static Win32InputDevice device;
  return device;
}
