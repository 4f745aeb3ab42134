#include "shell/main_dialog_layout.h"

#include <windows.h>

#include "res/resource.h"

namespace {

constexpr int kButtonWidth = 93;
constexpr int kButtonHeight = 32;
struct Place {
  int id, x, y;
};
constexpr Place kButtonPlaces[] = {{IDC_SHOW_HINT_BUTTON, 11, 235},
                                   {IDC_PLAY_HINT_BUTTON, 11, 267},
                                   {IDC_AUTOPLAY_BUTTON, 123, 235},
                                   {IDC_COLLAPSE_BUTTON, 123, 267}};

void MoveControl(HWND dialog, int id, int x, int y, int w, int h) {
  HWND control = GetDlgItem(dialog, id);
  if (control != nullptr) MoveWindow(control, x, y, w, h, TRUE);
}

}  // namespace

void LayOutMainDialogControls(HWND dialog) {
  for (const Place& p : kButtonPlaces) MoveControl(dialog, p.id, p.x, p.y, kButtonWidth, kButtonHeight);
  // The display over the skin's display area.
  MoveControl(dialog, IDC_STATUS_DISPLAY, 8, 11, 212, 177);
}
