// Our own input never works our own controls. Under Wine a button record
// is placed where the cursor is when it is queued, after every low-level
// hook has seen it, so a cursor move of the player's that comes in between
// can carry a press meant for the game onto a window of Tarrowin's (the
// AutoPlay button, which would start AutoPlay again just after the player
// stopped it). A mouse hook on the user-interface thread, which owns every
// window of the program, drops each button message whose extra information
// is our mark before any window sees it, modal loops included, and counts
// the presses it dropped: the move they belonged to never reached the game.
//
// Windows build only; user-interface thread.
#pragma once

#include <windows.h>

class OwnInputFilter {
 public:
  OwnInputFilter() = default;
  ~OwnInputFilter() { Stop(); }
  OwnInputFilter(const OwnInputFilter&) = delete;
  OwnInputFilter& operator=(const OwnInputFilter&) = delete;

  // Installs the hook for the calling thread; false when it cannot be.
  // Nothing when it runs.
  bool Start();
  void Stop();
  bool Running() const { return hook_ != nullptr; }

  // Presses of ours dropped so far, program-wide. It first lets the hook
  // look at the button messages the calling thread's queue holds, so that
  // a press of ours already queued for one of our windows is counted
  // without waiting for the next time the thread pumps.
  static unsigned Stray();

 private:
  HHOOK hook_ = nullptr;
};
