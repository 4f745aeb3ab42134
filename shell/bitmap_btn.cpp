#include "shell/bitmap_btn.h"

#include <string>

#include "framework/app.h"

namespace {

GdiBitmap LoadFace(UINT id) {
  return GdiBitmap(LoadBitmapA(ResourceModule(), MAKEINTRESOURCEA(static_cast<WORD>(id))));
}

}  // namespace

CBitmapBtn::~CBitmapBtn() {
  // The copied cursor is the button's own.
  if (HandCursor != nullptr) DestroyCursor(HandCursor);
}

void CBitmapBtn::LoadBitmaps(UINT normal, UINT hover, UINT pressed, UINT disabled) {
  NormalFace = LoadFace(normal);
  HoverFace = LoadFace(hover);
  PressedFace = LoadFace(pressed);
  DisabledFace = LoadFace(disabled);
  Hover = 0;
  ReleaseCapture();
}

HCURSOR CBitmapBtn::LoadHandCursor() {
  char folder[MAX_PATH] = {};
  UINT length = GetWindowsDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::string path = std::string(folder) + "\\winhlp32.exe";
  HMODULE module = LoadLibraryA(path.c_str());
  if (module == nullptr) return nullptr;
  HCURSOR copy = nullptr;
  HCURSOR hand = LoadCursorA(module, MAKEINTRESOURCEA(106));
  if (hand != nullptr) copy = CopyIcon(hand);
  FreeLibrary(module);
  return copy;
}

void CBitmapBtn::PreSubclassWindow() {
  const UINT style = static_cast<UINT>(GetStyle()) & 0xFFFF;
  // The default button first shows its hover face.
  if ((style & BS_DEFPUSHBUTTON) != 0) Hover = 1;
  SetButtonStyle(style | BS_OWNERDRAW, true);
  CButton::PreSubclassWindow();
  ModifyStyle(WS_TABSTOP, 0);
  if (HandCursor == nullptr) HandCursor = LoadHandCursor();
}

void CBitmapBtn::DrawItem(const DRAWITEMSTRUCT& item) {
  const GdiBitmap* face = &NormalFace;
  if (Latched != 0 && Hover == 0) {
    face = &PressedFace;
  } else if ((item.itemState & ODS_SELECTED) != 0) {
    face = &PressedFace;
  } else if (Hover != 0) {
    face = &HoverFace;
  } else if ((item.itemState & ODS_DISABLED) != 0) {
    face = &DisabledFace;
  }
  if (!*face) return;  // an empty face draws nothing
  const RECT client = GetClientRect();
  MemoryDC memory(item.hDC);
  Selection selected(memory, face->get());
  BitBlt(item.hDC, 0, 0, client.right - client.left, client.bottom - client.top, memory, 0, 0,
         SRCCOPY);
}

void CBitmapBtn::OnMouseMove(UINT flags, POINT point) {
  CButton::OnMouseMove(flags, point);
  // A drag that enters the button does not light it.
  if ((flags & MK_LBUTTON) != 0 && Hover == 0) return;
  HWND owner = GetWindow(hwnd(), GW_OWNER);
  if (owner == nullptr) owner = GetParent(hwnd());
  if (GetCapture() != hwnd() && GetActiveWindow() != nullptr && owner != nullptr) {
    Hover = 1;
    SetCapture(hwnd());
    Invalidate(true);
    return;
  }
  POINT screen = point;
  ClientToScreen(hwnd(), &screen);
  HWND under = WindowFromPoint(screen);
  if (under == nullptr || under == hwnd()) return;  // still inside
  if (Hover == 1) {
    Hover = 0;
    Invalidate(true);
  }
  if ((flags & MK_LBUTTON) == 0) ReleaseCapture();
}

void CBitmapBtn::OnCaptureChanged(HWND new_capture) {
  if (Hover == 1) {
    ReleaseCapture();
    Invalidate(true);
  }
  CButton::OnCaptureChanged(new_capture);
}

void CBitmapBtn::OnKillFocus(HWND new_focus) {
  CButton::OnKillFocus(new_focus);
  Hover = 0;
  Invalidate(true);
}

BOOL CBitmapBtn::OnEraseBkgnd(HDC) { return FALSE; }

BOOL CBitmapBtn::OnSetCursor(HWND, UINT, UINT) {
  if (HandCursor == nullptr) return FALSE;
  SetCursor(HandCursor);
  return TRUE;
}

LRESULT CBitmapBtn::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
  if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) && TakesPress && TakesPress()) {
    PressTaken = true;
    // The cursor is still over the button: it lights up again, as at a
    // move onto it, and holds the capture to see the cursor leave.
    Hover = 1;
    SetCapture(hwnd());
    Invalidate(true);
    return 0;
  }
  if (PressTaken) {
    if (message == WM_LBUTTONUP) {
      PressTaken = false;
      return 0;
    }
    if (message == WM_CAPTURECHANGED) PressTaken = false;
    if (message == WM_MOUSEMOVE) {
      // With the button held and the capture here, the button's own
      // handling of a move pushes it: the move is hovering only.
      const LRESULT result = CButton::WindowProc(message, wp, lp);
      SendMessageA(hwnd(), BM_SETSTATE, FALSE, 0);
      return result;
    }
  }
  return CButton::WindowProc(message, wp, lp);
}

bool CBitmapBtn::PreTranslateMessage(MSG& message) {
  InitToolTip();
  if (ToolTip.hwnd() != nullptr) ToolTip.RelayEvent(message);
  return CButton::PreTranslateMessage(message);
}

void CBitmapBtn::InitToolTip() {
  if (ToolTip.hwnd() != nullptr || hwnd() == nullptr) return;
  if (ToolTip.Create(*this, 0)) ToolTip.Activate(false);
}

void CBitmapBtn::SetTooltipText(const std::string* text, bool activate) {
  if (text == nullptr) return;
  InitToolTip();
  if (ToolTip.hwnd() == nullptr) return;
  if (ToolTip.GetToolCount() == 0) ToolTip.AddTool(*this, *text, GetClientRect(), 1);
  ToolTip.UpdateTipText(*text, *this, 1);
  ToolTip.Activate(activate);
}

void CBitmapBtn::ActivateTooltip(bool activate) {
  if (ToolTip.hwnd() != nullptr && ToolTip.GetToolCount() > 0) ToolTip.Activate(activate);
}

void CBitmapBtn::SetLatched(bool latched) {
  const int value = latched ? 1 : 0;
  if (value == Latched) return;
  Latched = value;
  Invalidate(true);
}
