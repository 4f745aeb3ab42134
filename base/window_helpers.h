// Helpers that call the windowing platform: message pumping, the physical
// mouse buttons, window-relative coordinates. Windows build only.
//
// Window-relative coordinates count from the top-left corner of the window's
// outer rectangle (GetWindowRect), like every game-window point.
#pragma once

#include <string>

#include "base/wintypes.h"

// Dispatches every pending message of the calling thread.
void PumpMessages();
// Waits ms milliseconds in 1 ms sleeps, pumping messages between them.
// The test comes first: a wait of 0 returns at once without pumping.
void WaitPumping(unsigned ms);

// Button 0 is the primary button, any other value the secondary; swapped
// buttons are honoured.
bool IsMouseButtonDown(int button);

// Real mouse input at a screen point, as a hand on the mouse gives it, for
// the tools and tests that work a window from outside. The record moves the
// pointer there and carries `buttons` (MOUSEEVENTF_ down/up flags; 0 for a
// plain move). Its absolute coordinate rounds up, so that the system's
// scaling back lands on the pixel meant.
INPUT MouseRecordAt(POINT screen, DWORD buttons = 0);
void SendMouseAt(POINT screen, DWORD buttons = 0);
// Moves to the point, presses the primary button there, holds it hold_ms
// and releases it, with a 60 ms settle before and after.
void PressAt(POINT screen, DWORD hold_ms);

// The top-level window that holds w (w itself for a top-level window).
HWND GetTopLevelWindow(HWND w);
POINT WindowPointToScreen(HWND w, int x, int y);
// The window rectangle is inclusive: x = right - left is still inside.
bool IsPointInWindow(HWND w, int x, int y);
POINT ScreenPointToWindow(int x, int y, HWND w);
RECT WindowRectToScreen(HWND w, int left, int top, int right, int bottom);
void WindowPointToClient(HWND w, POINT& p);
void ClientPointToWindow(HWND w, POINT& p);
void ClientRectToWindow(HWND w, RECT& r);
void WindowRectToClient(HWND w, RECT& r);
bool IsWindowAtPoint(HWND w, int x, int y);
bool RectOverlapsWindow(HWND a, HWND b, int x1, int y1, int x2, int y2);

// The program file's folder with its trailing backslash.
std::string GetExeFolder();

bool CopyTextToClipboard(HWND w, const char* text);
bool CopyTextToClipboard(HWND w, const std::string& text);
