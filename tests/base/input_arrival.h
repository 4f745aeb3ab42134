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
