// CSkinDialog: the base of a skinned dialog. The whole client area is
// painted from one skin bitmap, four push buttons are drawn from bitmap
// faces (CBitmapBtn), and six short texts, the text slots, are drawn
// straight onto the skin. It knows nothing of the game: the derived dialog
// decides what the buttons do, writes the slots with SetText, switches the
// AutoPlay button's look with SetAutoPlayState, and collapses or expands
// its window: it writes CollapsedOffset and Expanded, moves its controls,
// resizes the window and calls SetCollapseState; the next paint then draws
// the skin from row CollapsedOffset.
//
// The slots are anchored to the bottom of the client area (OnSize lays them
// out), so a collapsed window keeps them on its status and stats strips:
// slots 0 and 1 in white on the dark status strip, 2 to 5 in black on the
// stats strip.
//
// Windows build only; user-interface thread.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "base/gdi_holders.h"
#include "framework/dialog.h"
#include "shell/bitmap_btn.h"

class CSkinDialog : public CDialog {
 public:
  static constexpr unsigned kTextSlots = 6;

  // The dialog on its template, painted from the skin bitmap resource.
  CSkinDialog(UINT template_id, UINT skin_id, HWND parent);
  ~CSkinDialog() override;

  // Copies the text into the slot; with redraw its rectangle is invalidated
  // (erasing). False, and nothing changes, for a slot above 5.
  BOOL SetText(unsigned slot, const std::string& text, BOOL redraw);
  // On: the AutoPlay button reads STOP and both hint buttons are disabled.
  // Off: it reads AUTOPLAY again, Play Hint is enabled and Show Hint is
  // enabled exactly while the window is expanded. Then the dialog repaints.
  virtual void SetAutoPlayState(BOOL on);
  // The Collapse button reads COLLAPSE (expanded) or EXPAND; the dialog
  // repaints. Called after Expanded was set to the new state.
  virtual void SetCollapseState(BOOL expanded);
  // Replaces the text slots' font: the height is -points * 96 / 72 pixels
  // whatever the screen's resolution.
  void CreateTextFont(const char* face, int points, BOOL bold, BOOL italic);

 protected:
  // Binds the four buttons; a derived dialog's exchange calls this one.
  void DoDataExchange(DataExchange& dx) override;
  // Expanded, the window fitted to the skin, the client rectangle and the
  // buttons' faces.
  BOOL OnInitDialog() override;
  // Resizes the window so that its client area is the skin's size. A
  // template's dialog units depend on its font's metrics: with 6 x 13
  // pixels per unit pair the main dialog's template is the skin's size,
  // but a system whose "MS Sans Serif" is wider (Wine's is 7 pixels per 4
  // units) would show the client area past the skin's right edge.
  void FitClientToSkin();
  void OnPaint() override;
  BOOL OnEraseBkgnd(HDC dc) override;
  void OnSize(UINT type, int cx, int cy) override;

  CBitmapBtn AutoPlayButton;
  CBitmapBtn PlayHintButton;
  CBitmapBtn ShowHintButton;
  CBitmapBtn CollapseButton;
  GdiFont TextFont;
  std::array<std::string, kTextSlots> Texts;
  std::array<RECT, kTextSlots> TextRects{};
  GdiBitmap Skin;
  RECT ClientRect{0, 0, 0, 0};
  // 1 expanded, 0 collapsed; the derived dialog's collapse command writes it.
  int Expanded = 0;
  // The skin row a collapsed window is painted from (232 for the main skin).
  int CollapsedOffset = 0;
};
