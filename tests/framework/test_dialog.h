// A dialog on the framework tests' template that records what reaches it:
// every message its WindowProc sees, the commands it gets, and its handler
// calls, so that tests can compare whole sequences.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/window_helpers.h"
#include "framework/dialog.h"
#include "tests/base/pump_until.h"
#include "tests/framework/test_dialog_ids.h"

struct Command {
  UINT id;
  UINT code;
  bool operator==(const Command& o) const { return id == o.id && code == o.code; }
};

class TestDialog : public CDialog {
 public:
  explicit TestDialog(UINT id = IDD_FRAMEWORK_TEST, HWND parent = nullptr) : CDialog(id, parent) {}

  std::vector<UINT> messages;
  std::vector<Command> commands;
  std::vector<UINT_PTR> timers;
  // Client size seen by each OnSize, and whether OnInitDialog had run then.
  struct Size {
    int cx, cy;
    bool after_init;
  };
  std::vector<Size> sizes;
  bool initialised = false;
  std::function<void(TestDialog&)> on_init;
  std::function<void(TestDialog&, UINT_PTR)> on_timer;
  std::function<void(DataExchange&)> on_exchange;

  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
    messages.push_back(message);
    return CDialog::WindowProc(message, wp, lp);
  }
  bool OnCommand(UINT id, UINT code, HWND control) override {
    commands.push_back(Command{id, code});
    return CDialog::OnCommand(id, code, control);
  }
  using CDialog::Default;

 protected:
  BOOL OnInitDialog() override {
    BOOL r = CDialog::OnInitDialog();
    initialised = true;
    if (on_init) on_init(*this);
    return r;
  }
  void OnSize(UINT type, int cx, int cy) override {
    sizes.push_back(Size{cx, cy, initialised});
    CDialog::OnSize(type, cx, cy);
  }
  void OnTimer(UINT_PTR id) override {
    timers.push_back(id);
    if (on_timer) on_timer(*this, id);
  }
  void DoDataExchange(DataExchange& dx) override {
    if (on_exchange) on_exchange(dx);
  }
};

// The messages of `recorded` that are in `watched`, in order.
inline std::vector<UINT> Only(const std::vector<UINT>& recorded, const std::vector<UINT>& watched) {
  std::vector<UINT> out;
  for (UINT m : recorded) {
    for (UINT w : watched) {
      if (m == w) out.push_back(m);
    }
  }
  return out;
}

// Compares two message sequences and names the first message that differs.
inline ::testing::AssertionResult SameSequence(const std::vector<UINT>& got,
                                               const std::vector<UINT>& expected) {
  size_t n = got.size() < expected.size() ? got.size() : expected.size();
  for (size_t i = 0; i < n; ++i) {
    if (got[i] != expected[i]) {
      return ::testing::AssertionFailure() << "message " << i << ": got 0x" << std::hex << got[i]
                                           << ", expected 0x" << expected[i];
    }
  }
  if (got.size() != expected.size()) {
    return ::testing::AssertionFailure() << "got " << got.size() << " messages, expected "
                                         << expected.size();
  }
  return ::testing::AssertionSuccess();
}

// Synthesised key press and release.
inline void PressKey(WORD vk) {
  INPUT in[2] = {};
  in[0].type = INPUT_KEYBOARD;
  in[0].ki.wVk = vk;
  in[1] = in[0];
  in[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, in, sizeof(INPUT));
}
