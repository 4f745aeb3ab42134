#include "practice/hand/own_input_witness.h"

#include <process.h>

#include <mutex>

#include "screen/input/player_mouse.h"

namespace {

// One witness at a time: the hook's callback has no object to go to.
std::mutex Lock;
OwnRecords Records;

bool IsButtonMessage(WPARAM message, bool* down) {
  switch (message) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: *down = true; return true;
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP: *down = false; return true;
    default: return false;
  }
}

LRESULT CALLBACK SeeRecord(int code, WPARAM message, LPARAM lp) {
  bool down = false;
  if (code == HC_ACTION && IsButtonMessage(message, &down) &&
      reinterpret_cast<const MSLLHOOKSTRUCT*>(lp)->dwExtraInfo == kOwnInputMark) {
    const DWORD now = GetTickCount();
    std::lock_guard<std::mutex> lock(Lock);
    OwnRecords& r = Records;
    if (down) {
      r.down = true;
      r.released = r.ended_click = false;
      r.pressed_at = now;
      ++r.presses;
    } else {
      ++r.releases;
      // A release whose press came before the hook tells nothing of its
      // hold; it is left out of the rest.
      if (r.down) {
        r.down = false;
        r.released = true;
        r.released_at = now;
        r.held = now - r.pressed_at;
        r.ended_click = r.held < kClickHold;
      }
    }
  }
  return CallNextHookEx(nullptr, code, message, lp);
}

struct StartUp {
  HANDLE ready;
  bool hooked;
};

unsigned __stdcall RunHook(void* arg) {
  StartUp* start = static_cast<StartUp*>(arg);
  MSG m;
  // The thread's queue, so that the quit message can be posted to it.
  PeekMessageA(&m, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  HHOOK hook = SetWindowsHookExA(WH_MOUSE_LL, SeeRecord, GetModuleHandleA(nullptr), 0);
  start->hooked = hook != nullptr;
  SetEvent(start->ready);
  if (hook == nullptr) return 1;
  // The hook is called from within GetMessage.
  while (GetMessageA(&m, nullptr, 0, 0) > 0) {
  }
  UnhookWindowsHookEx(hook);
  return 0;
}

}  // namespace

bool OwnInputWitness::Start() {
  if (thread_ != nullptr) return true;
  {
    std::lock_guard<std::mutex> lock(Lock);
    Records = OwnRecords();
  }
  StartUp start{CreateEventA(nullptr, TRUE, FALSE, nullptr), false};
  if (start.ready == nullptr) return false;
  const uintptr_t thread = _beginthreadex(nullptr, 0, RunHook, &start, 0, &thread_id_);
  if (thread != 0) WaitForSingleObject(start.ready, INFINITE);
  CloseHandle(start.ready);
  if (thread == 0) return false;
  thread_ = reinterpret_cast<HANDLE>(thread);
  if (!start.hooked) {
    Stop();
    return false;
  }
  return true;
}

void OwnInputWitness::Stop() {
  if (thread_ == nullptr) return;
  PostThreadMessageA(thread_id_, WM_QUIT, 0, 0);
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
  thread_ = nullptr;
}

OwnRecords OwnInputWitness::Seen() const {
  std::lock_guard<std::mutex> lock(Lock);
  return Records;
}
