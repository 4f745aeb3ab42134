// What the tests of the skinned window share: a skinned dialog on the main
// dialog's template with its buttons and status display laid out as the
// main dialog lays them out, its collapse as the main dialog collapses,
// pixels read back from real windows, and real mouse input.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/gdi_holders.h"
#include "base/window_helpers.h"
#include "framework/data_exchange.h"
#include "res/resource.h"
#include "screen/image/gdi_picture.h"
#include "screen/image/resource_bitmap.h"
#include "shell/comrix_display.h"
#include "shell/main_dialog_layout.h"
#include "shell/skin_dialog.h"
#include "tests/base/pump_until.h"

// The client area of a window as it is painted, read through its DC.
inline Picture ClientPixels(HWND w) {
  RECT c;
  GetClientRect(w, &c);
  ClientDC dc(w);
  MemoryDC memory(dc);
  GdiBitmap bitmap(CreateCompatibleBitmap(dc, c.right, c.bottom));
  {
    Selection into(memory, bitmap);
    BitBlt(memory, 0, 0, c.right, c.bottom, dc, 0, 0, SRCCOPY);
  }
  return ToTrueColor(PictureFromBitmap(bitmap));
}

// The part (x, y, w, h) of a picture.
inline Picture Part(const Picture& p, int x, int y, int w, int h) {
  Picture out(w, h);
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      if (p.contains(x + i, y + j)) out.SetPixel(i, j, p.GetPixel(x + i, y + j));
    }
  }
  return out;
}

// A child window's rectangle in its parent's client coordinates.
inline RECT ChildRect(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Paints the window now.
inline void Repaint(HWND w) {
  InvalidateRect(w, nullptr, TRUE);
  UpdateWindow(w);
}

// A press or release of the primary button at a screen point. The record
// carries the point: under load Wine may report an earlier pointer position
// late, and a bare press would land there.
inline void MouseButtonAt(POINT screen, bool down) {
  SendMouseAt(screen, down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
}

inline POINT CentreOnScreen(HWND w) {
  RECT r;
  GetWindowRect(w, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

struct Command {
  UINT id;
  UINT code;
};

// The skinned dialog as the main dialog uses it: display bound and the
// controls placed in client pixels.
class SkinTestDialog : public CSkinDialog {
 public:
  SkinTestDialog() : CSkinDialog(IDD_MAIN_DIALOG, IDB_SKIN, nullptr), Display(always_hint) {}

  bool always_hint = false;
  ComrixDisplay Display;
  std::vector<Command> commands;
  std::function<void(SkinTestDialog&)> on_init;
  std::function<void(SkinTestDialog&, UINT_PTR)> on_timer;

  CBitmapBtn& autoplay() { return AutoPlayButton; }
  CBitmapBtn& play_hint() { return PlayHintButton; }
  CBitmapBtn& show_hint() { return ShowHintButton; }
  CBitmapBtn& collapse() { return CollapseButton; }
  const RECT& text_rect(unsigned slot) const { return TextRects[slot]; }
  HFONT text_font() const { return TextFont.get(); }
  int expanded() const { return Expanded; }

  // The main dialog's collapse command: the display hides and the buttons
  // and the bottom edge move up by 232 (down when expanding).
  void ToggleCollapse() {
    CollapsedOffset = 232;
    const int shift = Expanded != 0 ? -CollapsedOffset : CollapsedOffset;
    for (int id : {IDC_AUTOPLAY_BUTTON, IDC_SHOW_HINT_BUTTON, IDC_PLAY_HINT_BUTTON,
                   IDC_COLLAPSE_BUTTON}) {
      HWND b = GetDlgItem(id);
      RECT r = ChildRect(b);
      MoveWindow(b, r.left, r.top + shift, r.right - r.left, r.bottom - r.top, TRUE);
    }
    ShowWindow(GetDlgItem(IDC_STATUS_DISPLAY), Expanded != 0 ? SW_HIDE : SW_SHOW);
    RECT w = GetWindowRect();
    MoveWindow(hwnd(), w.left, w.top, w.right - w.left, w.bottom - w.top + shift, TRUE);
    const int now = Expanded != 0 ? 0 : 1;
    ShowHintButton.EnableWindow(now != 0);
    Expanded = now;
    SetCollapseState(now);
  }

  bool OnCommand(UINT id, UINT code, HWND control) override {
    if (control != nullptr) commands.push_back(Command{id, code});
    return CSkinDialog::OnCommand(id, code, control);
  }

 protected:
  BOOL OnInitDialog() override {
    CSkinDialog::OnInitDialog();
    Display.SubclassDlgItem(IDC_STATUS_DISPLAY, *this);
    LayOutMainDialogControls(hwnd());
    SetWindowPos(hwnd(), HWND_TOPMOST, 40, 40, 0, 0, SWP_NOSIZE);
    if (on_init) on_init(*this);
    return TRUE;
  }
  void OnTimer(UINT_PTR id) override {
    if (on_timer) on_timer(*this, id);
  }
};

// A skinned dialog open for the length of a test.
class SkinnedWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    SendMouseAt(POINT{1200, 1000});  // away from the dialog
    ASSERT_TRUE(dialog_.Create());
    SetForegroundWindow(dialog_.hwnd());
    UpdateWindow(dialog_.hwnd());
    WaitPumping(30);
    skin_ = LoadBitmapResource(IDB_SKIN);
    ASSERT_FALSE(skin_.empty());
  }
  void TearDown() override {
    ReleaseCapture();
    if (dialog_.hwnd() != nullptr) DestroyWindow(dialog_.hwnd());
  }

  // The button's pixels as painted.
  Picture ButtonPixels(const CBitmapBtn& b) {
    RECT r = ChildRect(b.hwnd());
    return Part(ClientPixels(dialog_.hwnd()), r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
  // Waits until the button shows the face (a bitmap resource).
  ::testing::AssertionResult ShowsFace(const CBitmapBtn& b, int face) {
    Picture expected = LoadBitmapResource(face);
    bool same = PumpUntil([&] { return ButtonPixels(b) == expected; }, 2000);
    if (same) return ::testing::AssertionSuccess();
    for (int other = 138; other <= 165; ++other) {
      if (ButtonPixels(b) == LoadBitmapResource(other)) {
        return ::testing::AssertionFailure() << "shows face " << other << ", not " << face;
      }
    }
    return ::testing::AssertionFailure() << "shows no face, expected " << face;
  }

  SkinTestDialog dialog_;
  Picture skin_;
};
