#include "screen/action_player.h"

#include <algorithm>

#include "base/geometry.h"
#include "model/screen_elements.h"
#include "model/shared_values.h"
#include "screen/input/input_device.h"
#include "screen/input/mouse_input.h"
#include "screen/play_settings.h"

namespace {

constexpr int kCardBoard = 4;
constexpr int kRepeatsToStick = 12;
// The target of a move played as a click.
constexpr POINT kNoTarget{-1, -1};
constexpr unsigned kPausePerSpeed = 301;
constexpr unsigned kReloadPause = 6000;
constexpr BYTE kF5 = 0x74;
constexpr BYTE kF5Scan = 191;

// Before each action: AutoPlay on, play-again only when wanted, no button
// held, the game in front. A wait is remembered; a stop is none.
bool GuardHolds(int action, PlayedGame& game, PlayWait* waiting) {
  if (!AutoPlayOn || !(AlwaysPlayAgain || action != kElementPlayAgain || PlayOneMove)) {
    return false;
  }
  if (PlayerHoldsAButton()) {
    *waiting = PlayWait::kButtonDown;
    return false;
  }
  if (!game.IsActive()) {
    *waiting = PlayWait::kNotInFront;
    return false;
  }
  return true;
}

// (-1, -1) and (0, 0) are no point.
bool MovePointSet(POINT p) { return !PointIs(p, -1, false) && !PointIs(p, 0, false); }

// A move point is played only when it is set and its whole box lies in the
// window.
bool MovePointUsable(POINT p, PlayedGame& game) {
  if (!MovePointSet(p)) return false;
  InputDevice& device = InputDeviceInUse();
  return device.PointInWindow(game.Window(), p.x - 3, p.y - 3) &&
         device.PointInWindow(game.Window(), p.x + 3, p.y + 3);
}

PlayWait WaitFor(Withheld withheld) {
  switch (withheld) {
    case Withheld::kNothing: return PlayWait::kNone;
    case Withheld::kNoWindow: return PlayWait::kNotLocated;
    case Withheld::kButtonDown: return PlayWait::kButtonDown;
    case Withheld::kOffScreen: return PlayWait::kOffScreen;
    case Withheld::kOwnWindow: return PlayWait::kOwnWindow;
    case Withheld::kOtherWindow: return PlayWait::kOtherWindow;
  }
  return PlayWait::kNone;
}

unsigned PauseBetweenActions() {
  return static_cast<unsigned>(std::max(PlaySpeed, 0)) * kPausePerSpeed;
}

}  // namespace

RECT MoveBox(POINT p) { return RECT{p.x - 3, p.y - 3, p.x + 3, p.y + 3}; }

void RepeatWatch::Played(POINT move_from, POINT move_to, bool on_card_board) {
  const bool again = PointsEqual(move_from, from) && PointsEqual(move_to, to);
  if (again && !MoveStuck.load() && on_card_board) {
    if (++count == kRepeatsToStick) {
      MoveStuck.store(true);
      count = 0;
    }
  } else {
    count = 0;
  }
  from = move_from;
  to = move_to;
}

bool ActionPlayer::Play(const ActionList& list, PlayedGame& game) {
  InputDevice& device = InputDeviceInUse();
  Waiting = PlayWait::kNone;
  SentInput = false;
  if (list.empty()) return true;
  if (!game.IsValid()) {
    Waiting = PlayWait::kNotLocated;
    return true;
  }
  if (PlayerButtonDown(0)) {
    Waiting = PlayWait::kButtonDown;
    return true;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    int action = list[i];
    if (!GuardHolds(action, game, &Waiting)) return true;
    strays_ = device.StrayOwnPresses();
    if (action == kActionPlayMove) {
      PlayMove(game);
    } else {
      ClickElement(action, game);
    }
    if (i + 1 < list.size()) device.PausePumping(PauseBetweenActions());
  }
  return true;
}

bool ActionPlayer::Note(bool sent) {
  if (!sent) {
    Withhold(WaitFor(LastWithheld()));
    return false;
  }
  // A press of ours that a window of ours took instead of the game (the
  // player's hand moved the cursor onto it as the press was queued): the
  // move did not reach the game.
  if (InputDeviceInUse().StrayOwnPresses() != strays_) {
    Withhold(PlayWait::kOwnWindow);
    return false;
  }
  SentInput = true;
  return true;
}

void ActionPlayer::PlayMove(PlayedGame& game) {
  POINT from = MoveFrom.load();
  POINT to = MoveTo.load();
  HWND window = game.Window();
  const bool on_card_board = game.State() == kCardBoard;
  if (MovePointUsable(from, game) && !PointIs(to, -1, false)) {
    // A drag onto a point outside the window is not played, nor turned
    // into a click.
    if (!MovePointUsable(to, game)) {
      if (MovePointSet(to)) Withhold(PlayWait::kOutsideWindow);
      return;
    }
    if (Note(DragRectToRect(window, MoveBox(from), MoveBox(to), 0, true, 50, 50, 0, 0, 0))) {
      Drags.Played(from, to, on_card_board);
      NoteMoveSent();
    }
    return;
  }
  POINT clicked;
  if (MovePointUsable(from, game)) {
    clicked = from;
  } else if (MovePointUsable(to, game)) {
    clicked = to;
  } else {
    // A move whose points lie where the window does not reach is one the
    // window cannot show.
    if (MovePointSet(from) || MovePointSet(to)) Withhold(PlayWait::kOutsideWindow);
    return;
  }
  bool sent;
  if (PointsEqual(clicked, Element13Point.load())) {
    sent = ClickInRect(window, MoveBox(clicked), 0, true, 20, 0, 8);
  } else {
    sent = DoubleClickInRect(window, MoveBox(clicked), 0, true, 75, 75, 8);
  }
  // A click on the target is still this MoveFrom's move.
  if (Note(sent)) {
    Clicks.Played(from, kNoTarget, on_card_board);
    NoteMoveSent();
  }
}

void ActionPlayer::ClickElement(int k, PlayedGame& game) {
  // Codes without a rectangle play nothing.
  if (k < 0 || k >= kScreenElementCount) return;
  RECT r = game.ElementRect(k);
  HWND window = game.Window();
  InputDevice& device = InputDeviceInUse();
  if (!device.PointInWindow(window, r.left, r.top) ||
      !device.PointInWindow(window, r.right, r.bottom)) {
    Withhold(PlayWait::kOutsideWindow);
    return;
  }
  if (k == kActionGiveUp && win3inarow) {
    // Just below the give-up button's lower right corner, then a reload.
    if (!Note(ClickAt(window, r.right, r.bottom + 8, 0, true, 20, 0, 8))) return;
    if (device.ForegroundWindow() == window) {
      device.KeyEvent(kF5, kF5Scan, 0);
      device.KeyEvent(kF5, kF5Scan, kKeyUp);
    }
    device.PausePumping(kReloadPause);
    return;
  }
  Note(ClickInRect(window, r, 0, true, 20, 0, 8));
}
