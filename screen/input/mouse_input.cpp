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

// A press or release at the cursor, wherever it is: the bare press and
// release only.
void SendButton(DWORD flag) {
  MouseRecord record;
  record.flags = flag;
  Device().SendMouse(record);
}

// A press or release at a screen point. The record carries the point, so
// it acts there even when the user moved the mouse during the pause before
// it, and not on whatever lies under the cursor by then.
void SendButtonAt(DWORD flag, POINT p) {
  MouseRecord record = MoveRecordTo(p.x, p.y, Device().ScreenWidth(), Device().ScreenHeight());
  record.flags |= flag;
  Device().SendMouse(record);
}

void MoveTo(POINT p) { MoveCursorTo(p.x, p.y); }

// Step 1 of every routine that moves the cursor for a while: the mapped
// button, and with restore the cursor as the user left it.
struct Start {
  int mapped;
  POINT cursor;
};

Start Begin(int button) { return Start{MapButton(button, Device().SwappedButtons()), POINT{0, 0}}; }

void RememberCursor(Start& s, bool restore) {
  if (restore) s.cursor = Device().CursorPos();
}

void PutCursorBack(const Start& s, bool restore, unsigned restoreDelay) {
  if (!restore) return;
  Device().Pause(restoreDelay);
  MoveTo(s.cursor);
}

POINT OnScreen(HWND window, POINT p) {
  WindowToScreen(window, p);
  return p;
}

// The click of MouseClick from its fourth step on: the point is on the
// screen already.
void ClickOnScreen(POINT p, int mapped, bool twice, unsigned preDelay, unsigned holdExtra) {
  MoveTo(p);
  Device().Pause(preDelay);
  for (int i = 0; i < (twice ? 2 : 1); ++i) {
    if (i > 0) Device().Pause(10);
    SendButtonAt(ClickDownFlag(mapped), p);
    Device().Pause(HoldTime(holdExtra));
    SendButtonAt(ClickUpFlag(mapped), p);
  }
}

// The end of every drag: the target, the hold, the release, the cursor back.
void Release(const Start& s, POINT b, bool restore, unsigned restoreDelay, unsigned holdExtra) {
  MoveTo(b);
  Device().Pause(100);
  Device().Pause(HoldTime(8 + holdExtra));
  SendButtonAt(DragUpFlag(s.mapped), b);
  PutCursorBack(s, restore, restoreDelay);
}

// Drags between two screen points through the two computed waypoints.
void DragOnScreen(const Start& s, POINT a, POINT b, bool restore, unsigned restoreDelay,
                  unsigned holdExtra, unsigned preDelay, BYTE waypoints,
                  unsigned afterPressDelay) {
  MoveTo(a);
  Device().Pause(preDelay);
  SendButtonAt(DragDownFlag(s.mapped), a);
  Device().Pause(afterPressDelay);
  DragWaypoints w = DragWaypointsFor(a, b, waypoints);
  MoveTo(w.first);
  Device().Pause(50);
  if (waypoints != 0) {
    MoveTo(w.second);
    Device().Pause(50);
  }
  MoveCursorTo(b.x + 1, b.y - 1);
  Device().Pause(50);
  Release(s, b, restore, restoreDelay, holdExtra);
}

// Drags from a through the given screen points with a random pause after
// each, then releases at b.
bool DragThrough(HWND window, POINT a, const POINT* via, int count, POINT b, int button,
                 bool restore, unsigned stepDelay, unsigned restoreDelay, unsigned holdExtra,
                 unsigned preDelay) {
  Start s = Begin(button);
  if (!Device().WindowExists(window)) return false;
  RememberCursor(s, restore);
  POINT start = OnScreen(window, a);
  MoveTo(start);
  Device().Pause(preDelay);
  SendButtonAt(DragDownFlag(s.mapped), start);
  for (int i = 0; i < count; ++i) {
    MoveTo(OnScreen(window, via[i]));
    Device().Pause(HoldTime(8 + stepDelay));
  }
  Release(s, OnScreen(window, b), restore, restoreDelay, holdExtra);
  return true;
}

}  // namespace

void WindowToScreen(HWND window, POINT& p) { p = Device().WindowToScreen(window, p); }

void MoveCursorTo(int x, int y) {
  Device().SendMouse(MoveRecordTo(x, y, Device().ScreenWidth(), Device().ScreenHeight()));
}

bool MouseClick(HWND window, int x, int y, int button, bool restore, bool twice,
                unsigned restoreDelay, unsigned preDelay, unsigned holdExtra) {
  Start s = Begin(button);
  if (!Device().WindowExists(window)) return false;
  RememberCursor(s, restore);
  ClickOnScreen(OnScreen(window, POINT{x, y}), s.mapped, twice, preDelay, holdExtra);
  PutCursorBack(s, restore, restoreDelay);
  return true;
}

bool MouseClickInRect(HWND window, int left, int top, int right, int bottom, int button,
                      bool restore, bool twice, unsigned restoreDelay, unsigned preDelay,
                      unsigned holdExtra) {
  Start s = Begin(button);
  POINT p = RandomPointOf(left, top, right, bottom);
  if (!Device().WindowExists(window)) return false;
  RememberCursor(s, restore);
  ClickOnScreen(OnScreen(window, p), s.mapped, twice, preDelay, holdExtra);
  PutCursorBack(s, restore, restoreDelay);
  return true;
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
  if (!Device().WindowExists(window)) return false;
  RememberCursor(s, restore);
  POINT pa = RandomPointOf(a);
  POINT pb = RandomPointOf(b);
  DragOnScreen(s, OnScreen(window, pa), OnScreen(window, pb), restore, restoreDelay, holdExtra,
               preDelay, waypoints, afterPressDelay);
  return true;
}

bool DragPointToPoint(HWND window, POINT a, POINT b, int button, bool restore,
                      unsigned restoreDelay, unsigned holdExtra, unsigned preDelay,
                      BYTE waypoints, unsigned afterPressDelay) {
  Start s = Begin(button);
  if (!Device().WindowExists(window)) return false;
  RememberCursor(s, restore);
  DragOnScreen(s, OnScreen(window, a), OnScreen(window, b), restore, restoreDelay, holdExtra,
               preDelay, waypoints, afterPressDelay);
  return true;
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
  if (!Device().WindowExists(window)) return false;
  RememberCursor(s, restore);
  POINT target = OnScreen(window, POINT{x, y});
  MoveTo(target);
  Device().Pause(static_cast<unsigned>(RandomOffset(8)) + 50);
  bool moved = false;
  for (int i = 0; i < (twice ? 2 : 1); ++i) {
    if (i > 0) Device().Pause(10);
    DWORD start = Device().Ticks();
    SendButtonAt(DragDownFlag(s.mapped), target);
    Device().Pause(HoldTime(8));
    while (static_cast<DWORD>(Device().Ticks() - start) < holdTime) {
      POINT c = Device().CursorPos();
      if (std::abs(c.x - target.x) > 5 || std::abs(c.y - target.y) > 5) {
        moved = true;
        break;
      }
      Device().Pause(5);
    }
    // At the target even when the user took the cursor away: released
    // elsewhere, the press would become a drag onto that place.
    SendButtonAt(DragUpFlag(s.mapped), target);
  }
  PutCursorBack(s, restore, restoreDelay);
  return !moved;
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
  Device().Pause(afterDelay);
}

bool MoveCursorInRect(HWND window, RECT r, bool restore, unsigned delay) {
  POINT p = RandomPointOf(r);
  return MoveCursorToWindowPoint(window, p.x, p.y, restore, delay);
}

bool MoveCursorToWindowPoint(HWND window, int x, int y, bool restore, unsigned delay) {
  if (!Device().WindowExists(window)) return false;
  POINT cursor = restore ? Device().CursorPos() : POINT{0, 0};
  MoveTo(OnScreen(window, POINT{x, y}));
  if (restore) {
    Device().Pause(delay);
    MoveTo(cursor);
  }
  return true;
}
