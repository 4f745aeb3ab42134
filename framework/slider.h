// CSliderCtrl: a trackbar control (TBM_ messages).
#pragma once

#include "framework/window.h"

class CSliderCtrl : public CWnd {
 public:
  void SetRange(int minimum, int maximum, bool redraw);
  void SetTicFreq(int frequency);
  int GetPos() const;
  void SetPos(int position);  // with redraw
};
