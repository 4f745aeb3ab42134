#include "tests/shell/fake_play_host.h"

#include "model/shared_values.h"

void FakePlayHost::Advance(DWORD ms) {
  const DWORD end = now + ms;
  for (;;) {
    auto next = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      const bool due = static_cast<DWORD>(it->second.due - now) <= static_cast<DWORD>(end - now);
      if (!due) continue;
      // Offsets from now, so a clock that wraps keeps the order.
      const DWORD in = it->second.due - now;
      const DWORD next_in = next == timers_.end() ? 0 : next->second.due - now;
      if (next == timers_.end() || in < next_in ||
          (in == next_in && it->second.order < next->second.order)) {
        next = it;
      }
    }
    if (next == timers_.end()) break;
    now = next->second.due;
    const unsigned id = next->first;
    // A window timer goes on firing until it is killed.
    next->second.due = now + next->second.period;
    ticks.push_back(Tick{id, now});
    loop.OnTimer(id);
  }
  now = end;
}

unsigned FakePlayHost::Period(unsigned id) const {
  auto it = timers_.find(id);
  return it == timers_.end() ? 0 : it->second.period;
}

std::vector<DWORD> FakePlayHost::FiredAt(unsigned id) const {
  std::vector<DWORD> at;
  for (const Tick& t : ticks) {
    if (t.id == id) at.push_back(t.at);
  }
  return at;
}

void FakePlayHost::ArmTimer(unsigned id, unsigned ms) {
  // Windows takes a period of 0 as 1 ms, and arming an id replaces it.
  const unsigned period = ms == 0 ? 1 : ms;
  timers_[id] = Timer{now + period, period, armed_++};
}

void FakePlayHost::StopTimer(unsigned id) { timers_.erase(id); }

bool FakePlayHost::PrimaryPressHeld(HeldPress* press) {
  if (!watching || !button_down || press_serial == 0) return false;
  *press = HeldPress{press_serial, PressAge(now, pressed_at), press_point, player_moved};
  return true;
}

bool FakePlayHost::FindGame() {
  calls.push_back("find");
  return find_game;
}

void FakePlayHost::BringGameToFront() {
  calls.push_back("front");
  active = true;
}

std::string FakePlayHost::ReadScreen() {
  calls.push_back("read");
  return flags;
}

bool FakePlayHost::PlayActions(const ActionList& list) {
  calls.push_back("play");
  played.push_back(list);
  if (while_playing) while_playing();
  return true;
}

ActionList FakePlayHost::NextActions(const std::string&) {
  calls.push_back("engine");
  ++engine_calls;
  if (starts_solve) {
    EngineBusy.store(true);
    MoveFrom.store(POINT{-1, -1});
  }
  return next_actions;
}
