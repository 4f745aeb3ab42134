// CWnd: one C++ object bound to one window handle, with every message of
// that window dispatched to virtual On... handlers.
//
// Binding. An object is bound to a window by subclassing it: the object is
// stored in a window property and the window procedure is replaced by one
// trampoline shared by every bound window. From then on every message goes
// to the object's WindowProc, which cracks the common messages into the
// handlers below; a handler that wants the window's own behaviour calls
// Default(), which passes the message being handled to the procedure that
// was there before. Dialogs are bound before their first message (see
// dialog.h); controls of a dialog are bound with SubclassDlgItem. When the
// window is destroyed (WM_NCDESTROY) the object lets go of it: the old
// procedure comes back, the property goes, hwnd() is null again.
//
// Notifications that a child sends to its parent are offered to the child's
// object first (reflection): WM_COMMAND to OnReflectedCommand, WM_DRAWITEM
// to DrawItem. Only then does the parent see a command in OnCommand.
//
// Windows build only; one thread (the user-interface thread) owns the
// windows and their objects.
#pragma once

#include <windows.h>

#include <string>

class CWnd {
 public:
  CWnd() = default;
  // A window still bound is let go of (not destroyed).
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND hwnd() const { return hwnd_; }
  // The object bound to a window, or null.
  static CWnd* FromHandle(HWND w);

  // Binds this object to an existing window: PreSubclassWindow runs (with
  // hwnd() already set), then the window procedure is replaced. False, and
  // nothing changes, when w is null, this object is bound already or the
  // window has an object.
  bool SubclassWindow(HWND w);
  // The same for the control with this id in the parent window.
  bool SubclassDlgItem(int id, const CWnd& parent);
  // Lets go of the window: its own procedure comes back. Returns it.
  HWND UnsubclassWindow();

  // The dispatcher. Override it for a message that has no handler below;
  // pass everything else on to the base class's.
  virtual LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp);
  // Called by the modal loop for each message to this window or one of its
  // children, before it is dispatched; true: the message is consumed.
  virtual bool PreTranslateMessage(MSG& message);

  // Window chores, plain wrappers on hwnd().
  HWND GetDlgItem(int id) const { return ::GetDlgItem(hwnd_, id); }
  RECT GetClientRect() const;
  RECT GetWindowRect() const;
  void Invalidate(bool erase = true) { ::InvalidateRect(hwnd_, nullptr, erase ? TRUE : FALSE); }
  void UpdateWindow() { ::UpdateWindow(hwnd_); }
  void EnableWindow(bool enable) { ::EnableWindow(hwnd_, enable ? TRUE : FALSE); }
  DWORD GetStyle() const { return static_cast<DWORD>(GetWindowLongPtrA(hwnd_, GWL_STYLE)); }
  // Style bits removed, then added; no frame change is sent.
  void ModifyStyle(DWORD remove, DWORD add);
  // A timer that posts WM_TIMER with this id to the window (OnTimer);
  // arming an id again replaces its pending timer.
  bool SetTimer(UINT_PTR id, UINT ms) { return ::SetTimer(hwnd_, id, ms, nullptr) != 0; }
  bool KillTimer(UINT_PTR id) { return ::KillTimer(hwnd_, id) != FALSE; }

 protected:
  // The window's own handling of the message being dispatched.
  LRESULT Default();

  // Runs in SubclassWindow before the procedure is replaced.
  virtual void PreSubclassWindow() {}

  // Handlers. Each default runs Default() and returns what it gives.
  virtual void OnPaint();
  virtual BOOL OnEraseBkgnd(HDC dc);
  virtual void OnSize(UINT type, int cx, int cy);
  virtual void OnTimer(UINT_PTR id);
  virtual void OnMouseMove(UINT flags, POINT point);
  virtual void OnLButtonDown(UINT flags, POINT point);
  virtual BOOL OnSetCursor(HWND window, UINT hit_test, UINT message);
  virtual void OnKillFocus(HWND new_focus);
  virtual void OnCaptureChanged(HWND new_capture);
  virtual void OnHScroll(UINT code, UINT position, HWND scroll_bar);
  virtual void OnSysCommand(UINT id, LPARAM lp);
  virtual void OnClose();
  virtual void OnDestroy();
  virtual HCURSOR OnQueryDragIcon();
  // A command (menu, accelerator, or a control's notification code with
  // its handle); true when handled. The default handles nothing.
  virtual bool OnCommand(UINT id, UINT code, HWND control);
  // A notification this control sent to its parent, offered here first;
  // true: handled, the parent does not see it.
  virtual bool OnReflectedCommand(UINT code);
  // WM_DRAWITEM of this owner-drawn control, reflected from its parent.
  virtual void DrawItem(const DRAWITEMSTRUCT& item);

 private:
  struct Message {
    UINT message = 0;
    WPARAM wp = 0;
    LPARAM lp = 0;
  };
  static LRESULT CALLBACK Trampoline(HWND w, UINT message, WPARAM wp, LPARAM lp);
  friend class CDialog;  // binds its window during creation
  void Bind(HWND w);

  HWND hwnd_ = nullptr;
  WNDPROC old_proc_ = nullptr;
  Message current_;
};

// Free helpers for window chores, found by name.
std::string WindowGetText(HWND w);
void WindowSetText(HWND w, const std::string& text);
