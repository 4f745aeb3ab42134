// DataExchange: what DoDataExchange of a dialog works with. One object
// per UpdateData call; each call below does one control in the direction
// of the exchange: saving() reads controls into members, otherwise members
// are written to the controls.
//
//   void DoDataExchange(DataExchange& dx) override {
//     dx.Control(1045, SpeedSlider);   // bound on the first exchange
//     dx.Check(1043, AlwaysOnTopCheck);
//     dx.Text(1040, SoundFileText);
//   }
//
// A control id the dialog does not hold is skipped: nothing is read,
// nothing written. Windows build only.
#pragma once

#include <windows.h>

#include <string>

class CWnd;

class DataExchange {
 public:
  DataExchange(CWnd& dialog, bool save) : dialog_(dialog), save_(save) {}
  bool saving() const { return save_; }

  // Binds the control object to the dialog's control (subclassing it, so
  // its PreSubclassWindow runs) when it is not bound yet; both directions.
  void Control(int id, CWnd& control);
  // A check box: 0 clear, 1 checked, 2 indeterminate (BM_GETCHECK values).
  void Check(int id, int& value);
  // A window's text (an edit control).
  void Text(int id, std::string& value);
  // A combo box's selected index, -1 for none (CB_GETCURSEL/CB_SETCURSEL;
  // an index beyond the list leaves it without a selection).
  void ComboIndex(int id, int& index);
  // A trackbar's position (TBM_GETPOS/TBM_SETPOS with redraw).
  void SliderPosition(int id, int& position);

 private:
  HWND Item(int id) const;

  CWnd& dialog_;
  bool save_;
};
