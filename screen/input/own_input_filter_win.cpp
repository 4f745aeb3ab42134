#include "screen/input/own_input_filter.h"

#include <atomic>

#include "screen/input/player_mouse.h"

namespace {

std::atomic<unsigned> StrayPresses{0};

bool IsButtonMessage(WPARAM message, bool* press) {
  switch (message) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: case WM_XBUTTONDOWN:
    case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK: case WM_XBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN: case WM_NCXBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: case WM_NCRBUTTONDBLCLK: case WM_NCMBUTTONDBLCLK:
    case WM_NCXBUTTONDBLCLK:
      *press = true;
      return true;
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP: case WM_XBUTTONUP:
    case WM_NCLBUTTONUP: case WM_NCRBUTTONUP: case WM_NCMBUTTONUP: case WM_NCXBUTTONUP:
      *press = false;
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK SeeMessage(int code, WPARAM message, LPARAM lp) {
  bool press = false;
  if (code >= 0 && IsButtonMessage(message, &press)) {
    const auto* info = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lp);
    if (info->dwExtraInfo == kOwnInputMark) {
      // HC_NOREMOVE comes from a look that leaves the message queued; the
      // system removes a message the hook drops either way, so it is
      // counted once.
      if (press) ++StrayPresses;
      return 1;
    }
  }
  return CallNextHookEx(nullptr, code, message, lp);
}

}  // namespace

bool OwnInputFilter::Start() {
  if (Running()) return true;
  hook_ = SetWindowsHookExA(WH_MOUSE, SeeMessage, nullptr, GetCurrentThreadId());
  return hook_ != nullptr;
}

void OwnInputFilter::Stop() {
  if (!Running()) return;
  UnhookWindowsHookEx(hook_);
  hook_ = nullptr;
}

unsigned OwnInputFilter::Stray() {
  // A look that removes nothing: the hook sees each queued button message
  // and drops ours; the player's stay where they are.
  MSG m;
  PeekMessageA(&m, nullptr, WM_LBUTTONDOWN, WM_MBUTTONDBLCLK, PM_NOREMOVE);
  PeekMessageA(&m, nullptr, WM_NCLBUTTONDOWN, WM_NCMBUTTONDBLCLK, PM_NOREMOVE);
  return StrayPresses.load();
}
