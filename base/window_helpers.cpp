#include "base/window_helpers.h"

#include <cstring>

#include "base/geometry.h"

namespace {
RECT WindowRect(HWND w) {
  RECT r{0, 0, 0, 0};
  GetWindowRect(w, &r);
  return r;
}
}  // namespace

void PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void WaitPumping(unsigned ms) {
  DWORD start = GetTickCount();
  while (static_cast<DWORD>(GetTickCount() - start) < ms) {
    PumpMessages();
    Sleep(1);
  }
}

bool IsMouseButtonDown(int button) {
  bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
  int key;
  if (button == 0) {
    key = swapped ? VK_RBUTTON : VK_LBUTTON;
  } else {
    key = swapped ? VK_LBUTTON : VK_RBUTTON;
  }
  return (GetAsyncKeyState(key) & 0x8000) != 0;
}

INPUT MouseRecordAt(POINT screen, DWORD buttons) {
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = (screen.x * 65536 + sw - 1) / sw;
  in.mi.dy = (screen.y * 65536 + sh - 1) / sh;
  in.mi.dwFlags = buttons | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return in;
}

void SendMouseAt(POINT screen, DWORD buttons) {
  INPUT in = MouseRecordAt(screen, buttons);
  SendInput(1, &in, sizeof(INPUT));
}

void PressAt(POINT screen, DWORD hold_ms) {
  SendMouseAt(screen);
  Sleep(60);
  SendMouseAt(screen, MOUSEEVENTF_LEFTDOWN);
  Sleep(hold_ms);
  SendMouseAt(screen, MOUSEEVENTF_LEFTUP);
  Sleep(60);
}

HWND GetTopLevelWindow(HWND w) {
  if (w == nullptr) return nullptr;
  HWND desktop = GetDesktopWindow();
  HWND current = w;
  while (current != desktop) {
    HWND parent = GetParent(current);
    if (parent == nullptr || parent == desktop) break;
    current = parent;
  }
  return current;
}

POINT WindowPointToScreen(HWND w, int x, int y) {
  RECT r = WindowRect(w);
  return POINT{x + r.left, y + r.top};
}

bool IsPointInWindow(HWND w, int x, int y) {
  RECT r = WindowRect(w);
  return x >= 0 && x <= r.right - r.left && y >= 0 && y <= r.bottom - r.top;
}

POINT ScreenPointToWindow(int x, int y, HWND w) {
  RECT r = WindowRect(w);
  return POINT{x - r.left, y - r.top};
}

RECT WindowRectToScreen(HWND w, int left, int top, int right, int bottom) {
  RECT r = WindowRect(w);
  return RECT{left + r.left, top + r.top, right + r.left, bottom + r.top};
}

void WindowPointToClient(HWND w, POINT& p) {
  RECT r = WindowRect(w);
  p.x += r.left;
  p.y += r.top;
  ScreenToClient(w, &p);
}

void ClientPointToWindow(HWND w, POINT& p) {
  ClientToScreen(w, &p);
  RECT r = WindowRect(w);
  p.x -= r.left;
  p.y -= r.top;
}

void ClientRectToWindow(HWND w, RECT& rect) {
  POINT a{rect.left, rect.top};
  POINT b{rect.right, rect.bottom};
  ClientPointToWindow(w, a);
  ClientPointToWindow(w, b);
  rect = RECT{a.x, a.y, b.x, b.y};
}

void WindowRectToClient(HWND w, RECT& rect) {
  POINT a{rect.left, rect.top};
  POINT b{rect.right, rect.bottom};
  WindowPointToClient(w, a);
  WindowPointToClient(w, b);
  rect = RECT{a.x, a.y, b.x, b.y};
}

bool IsWindowAtPoint(HWND w, int x, int y) {
  RECT r = WindowRect(w);
  return WindowFromPoint(POINT{x + r.left, y + r.top}) == w;
}

bool RectOverlapsWindow(HWND a, HWND b, int x1, int y1, int x2, int y2) {
  POINT p1{x1, y1};
  POINT p2{x2, y2};
  WindowPointToClient(b, p1);
  WindowPointToClient(b, p2);
  ClientToScreen(b, &p1);
  ClientToScreen(b, &p2);
  RECT screen{p1.x, p1.y, p2.x, p2.y};
  RECT ra = WindowRect(a);
  RECT out;
  IntersectRect(&out, &screen, &ra);
  return !(out.left == 0 && out.top == 0 && out.right == 0 && out.bottom == 0);
}

std::string GetExeFolder() {
  char path[261] = {0};
  GetModuleFileNameA(GetModuleHandleA(nullptr), path, sizeof(path));
  const char* last = std::strrchr(path, '\\');
  if (last == nullptr) return std::string();
  return std::string(static_cast<const char*>(path), last + 1);
}

bool CopyTextToClipboard(HWND w, const char* text) {
  size_t len = std::strlen(text);
  HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, len + 1);
  if (mem == nullptr) return false;
  void* p = GlobalLock(mem);
  if (p != nullptr) {
    std::memcpy(p, text, len + 1);
    GlobalUnlock(mem);
  }
  OpenClipboard(w);
  EmptyClipboard();
  SetClipboardData(CF_OEMTEXT, mem);
  return CloseClipboard() != 0;
}

bool CopyTextToClipboard(HWND w, const std::string& text) {
  return CopyTextToClipboard(w, text.c_str());
}
