// Synthesised mouse input at game-window points: clicks and double clicks
// at a point or a random point of a rectangle, drags, cursor moves and bare
// presses and releases. Game-window points count from the window's outer
// top-left corner; rectangles are (left, top, right, bottom), and a random
// point of one never lies on its right or bottom edge.
//
// Buttons: 0 the user's primary button, 1 the secondary, 2 the middle one
// (swapped buttons are honoured). "restore" remembers the cursor first and
// puts it back at the end, after the restore delay. A hold lasts a random
// 0 to 7 ms plus the hold extra. Each press and release of a click, a drag
// or a held click carries its point, so it acts there even when the user
// moved the mouse during a pause; the bare press and release act at the
// cursor. Times are in milliseconds; every pause blocks without
// dispatching messages. All of it goes through InputDeviceInUse().
//
// The routines that take a window send their presses and releases to that
// window alone. Each record's point is turned into a screen point at the
// moment it is sent, and checked there: on the screen, and with the
// window's root window on top at that point. A press that fails the check
// is not sent, nor is one while the player holds a mouse button
// (PlayerButtonDown), and the routine sends no further button record; a
// drag whose release point would miss the window is not started. When the
// first press point, or a drag's target, would miss the window already as
// the routine begins, it is withheld there: the cursor does not move and
// nothing waits, so a wait costs its caller nothing. A release
// that fails the check after its press was sent goes back to the press
// point when that still shows the window, else to the point of the window
// that still shows nearest the press point (InputDevice::StackAbove), else,
// when nothing of it shows, where the press went: a button is never left
// down; such a drag did not reach its target and counts as withheld, for
// the target's reason. The cursor is not put back
// while the player holds a button. Such a routine returns false when the
// window no longer exists or its input was withheld, true when all of it
// was sent where it was meant to go; LastWithheld says why.
#pragma once

#include "base/wintypes.h"

// What the last routine that takes a window held back.
enum class Withheld {
  kNothing,      // all of its input was sent
  kNoWindow,     // the window no longer exists
  kButtonDown,   // a mouse button was held
  kOffScreen,    // the point lies off the primary screen
  kOwnWindow,    // a window of this program covers the point
  kOtherWindow,  // another program's window, or none, shows there
};
Withheld LastWithheld();

// Why a button record at point p of the window would not land on it now:
// the window gone, the point off the primary screen, or another window on
// top there; kNothing when it would. `screen`, when given, receives the
// point as it lies on the screen.
Withheld LandingAt(HWND window, POINT p, POINT* screen = nullptr);

// The player holds the button: 0 the primary, any other value the
// secondary one. While the player's mouse watch runs (InputDevice::
// PlayerWatch), the player's own presses and releases tell, and ours never
// count. Without it only the system's state is known, which shows a
// release of ours late: a button that reads down within
// kOwnReleaseSettle ms of our last release is looked at again, every
// kSettleStep ms (blocking), until it reads up or that time is over, and
// only then counts as the player's.
bool PlayerButtonDown(int button);
// The player holds the primary or the secondary button.
bool PlayerHoldsAButton();
// The longest a low-level hook may hold a record up before the system
// passes it on (Windows caps the hook timeout at a second).
constexpr DWORD kOwnReleaseSettle = 1000;
constexpr unsigned kSettleStep = 5;

bool MouseClick(HWND window, int x, int y, int button, bool restore, bool twice,
                unsigned restoreDelay, unsigned preDelay, unsigned holdExtra);
// Draws its point before it looks at the window.
bool MouseClickInRect(HWND window, int left, int top, int right, int bottom, int button,
                      bool restore, bool twice, unsigned restoreDelay, unsigned preDelay,
                      unsigned holdExtra);

bool ClickAt(HWND window, int x, int y, int button, bool restore, unsigned restoreDelay,
             unsigned preDelay, unsigned holdExtra);
bool DoubleClickAt(HWND window, int x, int y, int button, bool restore, unsigned restoreDelay,
                   unsigned preDelay, unsigned holdExtra);
bool ClickInRect(HWND window, RECT r, int button, bool restore, unsigned restoreDelay,
                 unsigned preDelay, unsigned holdExtra);
bool DoubleClickInRect(HWND window, RECT r, int button, bool restore, unsigned restoreDelay,
                       unsigned preDelay, unsigned holdExtra);

// Press at a random point of a, release at a random point of b. On the way
// the cursor passes one or two waypoints, then one pixel right of and above
// the target, then the target.
bool DragRectToRect(HWND window, RECT a, RECT b, int button, bool restore, unsigned restoreDelay,
                    unsigned holdExtra, unsigned preDelay, BYTE waypoints,
                    unsigned afterPressDelay);
bool DragPointToPoint(HWND window, POINT a, POINT b, int button, bool restore,
                      unsigned restoreDelay, unsigned holdExtra, unsigned preDelay,
                      BYTE waypoints, unsigned afterPressDelay);
// Drags through the given waypoints, each followed by a pause of 8 to 15 ms
// plus the step delay.
bool DragVia(HWND window, POINT a, POINT w, POINT b, int button, bool restore, unsigned stepDelay,
             unsigned restoreDelay, unsigned holdExtra, unsigned preDelay);
bool DragViaTwo(HWND window, POINT a, POINT w1, POINT w2, POINT b, int button, bool restore,
                unsigned stepDelay, unsigned restoreDelay, unsigned holdExtra, unsigned preDelay);
// Drags through steps - 1 evenly spaced points between a and b.
bool DragInSteps(HWND window, POINT a, POINT b, int steps, int button, bool restore,
                 unsigned stepDelay, unsigned restoreDelay, unsigned holdExtra, unsigned preDelay);

// Presses and holds for holdTime while the cursor stays within 5 px of the
// point; false when the user moved it away, which ends the hold early. The
// release goes to the point in either case.
bool HoldClickAt(HWND window, int x, int y, int button, unsigned holdTime, bool restore,
                 bool twice, unsigned restoreDelay);

// A pause, one press (or release) record at the cursor, a pause.
void PressMouseButton(int button, unsigned preDelay, unsigned afterDelay);
void ReleaseMouseButton(int button, unsigned preDelay, unsigned afterDelay);

// One absolute move to a point of the primary screen.
void MoveCursorTo(int x, int y);
bool MoveCursorInRect(HWND window, RECT r, bool restore, unsigned delay);
bool MoveCursorToWindowPoint(HWND window, int x, int y, bool restore, unsigned delay);

// A game-window point to a screen point, in place.
void WindowToScreen(HWND window, POINT& p);
