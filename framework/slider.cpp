#include "framework/slider.h"

#include <commctrl.h>

void CSliderCtrl::SetRange(int minimum, int maximum, bool redraw) {
  SendMessageA(hwnd(), TBM_SETRANGEMIN, FALSE, minimum);
  SendMessageA(hwnd(), TBM_SETRANGEMAX, redraw ? TRUE : FALSE, maximum);
}

void CSliderCtrl::SetTicFreq(int frequency) {
  SendMessageA(hwnd(), TBM_SETTICFREQ, static_cast<WPARAM>(frequency), 0);
}

int CSliderCtrl::GetPos() const { return static_cast<int>(SendMessageA(hwnd(), TBM_GETPOS, 0, 0)); }

void CSliderCtrl::SetPos(int position) { SendMessageA(hwnd(), TBM_SETPOS, TRUE, position); }
