#include "practice/hand/stop_moment.h"

#include "base/window_helpers.h"
#include "screen/input/player_mouse.h"

namespace {

// Tarrowin holds a click's button some 8 to 16 ms and a drag's some
// hundreds: a press held longer than this is a drag.
constexpr DWORD kClickHold = 60;
// Between moves: this long after our last release, with no press since.
constexpr DWORD kBetweenQuiet = 300;

// What the hook saw of our button records. The hook runs on this thread,
// inside its message calls, so the wait reads it between them unlocked.
struct OwnRecords {
  bool down = false;       // a press of ours not released yet
  bool released = false;   // a release of ours came, and no press since
  bool ended_click = false;  // that release ended a press held < kClickHold
  DWORD pressed_at = 0;
  DWORD released_at = 0;
  DWORD held = 0;  // how long the last released press was held
  unsigned presses = 0;
};
OwnRecords Seen;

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
    if (down) {
      Seen.down = true;
      Seen.released = Seen.ended_click = false;
      Seen.pressed_at = now;
      ++Seen.presses;
    } else if (Seen.down) {
      // A release whose press came before the hook tells nothing of its
      // hold; it is left out.
      Seen.down = false;
      Seen.released = true;
      Seen.released_at = now;
      Seen.held = now - Seen.pressed_at;
      Seen.ended_click = Seen.held < kClickHold;
    }
  }
  return CallNextHookEx(nullptr, code, message, lp);
}

bool Came(StopMoment moment, DWORD now) {
  switch (moment) {
    case StopMoment::kAfterClick: return Seen.released && Seen.ended_click;
    case StopMoment::kBetween: return Seen.released && now - Seen.released_at >= kBetweenQuiet;
    case StopMoment::kDuringDrag: return Seen.down && now - Seen.pressed_at > kClickHold;
  }
  return false;
}

}  // namespace

bool ParseStopMoment(const std::string& text, StopMoment* moment) {
  if (text == "after-click") {
    *moment = StopMoment::kAfterClick;
  } else if (text == "between") {
    *moment = StopMoment::kBetween;
  } else if (text == "during-drag") {
    *moment = StopMoment::kDuringDrag;
  } else {
    return false;
  }
  return true;
}

bool WaitForStopMoment(StopMoment moment, DWORD limit_ms, MomentSeen* seen) {
  Seen = OwnRecords();
  HHOOK hook = SetWindowsHookExA(WH_MOUSE_LL, SeeRecord, GetModuleHandleA(nullptr), 0);
  if (hook == nullptr) return false;
  const DWORD start = GetTickCount();
  bool came = false;
  while (!(came = Came(moment, GetTickCount())) && GetTickCount() - start < limit_ms) {
    // The hook's calls come in as this thread takes its messages.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    PumpMessages();
  }
  UnhookWindowsHookEx(hook);
  const bool still_down = Seen.down;
  seen->last_record = still_down ? Seen.pressed_at : Seen.released_at;
  seen->held = still_down ? GetTickCount() - Seen.pressed_at : Seen.held;
  seen->presses = Seen.presses;
  return came;
}
