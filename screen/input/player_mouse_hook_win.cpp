#include "screen/input/player_mouse_hook.h"

#include <process.h>

#include "base/window_helpers.h"
#include "screen/input/input_records.h"
#include "screen/input/mouse_input.h"
#include "screen/input/player_mouse.h"

namespace {

// Where the hook posts the player's presses. Set before the hook's thread
// starts and cleared after it ended, so the thread only reads them.
HWND NotifyWindow = nullptr;
UINT NotifyMessage = 0;

// The physical button a low-level mouse message names, and whether it is
// a press; false for moves, wheels and the extra buttons.
bool ButtonOf(WPARAM message, int* button, bool* down) {
  switch (message) {
    case WM_LBUTTONDOWN: *button = 0; *down = true; return true;
    case WM_LBUTTONUP: *button = 0; *down = false; return true;
    case WM_RBUTTONDOWN: *button = 1; *down = true; return true;
    case WM_RBUTTONUP: *button = 1; *down = false; return true;
    case WM_MBUTTONDOWN: *button = 2; *down = true; return true;
    case WM_MBUTTONUP: *button = 2; *down = false; return true;
    default: return false;
  }
}

LRESULT CALLBACK SeeRecord(int code, WPARAM message, LPARAM lp) {
  int button = 0;
  bool down = false;
  if (code == HC_ACTION && message == WM_MOUSEMOVE) {
    const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(lp);
    ThePlayerMouse().SawMove(info->pt, info->dwExtraInfo == kOwnInputMark);
  } else if (code == HC_ACTION && ButtonOf(message, &button, &down)) {
    const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(lp);
    // The record's own time is the one its window message will carry.
    const DWORD ticks = info->time != 0 ? info->time : GetTickCount();
    const PlayerPress press = ThePlayerMouse().Saw(button, down, info->pt, ticks,
                                                   info->dwExtraInfo == kOwnInputMark);
    if (press.serial != 0 && NotifyWindow != nullptr) {
      PostMessageA(NotifyWindow, NotifyMessage, static_cast<WPARAM>(button),
                   static_cast<LPARAM>(press.serial));
    }
  }
  return CallNextHookEx(nullptr, code, message, lp);
}

struct StartUp {
  HANDLE ready;
  bool hooked;
};

// Posted to the hook's thread when the watch finds its hook lost.
constexpr UINT kHookAgain = WM_APP + 1;
// Posted by DropHook, with the event to set once the hook is gone.
constexpr UINT kDropHook = WM_APP + 2;

HHOOK Install() { return SetWindowsHookExA(WH_MOUSE_LL, SeeRecord, GetModuleHandleA(nullptr), 0); }

// The hook installed again after the system dropped it: the watch starts
// over from the buttons the system shows held.
void InstallAgain(HHOOK* hook) {
  if (*hook != nullptr) UnhookWindowsHookEx(*hook);
  *hook = Install();
  if (*hook == nullptr) return;
  POINT cursor{0, 0};
  GetCursorPos(&cursor);
  ThePlayerMouse().Rejoin(IsMouseButtonDown(0), IsMouseButtonDown(1), GetTickCount(), cursor);
}

unsigned __stdcall RunHook(void* arg) {
  StartUp* start = static_cast<StartUp*>(arg);
  MSG m;
  // The thread's queue, so that the quit message can be posted to it.
  PeekMessageA(&m, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  HHOOK hook = Install();
  start->hooked = hook != nullptr;
  SetEvent(start->ready);
  if (hook == nullptr) return 1;
  // The hook is called from within GetMessage; nothing else comes here but
  // the request to install it again and the quit message.
  while (GetMessageA(&m, nullptr, 0, 0) > 0) {
    if (m.message == kHookAgain) InstallAgain(&hook);
    if (m.message == kDropHook) {
      if (hook != nullptr) UnhookWindowsHookEx(hook);
      hook = nullptr;
      SetEvent(reinterpret_cast<HANDLE>(m.lParam));
    }
  }
  if (hook != nullptr) UnhookWindowsHookEx(hook);
  return 0;
}

}  // namespace

bool PlayerMouseHook::Start(HWND notify, UINT message) {
  if (Running()) return true;
  // Read before the watch starts: the system's state, settled.
  const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
  bool held[kPhysicalButtons] = {};
  held[MapButton(0, swapped)] = PlayerButtonDown(0);
  held[MapButton(1, swapped)] = PlayerButtonDown(1);
  POINT cursor{0, 0};
  GetCursorPos(&cursor);

  StartUp start{CreateEventA(nullptr, TRUE, FALSE, nullptr), false};
  if (start.ready == nullptr) return false;
  NotifyWindow = notify;
  NotifyMessage = message;
  // The watch starts before the hook, so that no record the hook sees is
  // overwritten by the state read above.
  ThePlayerMouse().Begin(held, GetTickCount(), cursor, MapButton(0, swapped));
  unsigned id = 0;
  const uintptr_t thread = _beginthreadex(nullptr, 0, RunHook, &start, 0, &id);
  if (thread == 0) {
    CloseHandle(start.ready);
    ThePlayerMouse().End();
    NotifyWindow = nullptr;
    return false;
  }
  WaitForSingleObject(start.ready, INFINITE);
  CloseHandle(start.ready);
  thread_ = reinterpret_cast<HANDLE>(thread);
  thread_id_ = id;
  ThePlayerMouse().OnLost([id] { PostThreadMessageA(id, kHookAgain, 0, 0); });
  if (!start.hooked) {
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    thread_ = nullptr;
    ThePlayerMouse().End();
    NotifyWindow = nullptr;
    return false;
  }
  return true;
}

void PlayerMouseHook::Stop() {
  if (!Running()) return;
  ThePlayerMouse().End();
  ThePlayerMouse().OnLost(nullptr);
  PostThreadMessageA(thread_id_, WM_QUIT, 0, 0);
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
  thread_ = nullptr;
  thread_id_ = 0;
  NotifyWindow = nullptr;
}

void PlayerMouseHook::DropHook() {
  if (!Running()) return;
  HANDLE gone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (gone == nullptr) return;
  if (PostThreadMessageA(thread_id_, kDropHook, 0, reinterpret_cast<LPARAM>(gone))) {
    WaitForSingleObject(gone, INFINITE);
  }
  CloseHandle(gone);
}
