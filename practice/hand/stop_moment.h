// The moments at which the player's hand clicks STOP in the stop trial
// (scripts/stop-trial), told from Tarrowin's own button records as a
// witness sees them (own_input_witness.h).
//
//   after-click   right after a release of ours that ended a short click
//   between       a while after a release of ours, with no press of ours
//                 since: between two moves
//   during-drag   while a press of ours has been held longer than a click
//                 is: a card of ours is being dragged
//
// Windows build, run under Wine.
#pragma once

#include <windows.h>

#include <string>

enum class StopMoment { kAfterClick, kBetween, kDuringDrag };

// "after-click", "between" or "during-drag"; false for any other text.
bool ParseStopMoment(const std::string& text, StopMoment* moment);

// What the witness had seen when the moment came.
struct MomentSeen {
  // The tick count of our last button record, a press or a release.
  DWORD last_record = 0;
  // How long the press of ours was held: the one that ended (after-click,
  // between) or the one still held (during-drag) when the moment came.
  DWORD held = 0;
  // Presses of ours seen in all.
  unsigned presses = 0;
};

// Watches Tarrowin's records (own_input_witness.h) until the moment comes
// or limit_ms pass; false when it did not come. The witness's hook is
// removed before it returns.
bool WaitForStopMoment(StopMoment moment, DWORD limit_ms, MomentSeen* seen);
