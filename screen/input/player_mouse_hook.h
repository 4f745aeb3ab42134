// The low-level mouse hook that feeds the program's player's mouse watch
// (ThePlayerMouse) while play runs. Windows calls a low-level hook through
// the message queue of the thread that installed it, holds every record
// until the hook answers, and drops a hook that answers late; so the hook
// has a thread of its own that does nothing else, notes each button record
// and answers at once. Each press of the player's is also posted to a
// window, which decides on its own thread what the press means.
//
// Windows build only.
#pragma once

#include <windows.h>

class PlayerMouseHook {
 public:
  PlayerMouseHook() = default;
  ~PlayerMouseHook() { Stop(); }
  PlayerMouseHook(const PlayerMouseHook&) = delete;
  PlayerMouseHook& operator=(const PlayerMouseHook&) = delete;

  // Installs the hook and starts the watch with the buttons the player
  // holds now (PlayerButtonDown). Each press of the player's is posted to
  // `notify` as `message`: wParam the physical button (0 left, 1 right, 2
  // middle), lParam the press's serial (PlayerMouse::LastPress). False, and
  // no watch, when the hook cannot be installed. Nothing when it runs.
  bool Start(HWND notify, UINT message);
  // Ends the watch and removes the hook; nothing when none runs.
  void Stop();
  bool Running() const { return thread_ != nullptr; }
  // Removes the hook and keeps the watch running, as the system removes a
  // hook that answered too late without a word; returns once it is gone.
  // Tests show with it that the watch finds the loss and the hook comes
  // back.
  void DropHook();

 private:
  HANDLE thread_ = nullptr;
  DWORD thread_id_ = 0;
};
