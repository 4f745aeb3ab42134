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

bool GuardHolds(int action, PlayedGame& game) {
  return AutoPlayOn && (AlwaysPlayAgain || action != kElementPlayAgain || PlayOneMove) &&
         game.IsActive();
}

// A move point is played only when it is set and its whole box lies in the
// window.
bool MovePointUsable(POINT p, PlayedGame& game) {
  if (PointIs(p, -1, false) || PointIs(p, 0, false)) return false;
  InputDevice& device = InputDeviceInUse();
  return device.PointInWindow(game.Window(), p.x - 3, p.y - 3) &&
         device.PointInWindow(game.Window(), p.x + 3, p.y + 3);
}

// A press or release lands at a random point of its rectangle (from left
// to right - 1, from top to bottom - 1), so input is sent there only when
// the whole of that landing area shows the game window: on the screen, and
// under no other window. Anywhere else it would reach another program.
bool LandingShowsGame(RECT r, PlayedGame& game) {
  InputDevice& device = InputDeviceInUse();
  HWND window = game.Window();
  const int right = std::max(r.left, r.right - 1);
  const int bottom = std::max(r.top, r.bottom - 1);
  const POINT corners[] = {{r.left, r.top}, {right, r.top}, {r.left, bottom}, {right, bottom}};
  for (POINT corner : corners) {
    POINT s = device.WindowToScreen(window, corner);
    if (s.x < 0 || s.y < 0 || s.x >= device.ScreenWidth() || s.y >= device.ScreenHeight()) {
      return false;
    }
    if (device.TopWindowAt(s) != window) return false;
  }
  return true;
}

unsigned PauseBetweenActions() {
  return static_cast<unsigned>(std::max(PlaySpeed, 0)) * kPausePerSpeed;
}

}  // namespace

RECT MoveBox(POINT p) { return RECT{p.x - 3, p.y - 3, p.x + 3, p.y + 3}; }

bool ActionPlayer::Play(const ActionList& list, PlayedGame& game) {
  InputDevice& device = InputDeviceInUse();
  if (!game.IsValid() || device.ButtonDown(0) || list.empty()) return true;
  for (size_t i = 0; i < list.size(); ++i) {
    int action = list[i];
    if (!GuardHolds(action, game)) return true;
    if (action == kActionPlayMove) {
      PlayMove(game);
    } else {
      ClickElement(action, game);
    }
    if (i + 1 < list.size()) device.PausePumping(PauseBetweenActions());
  }
  return true;
}

void ActionPlayer::PlayMove(PlayedGame& game) {
  POINT from = MoveFrom.load();
  POINT to = MoveTo.load();
  HWND window = game.Window();
  if (MovePointUsable(from, game) && !PointIs(to, -1, false)) {
    // A drag whose press or release would miss the game is not played, nor
    // turned into a click.
    if (!MovePointUsable(to, game) || !LandingShowsGame(MoveBox(from), game) ||
        !LandingShowsGame(MoveBox(to), game)) {
      return;
    }
    DragRectToRect(window, MoveBox(from), MoveBox(to), 0, true, 50, 50, 0, 0, 0);
    WatchRepeats(from, to, game);
    return;
  }
  POINT clicked;
  if (MovePointUsable(from, game)) {
    clicked = from;
  } else if (MovePointUsable(to, game)) {
    clicked = to;
  } else {
    return;
  }
  if (!LandingShowsGame(MoveBox(clicked), game)) return;
  if (PointsEqual(clicked, Element13Point.load())) {
    ClickInRect(window, MoveBox(clicked), 0, true, 20, 0, 8);
  } else {
    DoubleClickInRect(window, MoveBox(clicked), 0, true, 75, 75, 8);
  }
  WatchRepeats(from, kNoTarget, game);
}

void ActionPlayer::WatchRepeats(POINT from, POINT to, PlayedGame& game) {
  bool again = PointsEqual(from, LastPlayedPoint) && PointsEqual(to, LastPlayedTarget);
  if (again && !MoveStuck.load() && game.State() == kCardBoard) {
    if (++MoveRepeatCount == kRepeatsToStick) {
      MoveStuck.store(true);
      MoveRepeatCount = 0;
    }
  } else {
    MoveRepeatCount = 0;
  }
  LastPlayedPoint = from;
  LastPlayedTarget = to;
}

void ActionPlayer::ClickElement(int k, PlayedGame& game) {
  // Codes without a rectangle play nothing.
  if (k < 0 || k >= kScreenElementCount) return;
  RECT r = game.ElementRect(k);
  HWND window = game.Window();
  InputDevice& device = InputDeviceInUse();
  if (!device.PointInWindow(window, r.left, r.top) ||
      !device.PointInWindow(window, r.right, r.bottom)) {
    return;
  }
  if (k == kActionGiveUp && win3inarow) {
    // Just below the give-up button's lower right corner, then a reload.
    if (!LandingShowsGame(RECT{r.right, r.bottom + 8, r.right, r.bottom + 8}, game)) return;
    ClickAt(window, r.right, r.bottom + 8, 0, true, 20, 0, 8);
    if (device.ForegroundWindow() == window) {
      device.KeyEvent(kF5, kF5Scan, 0);
      device.KeyEvent(kF5, kF5Scan, kKeyUp);
    }
    device.PausePumping(kReloadPause);
    return;
  }
  if (!LandingShowsGame(r, game)) return;
  ClickInRect(window, r, 0, true, 20, 0, 8);
}
