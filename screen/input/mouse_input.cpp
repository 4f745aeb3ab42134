#include "screen/input/mouse_input.h"

#include <cstdlib>
#include <vector>

#include "screen/input/input_device.h"
#include "screen/input/input_records.h"

namespace {

InputDevice& Device() { return InputDeviceInUse(); }

// rand() % n of one draw; a range without width draws nothing.
int RandomOffset(int n) { return n > 0 ? Device().Rand() % n : 0; }

POINT RandomPointOf(int left, int top, int right, int bottom) {
  int x = left + RandomOffset(right - left);
  int y = top + RandomOffset(bottom - top);
  return POINT{x, y};
}

POINT RandomPointOf(RECT r) { return RandomPointOf(r.left, r.top, r.right, r.bottom); }

unsigned HoldTime(unsigned extra) { return static_cast<unsigned>(RandomOffset(8)) + extra; }

// The watch is told of each button record of ours before it goes out, so
// that the hook's sight of it can be waited for and read.
void SendWatched(const MouseRecord& record, DWORD flag) {
  InputDevice& d = Device();
  int button = 0;
  bool down = false;
  if (PlayerMouse* watch = d.PlayerWatch()) {
    if (FlagButton(flag, &button, &down)) {
      watch->Sending(button, down, button == MapButton(0, d.SwappedButtons()), d.Ticks());
    }
  }
  d.SendMouse(record);
}

// A press or release at the cursor, wherever it is: the bare press and
// release only.
void SendButton(DWORD flag) {
  MouseRecord record;
  record.flags = flag;
  SendWatched(record, flag);
}

// A press or release at a screen point. The record carries the point, so
// it acts there even when the user moved the mouse during the pause before
// it, and not on whatever lies under the cursor by then.
void SendButtonAt(DWORD flag, POINT p) {
  MouseRecord record = MoveRecordTo(p.x, p.y, Device().ScreenWidth(), Device().ScreenHeight());
  record.flags |= flag;
  SendWatched(record, flag);
}

void MoveTo(POINT p) { MoveCursorTo(p.x, p.y); }

// A release of ours, remembered so that the system's state, which shows it
// late, is not taken for the player's button meanwhile.
void NoteRelease() { Device().last_release = InputDevice::Release{true, Device().Ticks()}; }

Withheld Held = Withheld::kNothing;

bool Withhold(Withheld why) {
  Held = why;
  return false;
}

// One press sent to the window, and where the release that ends it goes.
struct Pressed {
  HWND window;
  DWORD up;
  POINT point;   // in the window
  POINT screen;  // where the press went
};

// The tick count moves in steps of up to this many ms on some systems.
constexpr DWORD kTickStep = 16;

// A press that the system would take as the second of a double click with
// the last single press (soon after it and close by) waits until it no
// longer would: two clicks of ours on one place stay two clicks.
void KeepApartFromLastPress(DWORD down, POINT s) {
  InputDevice& d = Device();
  const InputDevice::Press& last = d.last_press;
  if (!last.single || last.flag != down) return;
  if (std::abs(s.x - last.screen.x) >= d.DoubleClickWidth() / 2 ||
      std::abs(s.y - last.screen.y) >= d.DoubleClickHeight() / 2) {
    return;
  }
  const DWORD apart = d.DoubleClickTime() + kTickStep;
  const DWORD since = d.Ticks() - last.ticks;
  if (since < apart) d.Pause(apart - since);
}

// A press at window point p: sent only while no button is down and where
// it lands on the window. `completes_double` marks the second press of a
// double click.
bool Press(HWND window, DWORD down, DWORD up, POINT p, bool completes_double, Pressed* pressed) {
  if (!completes_double && Device().WindowExists(window)) {
    KeepApartFromLastPress(down, Device().WindowToScreen(window, p));
  }
  if (PlayerHoldsAButton()) return Withhold(Withheld::kButtonDown);
  POINT s{0, 0};
  Withheld landing = LandingAt(window, p, &s);
  if (landing != Withheld::kNothing) return Withhold(landing);
  SendButtonAt(down, s);
  Device().last_press = InputDevice::Press{!completes_double, down, s, Device().Ticks()};
  *pressed = Pressed{window, up, p, s};
  return true;
}

// The screen point of the window that shows now nearest its window point
// p, from the rectangles of the windows over it; false when none shows.
bool ShowingPointNear(HWND window, POINT p, POINT* screen) {
  InputDevice& d = Device();
  const WindowStack stack = d.StackAbove(window);
  std::vector<RECT> covers;
  for (const WindowAbove& w : stack.above) covers.push_back(w.rect);
  const RECT shown = RectsCommon(stack.rect, RECT{0, 0, d.ScreenWidth(), d.ScreenHeight()});
  POINT s{0, 0};
  if (!UncoveredPointNearest(shown, covers, d.WindowToScreen(window, p), &s)) return false;
  // A window's shape or a window the stack does not list can still hold
  // the point: it is checked as every release is.
  const POINT corner = d.WindowToScreen(window, POINT{0, 0});
  if (LandingAt(window, POINT{s.x - corner.x, s.y - corner.y}) != Withheld::kNothing) return false;
  *screen = s;
  return true;
}

// The release of a press at window point p: there when it shows the
// window, else back at the press point when that does (a drag dropped where
// it began), else at the point of the window that still shows nearest the
// press point (the card most likely falls back on its own pile), else,
// with nothing of the window showing, where the press went, whose window
// took the press. A release on another window would leave the game with
// its button down. Returns why it did not go to p: kNothing when it did.
Withheld ReleaseAt(const Pressed& pressed, POINT p) {
  POINT s{0, 0};
  const Withheld at_p = LandingAt(pressed.window, p, &s);
  if (at_p != Withheld::kNothing &&
      LandingAt(pressed.window, pressed.point, &s) != Withheld::kNothing &&
      !ShowingPointNear(pressed.window, pressed.point, &s)) {
    s = pressed.screen;
  }
  SendButtonAt(pressed.up, s);
  NoteRelease();
  return at_p;
}

// Step 1 of every routine that moves the cursor for a while: the mapped
// button, and with restore the cursor as the user left it.
struct Start {
  int mapped;
  POINT cursor;
};

Start Begin(int button) {
  Held = Withheld::kNothing;
  return Start{MapButton(button, Device().SwappedButtons()), POINT{0, 0}};
}

bool WindowGone(HWND window) {
  if (Device().WindowExists(window)) return false;
  Held = Withheld::kNoWindow;
  return true;
}

// Input whose press (and, for a drag, whose target) would not land on the
// window now is withheld before the cursor moves: nothing waits for a
// press that cannot go, so a wait costs the caller nothing. Each record is
// still checked as it is sent.
bool LandsNow(HWND window, POINT p) {
  const Withheld landing = LandingAt(window, p);
  return landing == Withheld::kNothing || Withhold(landing);
}
bool DragLandsNow(HWND window, POINT a, POINT b) {
  return LandsNow(window, b) && LandsNow(window, a);
}

void RememberCursor(Start& s, bool restore) {
  if (restore) s.cursor = Device().CursorPos();
}

// Moving the cursor while a button is held would drag whatever the user
// pressed.
void PutCursorBack(const Start& s, bool restore, unsigned restoreDelay) {
  if (!restore) return;
  Device().Pause(restoreDelay);
  if (!PlayerHoldsAButton()) MoveTo(s.cursor);
}

POINT OnScreen(HWND window, POINT p) {
  WindowToScreen(window, p);
  return p;
}

// The click of MouseClick from its fourth step on.
bool ClickPoint(HWND window, POINT p, int mapped, bool twice, unsigned preDelay,
                unsigned holdExtra) {
  MoveTo(OnScreen(window, p));
  Device().Pause(preDelay);
  for (int i = 0; i < (twice ? 2 : 1); ++i) {
    if (i > 0) Device().Pause(10);
    Pressed pressed{};
    if (!Press(window, ClickDownFlag(mapped), ClickUpFlag(mapped), p, i > 0, &pressed)) {
      return false;
    }
    Device().Pause(HoldTime(holdExtra));
    ReleaseAt(pressed, p);
  }
  return true;
}

// The end of every drag: the target, the hold, the release. A card
// released anywhere but on its target is no move played.
bool EndDrag(const Pressed& pressed, POINT b, unsigned holdExtra) {
  MoveTo(OnScreen(pressed.window, b));
  Device().Pause(100);
  Device().Pause(HoldTime(8 + holdExtra));
  const Withheld missed = ReleaseAt(pressed, b);
  return missed == Withheld::kNothing || Withhold(missed);
}

// The press of a drag from a to b: only when b shows the window too, so
// that no drag starts that cannot end where it is meant to.
bool StartDrag(HWND window, int mapped, POINT a, POINT b, Pressed* pressed) {
  POINT s{0, 0};
  Withheld landing = LandingAt(window, b, &s);
  if (landing != Withheld::kNothing) return Withhold(landing);
  return Press(window, DragDownFlag(mapped), DragUpFlag(mapped), a, false, pressed);
}

// Drags between two window points through the two computed waypoints.
bool DragBetween(HWND window, const Start& s, POINT a, POINT b, unsigned holdExtra,
                 unsigned preDelay, BYTE waypoints, unsigned afterPressDelay) {
  MoveTo(OnScreen(window, a));
  Device().Pause(preDelay);
  Pressed pressed{};
  if (!StartDrag(window, s.mapped, a, b, &pressed)) return false;
  Device().Pause(afterPressDelay);
  // The waypoints are worked out on the screen, from where the press went.
  const POINT end = OnScreen(window, b);
  DragWaypoints w = DragWaypointsFor(pressed.screen, end, waypoints);
  MoveTo(w.first);
  Device().Pause(50);
  if (waypoints != 0) {
    MoveTo(w.second);
    Device().Pause(50);
  }
  const POINT beside = OnScreen(window, b);
  MoveCursorTo(beside.x + 1, beside.y - 1);
  Device().Pause(50);
  return EndDrag(pressed, b, holdExtra);
}

// Drags from a through the given window points with a random pause after
// each, then releases at b.
bool DragThrough(HWND window, POINT a, const POINT* via, int count, POINT b, int button,
                 bool restore, unsigned stepDelay, unsigned restoreDelay, unsigned holdExtra,
                 unsigned preDelay) {
  Start s = Begin(button);
  if (WindowGone(window) || !DragLandsNow(window, a, b)) return false;
  RememberCursor(s, restore);
  MoveTo(OnScreen(window, a));
  Device().Pause(preDelay);
  Pressed pressed{};
  bool sent = StartDrag(window, s.mapped, a, b, &pressed);
  if (sent) {
    for (int i = 0; i < count; ++i) {
      MoveTo(OnScreen(window, via[i]));
      Device().Pause(HoldTime(8 + stepDelay));
    }
    sent = EndDrag(pressed, b, holdExtra);
  }
  PutCursorBack(s, restore, restoreDelay);
  return sent;
}

}  // namespace

Withheld LandingAt(HWND window, POINT p, POINT* screen) {
  InputDevice& d = Device();
  if (!d.WindowExists(window)) return Withheld::kNoWindow;
  const POINT s = d.WindowToScreen(window, p);
  if (screen != nullptr) *screen = s;
  if (s.x < 0 || s.y < 0 || s.x >= d.ScreenWidth() || s.y >= d.ScreenHeight()) {
    return Withheld::kOffScreen;
  }
  HWND top = d.TopWindowAt(s);
  if (top != nullptr && top == d.RootWindow(window)) return Withheld::kNothing;
  return top != nullptr && d.OwnWindow(top) ? Withheld::kOwnWindow : Withheld::kOtherWindow;
}

Withheld LastWithheld() { return Held; }

bool PlayerButtonDown(int button) {
  InputDevice& d = Device();
  PlayerMouse* watch = d.PlayerWatch();
  if (watch != nullptr && watch->Trusted(d.Ticks(), d.ButtonDown(0) || d.ButtonDown(1))) {
    return watch->Down(button == 0 ? watch->Primary() : watch->Secondary());
  }
  while (d.ButtonDown(button)) {
    if (!d.last_release.sent ||
        static_cast<DWORD>(d.Ticks() - d.last_release.ticks) >= kOwnReleaseSettle) {
      return true;
    }
    d.Pause(kSettleStep);
  }
  return false;
}

bool PlayerHoldsAButton() { return PlayerButtonDown(0) || PlayerButtonDown(1); }

void WindowToScreen(HWND window, POINT& p) { p = Device().WindowToScreen(window, p); }

void MoveCursorTo(int x, int y) {
  Device().SendMouse(MoveRecordTo(x, y, Device().ScreenWidth(), Device().ScreenHeight()));
}

bool MouseClick(HWND window, int x, int y, int button, bool restore, bool twice,
                unsigned restoreDelay, unsigned preDelay, unsigned holdExtra) {
  Start s = Begin(button);
  if (WindowGone(window) || !LandsNow(window, POINT{x, y})) return false;
  RememberCursor(s, restore);
  bool sent = ClickPoint(window, POINT{x, y}, s.mapped, twice, preDelay, holdExtra);
  PutCursorBack(s, restore, restoreDelay);
  return sent;
}

bool MouseClickInRect(HWND window, int left, int top, int right, int bottom, int button,
                      bool restore, bool twice, unsigned restoreDelay, unsigned preDelay,
                      unsigned holdExtra) {
  Start s = Begin(button);
  POINT p = RandomPointOf(left, top, right, bottom);
  if (WindowGone(window) || !LandsNow(window, p)) return false;
  RememberCursor(s, restore);
  bool sent = ClickPoint(window, p, s.mapped, twice, preDelay, holdExtra);
  PutCursorBack(s, restore, restoreDelay);
  return sent;
}

bool ClickAt(HWND window, int x, int y, int button, bool restore, unsigned restoreDelay,
             unsigned preDelay, unsigned holdExtra) {
  return MouseClick(window, x, y, button, restore, false, restoreDelay, preDelay, holdExtra);
}

bool DoubleClickAt(HWND window, int x, int y, int button, bool restore, unsigned restoreDelay,
                   unsigned preDelay, unsigned holdExtra) {
  return MouseClick(window, x, y, button, restore, true, restoreDelay, preDelay, holdExtra);
}

bool ClickInRect(HWND window, RECT r, int button, bool restore, unsigned restoreDelay,
                 unsigned preDelay, unsigned holdExtra) {
  return MouseClickInRect(window, r.left, r.top, r.right, r.bottom, button, restore, false,
                          restoreDelay, preDelay, holdExtra);
}

bool DoubleClickInRect(HWND window, RECT r, int button, bool restore, unsigned restoreDelay,
                       unsigned preDelay, unsigned holdExtra) {
  return MouseClickInRect(window, r.left, r.top, r.right, r.bottom, button, restore, true,
                          restoreDelay, preDelay, holdExtra);
}

bool DragRectToRect(HWND window, RECT a, RECT b, int button, bool restore, unsigned restoreDelay,
                    unsigned holdExtra, unsigned preDelay, BYTE waypoints,
                    unsigned afterPressDelay) {
  Start s = Begin(button);
  if (WindowGone(window)) return false;
  POINT pa = RandomPointOf(a);
  POINT pb = RandomPointOf(b);
  if (!DragLandsNow(window, pa, pb)) return false;
  RememberCursor(s, restore);
  bool sent = DragBetween(window, s, pa, pb, holdExtra, preDelay, waypoints, afterPressDelay);
  PutCursorBack(s, restore, restoreDelay);
  return sent;
}

bool DragPointToPoint(HWND window, POINT a, POINT b, int button, bool restore,
                      unsigned restoreDelay, unsigned holdExtra, unsigned preDelay,
                      BYTE waypoints, unsigned afterPressDelay) {
  Start s = Begin(button);
  if (WindowGone(window) || !DragLandsNow(window, a, b)) return false;
  RememberCursor(s, restore);
  bool sent = DragBetween(window, s, a, b, holdExtra, preDelay, waypoints, afterPressDelay);
  PutCursorBack(s, restore, restoreDelay);
  return sent;
}

bool DragVia(HWND window, POINT a, POINT w, POINT b, int button, bool restore, unsigned stepDelay,
             unsigned restoreDelay, unsigned holdExtra, unsigned preDelay) {
  return DragThrough(window, a, &w, 1, b, button, restore, stepDelay, restoreDelay, holdExtra,
                     preDelay);
}

bool DragViaTwo(HWND window, POINT a, POINT w1, POINT w2, POINT b, int button, bool restore,
                unsigned stepDelay, unsigned restoreDelay, unsigned holdExtra, unsigned preDelay) {
  POINT via[2] = {w1, w2};
  return DragThrough(window, a, via, 2, b, button, restore, stepDelay, restoreDelay, holdExtra,
                     preDelay);
}

bool DragInSteps(HWND window, POINT a, POINT b, int steps, int button, bool restore,
                 unsigned stepDelay, unsigned restoreDelay, unsigned holdExtra, unsigned preDelay) {
  std::vector<POINT> via;
  for (int i = 1; i < steps; ++i) via.push_back(DragStepPoint(a, b, i, steps));
  return DragThrough(window, a, via.data(), static_cast<int>(via.size()), b, button, restore,
                     stepDelay, restoreDelay, holdExtra, preDelay);
}

bool HoldClickAt(HWND window, int x, int y, int button, unsigned holdTime, bool restore,
                 bool twice, unsigned restoreDelay) {
  Start s = Begin(button);
  const POINT point{x, y};
  if (WindowGone(window) || !LandsNow(window, point)) return false;
  RememberCursor(s, restore);
  MoveTo(OnScreen(window, point));
  Device().Pause(static_cast<unsigned>(RandomOffset(8)) + 50);
  bool moved = false;
  bool sent = true;
  for (int i = 0; i < (twice ? 2 : 1) && sent; ++i) {
    if (i > 0) Device().Pause(10);
    DWORD start = Device().Ticks();
    Pressed pressed{};
    sent = Press(window, DragDownFlag(s.mapped), DragUpFlag(s.mapped), point, i > 0, &pressed);
    if (!sent) break;
    Device().Pause(HoldTime(8));
    while (static_cast<DWORD>(Device().Ticks() - start) < holdTime) {
      POINT c = Device().CursorPos();
      if (std::abs(c.x - pressed.screen.x) > 5 || std::abs(c.y - pressed.screen.y) > 5) {
        moved = true;
        break;
      }
      Device().Pause(5);
    }
    // At the point even when the user took the cursor away: released
    // elsewhere, the press would become a drag onto that place.
    ReleaseAt(pressed, point);
  }
  PutCursorBack(s, restore, restoreDelay);
  return sent && !moved;
}

void PressMouseButton(int button, unsigned preDelay, unsigned afterDelay) {
  int mapped = MapButton(button, Device().SwappedButtons());
  Device().Pause(preDelay);
  SendButton(DragDownFlag(mapped));
  Device().Pause(afterDelay);
}

void ReleaseMouseButton(int button, unsigned preDelay, unsigned afterDelay) {
  int mapped = MapButton(button, Device().SwappedButtons());
  Device().Pause(preDelay);
  SendButton(DragUpFlag(mapped));
  NoteRelease();
  Device().Pause(afterDelay);
}

bool MoveCursorInRect(HWND window, RECT r, bool restore, unsigned delay) {
  POINT p = RandomPointOf(r);
  return MoveCursorToWindowPoint(window, p.x, p.y, restore, delay);
}

bool MoveCursorToWindowPoint(HWND window, int x, int y, bool restore, unsigned delay) {
  Held = Withheld::kNothing;
  if (WindowGone(window)) return false;
  POINT cursor = restore ? Device().CursorPos() : POINT{0, 0};
  MoveTo(OnScreen(window, POINT{x, y}));
  if (restore) {
    Device().Pause(delay);
    MoveTo(cursor);
  }
  return true;
}
