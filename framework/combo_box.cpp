#include "framework/combo_box.h"

void CComboBox::ResetContent() { SendMessageA(hwnd(), CB_RESETCONTENT, 0, 0); }

int CComboBox::AddString(const std::string& text) {
  return static_cast<int>(
      SendMessageA(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

int CComboBox::GetCount() const { return static_cast<int>(SendMessageA(hwnd(), CB_GETCOUNT, 0, 0)); }

int CComboBox::GetCurSel() const {
  return static_cast<int>(SendMessageA(hwnd(), CB_GETCURSEL, 0, 0));
}

void CComboBox::SetCurSel(int index) {
  SendMessageA(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}
