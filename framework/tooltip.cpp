#include "framework/tooltip.h"

#include <commctrl.h>

#include "framework/app.h"

CToolTipCtrl::~CToolTipCtrl() {
  HWND w = UnsubclassWindow();
  if (w != nullptr) DestroyWindow(w);
}

bool CToolTipCtrl::Create(const CWnd& parent, DWORD style) {
  if (hwnd() != nullptr) return false;
  EnsureCommonControls();
  HWND w = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | style, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent.hwnd(), nullptr,
                           ResourceModule(), nullptr);
  if (w == nullptr) return false;
  // Bound so that the object forgets the window when its owner destroys it.
  SubclassWindow(w);
  return true;
}

void CToolTipCtrl::Activate(bool active) {
  SendMessageA(hwnd(), TTM_ACTIVATE, active ? TRUE : FALSE, 0);
}

int CToolTipCtrl::GetToolCount() const {
  return static_cast<int>(SendMessageA(hwnd(), TTM_GETTOOLCOUNT, 0, 0));
}

bool CToolTipCtrl::AddTool(const CWnd& window, const std::string& text, const RECT& rect,
                           UINT_PTR id) {
  TOOLINFOA info = {};
  info.cbSize = sizeof info;
  info.hwnd = window.hwnd();
  info.uId = id;
  info.rect = rect;
  info.hinst = nullptr;
  info.lpszText = const_cast<char*>(text.c_str());
  return SendMessageA(hwnd(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)) != FALSE;
}

void CToolTipCtrl::UpdateTipText(const std::string& text, const CWnd& window, UINT_PTR id) {
  TOOLINFOA info = {};
  info.cbSize = sizeof info;
  info.hwnd = window.hwnd();
  info.uId = id;
  info.lpszText = const_cast<char*>(text.c_str());
  SendMessageA(hwnd(), TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::RelayEvent(const MSG& message) {
  SendMessageA(hwnd(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}
