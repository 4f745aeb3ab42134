// CBitmapBtn: an owner-drawn push button that shows one of four bitmaps
// (faces) by its state: normal, hover, pressed, disabled. The faces carry
// the captions, so the button draws no text of its own. It lights up while
// the mouse is over it (it holds the mouse capture meanwhile), shows a hand
// cursor, and carries a tooltip that starts inactive. Clicks reach the
// dialog as ordinary button commands.
//
// Bound to an existing dialog button by the dialog's data exchange, which
// runs PreSubclassWindow: the button becomes owner-drawn and leaves the tab
// order. The faces come from LoadBitmaps and may be replaced at any time.
//
// Windows build only; user-interface thread.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "base/gdi_holders.h"
#include "framework/button.h"
#include "framework/tooltip.h"

class CBitmapBtn : public CButton {
 public:
  CBitmapBtn() = default;
  ~CBitmapBtn() override;

  // Replaces the four faces with these bitmap resources (a missing one
  // leaves its face empty), clears Hover and releases the mouse capture. It
  // does not repaint; callers invalidate.
  void LoadBitmaps(UINT normal, UINT hover, UINT pressed, UINT disabled);
  // Gives the tooltip its one tool (id 1, the button's client area) with
  // this text and activates it or not; nothing for a null text.
  void SetTooltipText(const std::string* text, bool activate);
  // Activates the tooltip when it has a tool.
  void ActivateTooltip(bool activate);
  // A latched button shows its pressed face while the cursor is not over it.
  void SetLatched(bool latched);
  // When set and true for a press of the button, the press is taken at
  // once and the button does not go down, so no click follows, nor does
  // its release or a move while it is held push the button: a press that
  // must not depend on its release reaching the button.
  std::function<bool()> TakesPress;

  // Makes sure the tooltip exists and relays the message to it.
  bool PreTranslateMessage(MSG& message) override;
  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override;

  bool hover() const { return Hover != 0; }
  bool latched() const { return Latched != 0; }
  HCURSOR hand_cursor() const { return HandCursor; }
  const CToolTipCtrl& tooltip() const { return ToolTip; }

 protected:
  void PreSubclassWindow() override;
  void DrawItem(const DRAWITEMSTRUCT& item) override;
  void OnMouseMove(UINT flags, POINT point) override;
  void OnCaptureChanged(HWND new_capture) override;
  void OnKillFocus(HWND new_focus) override;
  BOOL OnEraseBkgnd(HDC dc) override;
  BOOL OnSetCursor(HWND window, UINT hit_test, UINT message) override;

 private:
  // Creates the tooltip window, inactive, when it has none.
  void InitToolTip();
  // The hand cursor of "winhlp32.exe" in the Windows folder, copied; null
  // when it cannot be had.
  static HCURSOR LoadHandCursor();

  CToolTipCtrl ToolTip;
  int Latched = 0;
  int Hover = 0;
  // A press TakesPress took and whose release has not come: until then the
  // button sees its moves as plain hovering, not as a press held on it.
  bool PressTaken = false;
  GdiBitmap NormalFace;
  GdiBitmap HoverFace;
  GdiBitmap PressedFace;
  GdiBitmap DisabledFace;
  HCURSOR HandCursor = nullptr;
};
