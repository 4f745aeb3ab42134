// An input device that sends nowhere: it keeps a log of what the input
// routines would have sent and waited, in order, one line per event, with
// moves given as the screen pixel the system would put the cursor on. Its
// random draws are scripted, its clock runs only with the pauses, and
// windows are rectangles placed on its screen.
//
// Its button state is the system's: one state per button that every press
// and release sets, the player's and ours alike, where a release of ours
// shows only release_lag ms after it was sent, as Windows shows it once
// every low-level hook has seen the record. A watch of the player's mouse,
// as the program's hook keeps, can be started: it sees the player's
// presses and releases (PlayerButton) and ours.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen/input/input_device.h"

class RecordingDevice : public InputDevice {
 public:
  RecordingDevice();

  // A window whose outer top-left corner lies at (left, top) on the screen
  // and which is width x height pixels; the first one is in front, and on
  // top of those added after it.
  HWND AddWindow(int left, int top, int width, int height);
  void RemoveWindow(HWND window);
  // Puts the window on top of every other (the foreground stays).
  void PutOnTop(HWND window);
  // Moves the window's outer top-left corner to (left, top).
  void MoveWindowTo(HWND window, int left, int top);
  // Marks the window as one of this program's.
  void MakeOwn(HWND window) { own_.push_back(window); }

  bool WindowExists(HWND window) override;
  POINT WindowToScreen(HWND window, POINT p) override;
  bool PointInWindow(HWND window, int x, int y) override;
  HWND ForegroundWindow() override { return foreground; }
  HWND TopWindowAt(POINT screen) override;
  HWND RootWindow(HWND window) override { return window; }
  bool OwnWindow(HWND window) override;
  // The windows before it in the z-order, all of them visible.
  WindowStack StackAbove(HWND window) override;
  int ScreenWidth() override { return screen_width; }
  int ScreenHeight() override { return screen_height; }
  bool SwappedButtons() override { return swapped; }
  unsigned DoubleClickTime() override { return 500; }
  int DoubleClickWidth() override { return 4; }
  int DoubleClickHeight() override { return 4; }
  bool ButtonDown(int button) override;
  PlayerMouse* PlayerWatch() override { return watch.Running() ? &watch : nullptr; }
  unsigned StrayOwnPresses() override { return stray_presses; }
  POINT CursorPos() override { return cursor; }
  void SendMouse(const MouseRecord& record) override;
  void SendKeys(const KeyRecord* records, int count) override;
  void KeyEvent(BYTE vk, BYTE scan, DWORD flags) override;
  void Pause(unsigned ms) override;
  void PausePumping(unsigned ms) override;
  DWORD Ticks() override { return ticks; }
  int Rand() override;

  // The draws Rand hands out in turn; once they run out, 0.
  void Draws(std::initializer_list<int> values) { draws.assign(values); }

  // The player presses or releases a physical button (0 left, 1 right) at
  // the cursor: the system's state shows it, and so does a running watch.
  void PlayerButton(int button, bool down);
  // Starts the watch of the player's mouse, with no button held, as the
  // program's hook starts it: taking the primary button for the one the
  // swap setting names.
  void StartWatch();

  // Every event so far: "move x,y", "down L 12,34" and "up R 12,34" (L, R,
  // M) for a press or release that carries its point and moves the cursor
  // there, "down L" for one that acts wherever the cursor is, "sleep n",
  // "pump n", "keys A+ A-" (one SendInput), "keybd 74 191 0", and the
  // player's own "player down 0" and "player up 0".
  std::vector<std::string> log;
  // Only the events that send input (ours).
  std::vector<std::string> Sent() const;

  int screen_width = 1920;
  int screen_height = 1080;
  bool swapped = false;
  // A button held that only the system's state shows (no watch sees it).
  bool primary_down = false;
  bool secondary_down = false;
  // How long after a release of ours the system's state still shows the
  // button down.
  DWORD release_lag = 0;
  PlayerMouse watch;
  // What the watch's hook is shown: every record while hook_sees, naming
  // the physical button its flags or the player's hand press, or with
  // hook_swaps the logical one (the system swapped it before the hook).
  bool hook_sees = true;
  bool hook_swaps = false;
  // Presses of ours that a window of this program dropped.
  unsigned stray_presses = 0;
  POINT cursor{0, 0};
  HWND foreground = nullptr;
  DWORD ticks = 1000;
  int draws_taken = 0;
  std::deque<int> draws;
  // Called after every pause, blocking or pumping, with its length: the
  // place where a test lets the user or the game act.
  std::function<void(unsigned)> on_pause;

 private:
  // The button the hook names for a record of this physical one.
  int HookButton(int physical) const;
  // The system's state of each physical button, and whether the last record
  // that set it was a release of ours, sent when.
  bool down_[kPhysicalButtons] = {};
  bool own_release_last_[kPhysicalButtons] = {};
  DWORD own_release_ticks_[kPhysicalButtons] = {};
  std::map<HWND, RECT> windows_;
  std::vector<HWND> z_order_;  // the one on top first
  std::vector<HWND> own_;
  int next_handle_ = 0x100;
};

// Compares a log with the expected lines; a failure names the first line
// that differs.
::testing::AssertionResult SameSequence(const std::vector<std::string>& actual,
                                        const std::vector<std::string>& expected);
