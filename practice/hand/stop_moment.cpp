#include "practice/hand/stop_moment.h"

#include "practice/hand/own_input_witness.h"

namespace {

// Between moves: this long after our last release, with no press since.
constexpr DWORD kBetweenQuiet = 300;

bool Came(StopMoment moment, const OwnRecords& r, DWORD now) {
  switch (moment) {
    case StopMoment::kAfterClick: return r.released && r.ended_click;
    case StopMoment::kBetween: return r.released && now - r.released_at >= kBetweenQuiet;
    case StopMoment::kDuringDrag: return r.down && now - r.pressed_at > kClickHold;
  }
  return false;
}

}  // namespace

bool ParseStopMoment(const std::string& text, StopMoment* moment) {
  if (text == "after-click") {
    *moment = StopMoment::kAfterClick;
  } else if (text == "between") {
    *moment = StopMoment::kBetween;
  } else if (text == "during-drag") {
    *moment = StopMoment::kDuringDrag;
  } else {
    return false;
  }
  return true;
}

bool WaitForStopMoment(StopMoment moment, DWORD limit_ms, MomentSeen* seen) {
  OwnInputWitness witness;
  if (!witness.Start()) return false;
  const DWORD start = GetTickCount();
  OwnRecords r = witness.Seen();
  bool came = false;
  while (!(came = Came(moment, r, GetTickCount())) && GetTickCount() - start < limit_ms) {
    Sleep(1);
    r = witness.Seen();
  }
  // The hook goes before the click: each record sent while it is in place
  // waits for its thread to answer.
  witness.Stop();
  seen->last_record = r.down ? r.pressed_at : r.released_at;
  seen->held = r.down ? GetTickCount() - r.pressed_at : r.held;
  seen->presses = r.presses;
  return came;
}
