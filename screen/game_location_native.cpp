// The native build's stand-ins for the window side of the location step:
// no windows, no browser and no mouse. The game window is the remembered
// one, its picture is the WindowCapture a test set, its rectangle that
// picture's less the extra column and row, and no window is ever in front.
#include "screen/game_location.h"
#include "screen/game_screen.h"
#include "screen/game_window.h"
#include "screen/game_window_finder.h"
#include "screen/image/capture.h"

namespace {
DWORD NoClock() { return 0; }
bool NoButton() { return false; }
}  // namespace

TickCountSource ScreenTickCount = NoClock;
ButtonSource PrimaryButtonDown = NoButton;

bool GameWindowExists(HWND window) { return window != nullptr; }

RECT GameWindowRectOf(HWND window) {
  if (window == nullptr || WindowCapture.empty()) return RECT{0, 0, 0, 0};
  return RECT{0, 0, WindowCapture.width() - 1, WindowCapture.height() - 1};
}

bool CaptureGameWindow(HWND window) { return window != nullptr && !WindowCapture.empty(); }

bool GameScreen::FindGameWindow() {
  GameWindow = RememberedGameWindow;
  return GameWindow != nullptr;
}

bool GameScreen::IsActive() const { return IsValid(); }

void GameScreen::BringToFront() {}

void GameScreen::FixUpBrowser() {}
