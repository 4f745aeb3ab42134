#include "framework/data_exchange.h"

#include <commctrl.h>

#include "framework/window.h"

HWND DataExchange::Item(int id) const { return dialog_.GetDlgItem(id); }

void DataExchange::Control(int id, CWnd& control) {
  if (control.hwnd() == nullptr) control.SubclassDlgItem(id, dialog_);
}

void DataExchange::Check(int id, int& value) {
  HWND w = Item(id);
  if (w == nullptr) return;
  if (save_) {
    value = static_cast<int>(SendMessageA(w, BM_GETCHECK, 0, 0));
  } else {
    SendMessageA(w, BM_SETCHECK, static_cast<WPARAM>(value), 0);
  }
}

void DataExchange::Text(int id, std::string& value) {
  HWND w = Item(id);
  if (w == nullptr) return;
  if (save_) {
    value = WindowGetText(w);
  } else {
    WindowSetText(w, value);
  }
}

void DataExchange::ComboIndex(int id, int& index) {
  HWND w = Item(id);
  if (w == nullptr) return;
  if (save_) {
    index = static_cast<int>(SendMessageA(w, CB_GETCURSEL, 0, 0));
  } else {
    SendMessageA(w, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
}

void DataExchange::SliderPosition(int id, int& position) {
  HWND w = Item(id);
  if (w == nullptr) return;
  if (save_) {
    position = static_cast<int>(SendMessageA(w, TBM_GETPOS, 0, 0));
  } else {
    SendMessageA(w, TBM_SETPOS, TRUE, static_cast<LPARAM>(position));
  }
}
