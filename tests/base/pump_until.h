// Waiting in a test of real windows: pump until a condition holds or the
// time is up. Windows build only.
#pragma once

#include <windows.h>

#include "base/window_helpers.h"

// Runs `pump` and sleeps 1 ms until `cond` holds or limit_ms have passed;
// returns the condition.
template <typename Pump, typename Cond>
bool PumpUntilWith(Pump pump, Cond cond, DWORD limit_ms) {
  const DWORD start = GetTickCount();
  while (!cond() && GetTickCount() - start < limit_ms) {
    pump();
    Sleep(1);
  }
  return cond();
}

// The same, dispatching the thread's messages plainly.
template <typename Cond>
bool PumpUntil(Cond cond, DWORD limit_ms = 3000) {
  return PumpUntilWith(PumpMessages, cond, limit_ms);
}
