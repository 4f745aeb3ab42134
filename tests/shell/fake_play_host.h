// A play-loop host for tests: window timers on a clock the test moves by
// hand, a game that shows what the test puts up, an engine that answers
// what the test programs, and a record of everything the loop did to the
// dialog. Time passes only in Advance, so a test of hours runs at once.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "screen/play_settings.h"
#include "shell/play_loop.h"

class FakePlayHost : public PlayLoopHost {
 public:
  struct Tick {
    unsigned id;
    DWORD at;
  };

  // Moves the clock on by ms, firing every timer that falls due on the way
  // in order of due time (a window timer repeats until it is killed).
  void Advance(DWORD ms);
  // Whether a timer is pending, and its period.
  bool Armed(unsigned id) const { return timers_.count(id) != 0; }
  unsigned Period(unsigned id) const;
  // The times a timer fired.
  std::vector<DWORD> FiredAt(unsigned id) const;

  PlayLoop loop{*this};
  DWORD now = 0;
  std::int64_t local_start = 1700000000;  // local seconds at now == 0

  std::vector<Tick> ticks;
  std::vector<std::string> calls;  // the game, engine and skin calls in order

  // The game.
  bool valid = true;
  bool find_game = true;
  bool has_window = true;
  bool active = true;
  bool bug_report_open = false;
  std::string flags = std::string(19, '.');
  // Played lists, and what a play does meanwhile (a nested tick, say).
  std::vector<ActionList> played;
  std::function<void()> while_playing;
  // Why each play holds its input back; a play that holds nothing back
  // sends input unless it is silent (nothing to send, nothing held back).
  PlayWait waiting = PlayWait::kNone;
  bool silent = false;
  // Why the windows show that nothing may be played.
  PlayWait seen_wait = PlayWait::kNone;
  int window_looks = 0;
  // The engine: the list it answers, whether that starts a solve, and the
  // move the solve leaves when the test ends it.
  ActionList next_actions;
  bool starts_solve = false;
  int engine_calls = 0;

  // The display and the skin.
  std::map<unsigned, std::string> slots;
  std::vector<std::string> states;
  std::vector<ActionList> hints;
  std::vector<bool> autoplay_looks;
  int hidden_to_tray = 0;

  // The mouse: the player's primary button held, and the watch's press of
  // it (at pressed_at, at press_point) while the watch runs.
  bool button_down = false;
  bool watching = false;
  std::vector<bool> watch_changes;
  unsigned press_serial = 0;
  DWORD pressed_at = 0;
  POINT press_point{500, 500};
  // The player's own moves since the press, as the watch tells them.
  POINT player_moved{0, 0};
  POINT cursor{500, 500};
  bool over_autoplay_button = false;
  std::vector<POINT> cursor_moves;

  // PlayLoopHost.
  void ArmTimer(unsigned id, unsigned ms) override;
  void StopTimer(unsigned id) override;
  DWORD TickCount() override { return now; }
  std::int64_t LocalTimeSeconds() override { return local_start + now / 1000; }
  bool GameIsValid() override { return valid; }
  bool FindGame() override;
  bool GameHasWindow() override { return has_window; }
  bool GameIsActive() override { return valid && active; }
  void BringGameToFront() override;
  std::string ReadScreen() override;
  bool PlayActions(const ActionList& list) override;
  PlayWait PlayWaiting() override { return waiting; }
  bool PlaySentInput() override {
    return waiting == PlayWait::kNone && !silent && !played.empty() && !played.back().empty();
  }
  PlayWait WaitSeenInWindows() override {
    ++window_looks;
    return seen_wait;
  }
  ActionList NextActions(const std::string& f) override;
  void ShowState(const std::string& f) override { states.push_back(f); }
  void ShowHint(const ActionList& list) override { hints.push_back(list); }
  void WriteSlot(unsigned slot, const std::string& text) override { slots[slot] = text; }
  void ShowAutoPlayState(bool on) override { autoplay_looks.push_back(on); }
  bool PrimaryButtonDown() override { return button_down; }
  void WatchPlayerMouse(bool on) override {
    watching = on;
    watch_changes.push_back(on);
  }
  bool PrimaryPressHeld(HeldPress* press) override;
  // The player presses the primary button now; the watch sees it and, as
  // the dialog does with the hook's report, tells the loop while AutoPlay
  // runs.
  void PlayerPresses() {
    button_down = true;
    pressed_at = now;
    press_point = cursor;
    player_moved = POINT{0, 0};
    ++press_serial;
    if (watching && AutoPlayOn) loop.OnPlayerPress();
  }
  POINT CursorPos() override { return cursor; }
  void MoveCursor(POINT p) override {
    cursor = p;
    cursor_moves.push_back(p);
  }
  bool CursorOverAutoPlayButton() override { return over_autoplay_button; }
  bool BugReportWindowOpen() override { return bug_report_open; }
  void HideToTray() override { ++hidden_to_tray; }

 private:
  struct Timer {
    DWORD due;
    unsigned period;
    std::uint64_t order;  // arming order, for timers due at once
  };
  std::map<unsigned, Timer> timers_;
  std::uint64_t armed_ = 0;
};
