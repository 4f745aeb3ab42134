// A witness of Tarrowin's own button records: a low-level mouse hook on a
// thread of its own keeps what it sees of the records that carry Tarrowin's
// mark (kOwnInputMark), for the player's hand to time its input by them.
// The hook's thread does nothing but take the hook's calls, so the hand may
// send input from its own thread while the witness runs.
//
// Windows build, run under Wine.
#pragma once

#include <windows.h>

// What the witness has seen of Tarrowin's button records since it started.
struct OwnRecords {
  bool down = false;         // a press of ours, not released yet
  bool released = false;     // a release of ours came, and no press since
  bool ended_click = false;  // that release ended a press held < kClickHold
  DWORD pressed_at = 0;      // tick counts as the hook saw them
  DWORD released_at = 0;
  DWORD held = 0;  // how long the last press released was held
  unsigned presses = 0;
  // Every release of ours, those whose press came before the witness too.
  unsigned releases = 0;
};

// Tarrowin holds a click's button some 8 to 16 ms and a drag's some
// hundreds: a press held longer than this is a drag.
constexpr DWORD kClickHold = 60;

class OwnInputWitness {
 public:
  OwnInputWitness() = default;
  ~OwnInputWitness() { Stop(); }
  OwnInputWitness(const OwnInputWitness&) = delete;
  OwnInputWitness& operator=(const OwnInputWitness&) = delete;

  // Starts the thread and returns once its hook is in place; false when it
  // could not be installed.
  bool Start();
  // Removes the hook and ends the thread. Nothing when it is not running.
  void Stop();
  OwnRecords Seen() const;

 private:
  HANDLE thread_ = nullptr;
  unsigned thread_id_ = 0;
};
