// CAboutDlg: the About box (template 100), run modally from the Help menu.
// It shows the program's icon, name and version, the copyright notice, two
// links it paints itself (the website and the support contact, opened in
// the user's browser on a click), and two notices in small print.
// Windows build.
#pragma once

#include "base/gdi_holders.h"
#include "framework/dialog.h"

class CAboutDlg : public CDialog {
 public:
  // parent: the window the box belongs to (disabled while it is open).
  explicit CAboutDlg(HWND parent = nullptr);
  ~CAboutDlg() override;

  // The two notices in small print: a copyright warning and a trademark
  // notice, each kept once for the run.
  static const char* const kCopyrightWarning;
  static const char* const kTrademarkNotice;

  // The small-print font, made at the first paint; null before.
  HFONT small_print_font() const { return SmallPrintFont.get(); }

 protected:
  void OnPaint() override;
  void OnMouseMove(UINT flags, POINT point) override;
  void OnLButtonDown(UINT flags, POINT point) override;

 private:
  // Whether a point of the dialog's client area lies in a link area (the
  // link control's window rectangle).
  bool LinkAt(int link_id, POINT client) const;
  void PaintLink(HDC dc, int link_id, const char* text);
  void ShowNotice(int id, const char* text);

  GdiFont SmallPrintFont;
  GdiFont LinkFont;
};
