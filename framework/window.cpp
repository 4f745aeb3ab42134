#include "framework/window.h"

#include <vector>

namespace {

// The properties that hold a window's object and the procedure that was
// there before the trampoline.
const char kObjectProperty[] = "TarrowinWindowObject";
const char kOldProcProperty[] = "TarrowinOldProc";

POINT PointOf(LPARAM lp) {
  return POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
}

}  // namespace

CWnd::~CWnd() { UnsubclassWindow(); }

CWnd* CWnd::FromHandle(HWND w) {
  if (w == nullptr) return nullptr;
  return static_cast<CWnd*>(GetPropA(w, kObjectProperty));
}

void CWnd::Bind(HWND w) {
  hwnd_ = w;
  SetPropA(w, kObjectProperty, this);
  old_proc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::Trampoline)));
  SetPropA(w, kOldProcProperty, reinterpret_cast<HANDLE>(old_proc_));
}

bool CWnd::SubclassWindow(HWND w) {
  if (w == nullptr || hwnd_ != nullptr || FromHandle(w) != nullptr || !IsWindow(w)) return false;
  hwnd_ = w;
  PreSubclassWindow();
  Bind(w);
  return true;
}

bool CWnd::SubclassDlgItem(int id, const CWnd& parent) {
  return SubclassWindow(::GetDlgItem(parent.hwnd(), id));
}

HWND CWnd::UnsubclassWindow() {
  HWND w = hwnd_;
  if (w == nullptr) return nullptr;
  // A procedure installed after ours keeps ours in its chain; taking ours
  // out from under it would break the chain, so ours stays and passes
  // every message on to the old procedure, kept in its property.
  if (GetWindowLongPtrA(w, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&CWnd::Trampoline)) {
    SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old_proc_));
    RemovePropA(w, kOldProcProperty);
  }
  if (FromHandle(w) == this) RemovePropA(w, kObjectProperty);
  hwnd_ = nullptr;
  return w;
}

LRESULT CALLBACK CWnd::Trampoline(HWND w, UINT message, WPARAM wp, LPARAM lp) {
  CWnd* self = FromHandle(w);
  if (self == nullptr) {
    // Our procedure left in a chain after its object let go.
    auto old = reinterpret_cast<WNDPROC>(GetPropA(w, kOldProcProperty));
    if (message == WM_NCDESTROY) RemovePropA(w, kOldProcProperty);
    if (old == nullptr) return DefWindowProcA(w, message, wp, lp);
    return CallWindowProcA(old, w, message, wp, lp);
  }
  const Message saved = self->current_;
  self->current_ = Message{message, wp, lp};
  LRESULT result;
  if (message == WM_NCDESTROY) {
    result = self->Default();
    self->UnsubclassWindow();
  } else {
    result = self->WindowProc(message, wp, lp);
  }
  self->current_ = saved;
  return result;
}

LRESULT CWnd::Default() {
  if (hwnd_ == nullptr) return 0;
  if (old_proc_ == nullptr) {
    return DefWindowProcA(hwnd_, current_.message, current_.wp, current_.lp);
  }
  return CallWindowProcA(old_proc_, hwnd_, current_.message, current_.wp, current_.lp);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return OnEraseBkgnd(reinterpret_cast<HDC>(wp));
    case WM_SIZE:
      OnSize(static_cast<UINT>(wp), static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp)));
      return 0;
    case WM_TIMER:
      OnTimer(static_cast<UINT_PTR>(wp));
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(static_cast<UINT>(wp), PointOf(lp));
      return 0;
    case WM_LBUTTONDOWN:
      OnLButtonDown(static_cast<UINT>(wp), PointOf(lp));
      return 0;
    case WM_SETCURSOR:
      return OnSetCursor(reinterpret_cast<HWND>(wp), LOWORD(lp), HIWORD(lp));
    case WM_KILLFOCUS:
      OnKillFocus(reinterpret_cast<HWND>(wp));
      return 0;
    case WM_CAPTURECHANGED:
      OnCaptureChanged(reinterpret_cast<HWND>(lp));
      return 0;
    case WM_HSCROLL:
      OnHScroll(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
      return 0;
    case WM_SYSCOMMAND:
      OnSysCommand(static_cast<UINT>(wp), lp);
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_QUERYDRAGICON:
      return reinterpret_cast<LRESULT>(OnQueryDragIcon());
    case WM_COMMAND: {
      const UINT id = LOWORD(wp), code = HIWORD(wp);
      HWND control = reinterpret_cast<HWND>(lp);
      CWnd* child = FromHandle(control);
      if (child != nullptr && child != this && child->OnReflectedCommand(code)) return 0;
      if (OnCommand(id, code, control)) return 0;
      return Default();
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      CWnd* child = item != nullptr && item->CtlType != ODT_MENU ? FromHandle(item->hwndItem) : nullptr;
      if (child == nullptr || child == this) return Default();
      child->DrawItem(*item);
      return TRUE;
    }
  }
  return Default();
}

bool CWnd::PreTranslateMessage(MSG&) { return false; }

RECT CWnd::GetClientRect() const {
  RECT r{0, 0, 0, 0};
  ::GetClientRect(hwnd_, &r);
  return r;
}

RECT CWnd::GetWindowRect() const {
  RECT r{0, 0, 0, 0};
  ::GetWindowRect(hwnd_, &r);
  return r;
}

void CWnd::ModifyStyle(DWORD remove, DWORD add) {
  DWORD style = GetStyle();
  SetWindowLongPtrA(hwnd_, GWL_STYLE, static_cast<LONG_PTR>((style & ~remove) | add));
}

void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(HDC) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnMouseMove(UINT, POINT) { Default(); }
void CWnd::OnLButtonDown(UINT, POINT) { Default(); }
BOOL CWnd::OnSetCursor(HWND, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnKillFocus(HWND) { Default(); }
void CWnd::OnCaptureChanged(HWND) { Default(); }
void CWnd::OnHScroll(UINT, UINT, HWND) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnDestroy() { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
bool CWnd::OnCommand(UINT, UINT, HWND) { return false; }
bool CWnd::OnReflectedCommand(UINT) { return false; }
void CWnd::DrawItem(const DRAWITEMSTRUCT&) {}

std::string WindowGetText(HWND w) {
  int length = GetWindowTextLengthA(w);
  if (length <= 0) return std::string();
  std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
  int got = GetWindowTextA(w, text.data(), length + 1);
  return std::string(text.data(), got > 0 ? static_cast<size_t>(got) : 0);
}

void WindowSetText(HWND w, const std::string& text) { SetWindowTextA(w, text.c_str()); }
