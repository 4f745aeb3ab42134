#include "framework/button.h"

HICON CButton::SetIcon(HICON icon) {
  return reinterpret_cast<HICON>(
      SendMessageA(hwnd(), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
}

void CButton::SetButtonStyle(UINT style, bool redraw) {
  SendMessageA(hwnd(), BM_SETSTYLE, style, redraw ? TRUE : FALSE);
}
