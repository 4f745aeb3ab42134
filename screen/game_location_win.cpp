// The window side of the location step: the game window's rectangle and
// capture, the one-time zoom reset and the Chrome resize.
#include <windows.h>

#include <string>

#include "base/window_helpers.h"
#include "screen/game_location.h"
#include "screen/game_screen.h"
#include "screen/game_window.h"
#include "screen/game_window_finder.h"
#include "screen/image/capture.h"
#include "screen/input/mouse_input.h"
#include "screen/input/player_mouse.h"
#include "screen/play_settings.h"

namespace {

DWORD PlatformTickCount() { return GetTickCount(); }
// The player's button, not ours: a read during a drag of the player's
// would change click points under it.
bool PlatformPrimaryButtonDown() { return PlayerButtonDown(0); }

// The class name in a zeroed buffer of 100 characters; longer names are cut.
std::string ClassNameOf(HWND w) {
  char name[100] = {};
  GetClassNameA(w, name, sizeof(name));
  return name;
}

// The browsers whose zoom Ctrl+0 resets.
bool IsBrowserClass(const std::string& name) {
  return name.find("IEFrame") != std::string::npos ||
         name.find("Chrome_WidgetWin_1") != std::string::npos ||
         name.find("MozillaWindowClass") != std::string::npos;
}

// One keyboard record per SendInput call, as a user's keys arrive.
void SendKey(WORD key, DWORD flags) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  input.ki.dwExtraInfo = kOwnInputMark;
  SendInput(1, &input, sizeof(INPUT));
}

// The child in which a Chrome-like browser draws its page; null for none.
HWND RenderChildOf(HWND window) {
  return FindChildWindowByClass(window, "Chrome_RenderWidgetHostHWND", false);
}

void SendZoomReset() {
  SendKey(VK_CONTROL, 0);
  SendKey('0', 0);
  SendKey('0', KEYEVENTF_KEYUP);
  SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
}

}  // namespace

TickCountSource ScreenTickCount = PlatformTickCount;
ButtonSource PrimaryButtonDown = PlatformPrimaryButtonDown;

bool GameWindowExists(HWND window) { return window != nullptr && IsWindow(window); }

RECT GameWindowRectOf(HWND window) {
  RECT r = {0, 0, 0, 0};
  if (!GetWindowRect(window, &r)) r = RECT{0, 0, 0, 0};
  return r;
}

bool CaptureGameWindow(HWND window) {
  if (!GameWindowExists(window)) {
    WindowCapture = Picture();
    return false;
  }
  return CaptureWindow(window, WindowCapture) && !WindowCapture.empty();
}

bool GameScreen::IsActive() const { return IsValid() && GetForegroundWindow() == GameWindow; }

void GameScreen::BringToFront() { SetForegroundWindow(GameWindow); }

void GameScreen::FixUpBrowser() {
  if (ZoomResetPending && GetForegroundWindow() == GameWindow &&
      static_cast<DWORD>(ScreenTickCount() - ZoomResetTick) >= kZoomResetDelay && !AutoPlayOn) {
    // Once per game window: a window of another class gets nothing, and is
    // not tried again.
    ZoomResetPending = false;
    if (IsBrowserClass(ClassNameOf(GameWindow))) SendZoomReset();
    return;
  }
  if (!HomeMarkerSeen || !IsWindow(GameWindow) || AutoPlayOn) return;
  if (ClassNameOf(GameWindow).find("Chrome_WidgetWin_1") == std::string::npos) return;
  HWND render = RenderChildOf(GameWindow);
  if (render == nullptr) return;
  ChromeWindow = GameWindow;
  RECT window_rect = {0, 0, 0, 0};
  RECT render_rect = {0, 0, 0, 0};
  if (!GetWindowRect(GameWindow, &window_rect) || !GetWindowRect(render, &render_rect)) return;
  WindowSize size{};
  if (ChromeResizeTarget(window_rect, render_rect, &size)) {
    SetWindowPos(GameWindow, nullptr, 0, 0, size.width, size.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER);
  }
}
