// CButton: a push button, check box or radio button of a dialog, bound by
// the data exchange. Only what the program asks of its buttons.
#pragma once

#include "framework/window.h"

class CButton : public CWnd {
 public:
  // Shows an icon on the button face (BM_SETIMAGE, IMAGE_ICON); returns the
  // icon shown before. The button does not own the icon.
  HICON SetIcon(HICON icon);
  // BM_SETSTYLE with redraw.
  void SetButtonStyle(UINT style, bool redraw = true);
};
