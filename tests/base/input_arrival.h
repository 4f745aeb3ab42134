// Waiting for real input to reach this thread's windows. A test that sends
// a click or a key waits until the message it causes has been taken from
// the queue and handled, not for a time: a hook on the thread's message
// retrieval notes the input messages taken while a watch lives. Windows
// build only; one thread, as the window tests run.
#pragma once

#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "base/window_helpers.h"
#include "tests/base/pump_until.h"

// How long input may take to reach this thread's windows, on a loaded
// machine too.
constexpr DWORD kInputArrivalLimitMs = 5000;

// Notes, from its making on, whether this thread has taken one of the given
// input messages: mouse messages at a screen point, or key messages for a
// virtual key. Made before the input is sent, so that none is missed; the
// message has been handled once the pump that took it has returned.
class InputArrival {
 public:
  InputArrival(std::initializer_list<UINT> messages, POINT screen)
      : messages_(messages), point_(screen), by_point_(true) {
    Watch();
  }
  InputArrival(std::initializer_list<UINT> messages, WORD key) : messages_(messages), key_(key) { Watch(); }
  ~InputArrival() {
    std::vector<InputArrival*>& watches = Watches();
    watches.erase(std::remove(watches.begin(), watches.end(), this), watches.end());
    if (watches.empty() && Hook() != nullptr) {
      UnhookWindowsHookEx(Hook());
      Hook() = nullptr;
    }
  }
  InputArrival(const InputArrival&) = delete;
  InputArrival& operator=(const InputArrival&) = delete;

  bool Arrived() const { return arrived_; }

 private:
  void Watch() {
    if (Watches().empty()) Hook() = SetWindowsHookExA(WH_GETMESSAGE, Look, nullptr, GetCurrentThreadId());
    Watches().push_back(this);
  }
  void Note(const MSG& m) {
    if (std::find(messages_.begin(), messages_.end(), m.message) == messages_.end()) return;
    if (by_point_ ? m.pt.x == point_.x && m.pt.y == point_.y : m.wParam == key_) arrived_ = true;
  }
  static LRESULT CALLBACK Look(int code, WPARAM removed, LPARAM message) {
    if (code == HC_ACTION && removed == PM_REMOVE) {
      for (InputArrival* w : Watches()) w->Note(*reinterpret_cast<const MSG*>(message));
    }
    return CallNextHookEx(nullptr, code, removed, message);
  }
  static std::vector<InputArrival*>& Watches() {
    static std::vector<InputArrival*> watches;
    return watches;
  }
  static HHOOK& Hook() {
    static HHOOK hook = nullptr;
    return hook;
  }

  std::vector<UINT> messages_;
  POINT point_{0, 0};
  WORD key_ = 0;
  bool by_point_ = false;
  bool arrived_ = false;
};

// Sends one mouse record, the point and `buttons` (MOUSEEVENTF_ flags, 0 for
// a plain move), and pumps with `pump` until this thread has taken one of
// the messages at the point; false when none came in time. A click is a
// press sent and taken before its release is sent, as a hand's click comes:
// under Wine a release queued behind a press not yet taken can leave a
// button without the mouse moves that follow a click.
template <typename Pump>
bool SendMouseAndWait(Pump pump, POINT screen, DWORD buttons, std::initializer_list<UINT> messages) {
  InputArrival taken(messages, screen);
  SendMouseAt(screen, buttons);
  return PumpUntilWith(pump, [&] { return taken.Arrived(); }, kInputArrivalLimitMs);
}

// A move of the pointer to the point, waited for the same way. A move to
// where the pointer already is makes no message and is not waited for.
template <typename Pump>
bool MoveMouseAndWait(Pump pump, POINT screen) {
  POINT now{};
  GetCursorPos(&now);
  if (now.x == screen.x && now.y == screen.y) {
    SendMouseAt(screen);
    return true;
  }
  return SendMouseAndWait(pump, screen, 0, {WM_MOUSEMOVE});
}

// The same for a key record: the press (or the release) of a virtual key,
// sent to the window that has the focus.
template <typename Pump>
bool SendKeyAndWait(Pump pump, WORD vk, bool up) {
  InputArrival taken(up ? std::initializer_list<UINT>{WM_KEYUP, WM_SYSKEYUP}
                        : std::initializer_list<UINT>{WM_KEYDOWN, WM_SYSKEYDOWN},
                     vk);
  INPUT in = {};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &in, sizeof(INPUT));
  return PumpUntilWith(pump, [&] { return taken.Arrived(); }, kInputArrivalLimitMs);
}
