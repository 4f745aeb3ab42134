// The bitmap buttons of the skinned dialog with real mouse input under
// Wine: the face follows hover, press and the enabled state; a click is the
// dialog's command; the tooltip and the cursor.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include "framework/dialog.h"
#include "tests/shell/shell_ui_testing.h"

namespace {

constexpr POINT kAway{1200, 1000};  // a screen point outside the dialog

TEST_F(SkinnedWindow, TheFaceLightsWhileTheMouseIsOverTheButton) {
  CBitmapBtn& b = dialog_.autoplay();
  ASSERT_TRUE(ShowsFace(b, IDB_AUTOPLAY_NORMAL));
  SendMouseAt(CentreOnScreen(b.hwnd()));
  EXPECT_TRUE(ShowsFace(b, IDB_AUTOPLAY_HOVER));
  EXPECT_TRUE(b.hover());
  EXPECT_EQ(GetCapture(), b.hwnd()) << "the lit button holds the capture to see the mouse leave";
  // Over another button: this one goes dark, that one lights.
  SendMouseAt(CentreOnScreen(dialog_.collapse().hwnd()));
  EXPECT_TRUE(ShowsFace(b, IDB_AUTOPLAY_NORMAL));
  EXPECT_TRUE(ShowsFace(dialog_.collapse(), IDB_COLLAPSE_HOVER));
  SendMouseAt(kAway);
  EXPECT_TRUE(ShowsFace(dialog_.collapse(), IDB_COLLAPSE_NORMAL));
  EXPECT_TRUE(PumpUntil([] { return GetCapture() == nullptr; }));
}

TEST_F(SkinnedWindow, APressShowsThePressedFaceAndTheClickIsTheDialogsCommand) {
  CBitmapBtn& b = dialog_.play_hint();
  const POINT centre = CentreOnScreen(b.hwnd());
  SendMouseAt(centre);
  ASSERT_TRUE(ShowsFace(b, IDB_PLAY_HINT_HOVER));
  MouseButtonAt(centre, true);
  EXPECT_TRUE(ShowsFace(b, IDB_PLAY_HINT_PRESSED)) << "pressed wins over hover";
  EXPECT_TRUE(dialog_.commands.empty());
  MouseButtonAt(centre, false);
  ASSERT_TRUE(PumpUntil([this] { return !dialog_.commands.empty(); }));
  EXPECT_EQ(dialog_.commands[0].id, static_cast<UINT>(IDC_PLAY_HINT_BUTTON));
  EXPECT_EQ(dialog_.commands[0].code, static_cast<UINT>(BN_CLICKED));
  EXPECT_EQ(dialog_.commands.size(), 1u);
  EXPECT_TRUE(ShowsFace(b, IDB_PLAY_HINT_HOVER)) << "still under the mouse after the click";
  SendMouseAt(kAway);
  EXPECT_TRUE(ShowsFace(b, IDB_PLAY_HINT_NORMAL));
}

// A press the button takes does not push it: neither a move while the
// button is held (as a late pointer report under load brings) nor the
// release does, and no click follows.
TEST_F(SkinnedWindow, APressTheButtonTakesNeverPushesIt) {
  CBitmapBtn& b = dialog_.autoplay();
  int taken = 0;
  b.TakesPress = [&taken] { return ++taken > 0; };
  const LPARAM inside = MAKELPARAM(20, 10);
  SendMessageA(b.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, inside);
  EXPECT_EQ(taken, 1);
  SendMessageA(b.hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(22, 11));
  EXPECT_EQ(SendMessageA(b.hwnd(), BM_GETSTATE, 0, 0) & BST_PUSHED, 0) << "pushed by the move";
  SendMessageA(b.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(22, 11));
  EXPECT_EQ(SendMessageA(b.hwnd(), BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
  // The button sends its click to the dialog within its release's handling.
  EXPECT_TRUE(dialog_.commands.empty()) << "no click from a taken press";
  b.TakesPress = nullptr;
  SendMouseAt(kAway);
}

TEST_F(SkinnedWindow, ADisabledButtonShowsItsDisabledFace) {
  CBitmapBtn& b = dialog_.collapse();
  b.EnableWindow(false);
  EXPECT_TRUE(ShowsFace(b, IDB_COLLAPSE_DISABLED));
  // A click on it is no command.
  const POINT centre = CentreOnScreen(b.hwnd());
  SendMouseAt(centre);
  MouseButtonAt(centre, true);
  MouseButtonAt(centre, false);
  WaitPumping(50);
  EXPECT_TRUE(dialog_.commands.empty());
  b.EnableWindow(true);
  SendMouseAt(kAway);
  EXPECT_TRUE(ShowsFace(b, IDB_COLLAPSE_NORMAL));
}

TEST_F(SkinnedWindow, ADragThatEntersTheButtonDoesNotLightIt) {
  CBitmapBtn& b = dialog_.autoplay();
  RECT r;
  GetWindowRect(b.hwnd(), &r);
  const POINT skin{r.left - 40, (r.top + r.bottom) / 2};  // on the skin, left of the button
  SendMouseAt(skin);
  MouseButtonAt(skin, true);
  const POINT centre = CentreOnScreen(b.hwnd());
  SendMouseAt(centre);
  WaitPumping(50);
  EXPECT_FALSE(b.hover());
  EXPECT_TRUE(ShowsFace(b, IDB_AUTOPLAY_NORMAL));
  MouseButtonAt(centre, false);
  SendMouseAt(kAway);
  WaitPumping(20);
}

TEST_F(SkinnedWindow, NewFacesShowAtTheNextPaintAndReleaseTheCapture) {
  CBitmapBtn& b = dialog_.autoplay();
  SendMouseAt(CentreOnScreen(b.hwnd()));
  ASSERT_TRUE(PumpUntil([&b] { return b.hover(); }));
  b.LoadBitmaps(IDB_STOP_NORMAL, IDB_STOP_HOVER, IDB_STOP_PRESSED, IDB_STOP_DISABLED);
  EXPECT_FALSE(b.hover());
  EXPECT_NE(GetCapture(), b.hwnd());
  // The next paint, before any other message: the new normal face.
  b.Invalidate(true);
  b.UpdateWindow();
  EXPECT_EQ(ButtonPixels(b), LoadBitmapResource(IDB_STOP_NORMAL));
  // The mouse is still there: its next move lights the new hover face. The
  // move is sent here, as no move is sure to come by itself.
  const POINT centre = CentreOnScreen(b.hwnd());
  SendMouseAt(POINT{centre.x + 1, centre.y});
  EXPECT_TRUE(ShowsFace(b, IDB_STOP_HOVER));
  SendMouseAt(kAway);
}

TEST_F(SkinnedWindow, ALatchedButtonShowsItsPressedFaceUntilTheMouseComes) {
  CBitmapBtn& b = dialog_.collapse();
  b.SetLatched(true);
  EXPECT_TRUE(ShowsFace(b, IDB_COLLAPSE_PRESSED));
  SendMouseAt(CentreOnScreen(b.hwnd()));
  EXPECT_TRUE(ShowsFace(b, IDB_COLLAPSE_HOVER));
  SendMouseAt(kAway);
  EXPECT_TRUE(ShowsFace(b, IDB_COLLAPSE_PRESSED));
  b.SetLatched(false);
  EXPECT_TRUE(ShowsFace(b, IDB_COLLAPSE_NORMAL));
}

TEST_F(SkinnedWindow, TheButtonsAreOwnerDrawnAndOutOfTheTabOrder) {
  for (CBitmapBtn* b : {&dialog_.autoplay(), &dialog_.show_hint(), &dialog_.play_hint(),
                        &dialog_.collapse()}) {
    const DWORD style = b->GetStyle();
    EXPECT_EQ(style & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
    EXPECT_EQ(style & WS_TABSTOP, 0u);
  }
}

TEST_F(SkinnedWindow, TheCursorOverAButtonIsTheHandWhenThereIsOne) {
  CBitmapBtn& b = dialog_.show_hint();
  const LRESULT r = SendMessageA(b.hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(b.hwnd()),
                                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  if (b.hand_cursor() == nullptr) {
    EXPECT_EQ(r, FALSE) << "no hand cursor: the default cursor stays";
  } else {
    EXPECT_EQ(r, TRUE);
    EXPECT_EQ(GetCursor(), b.hand_cursor());
  }
}

// A default push button lights at once, before its faces are reloaded.
TEST(DefaultButton, ShowsItsHoverFaceFromTheStartUntilTheFacesAreReloaded) {
  CDialog dialog(IDD_MAIN_DIALOG);
  ASSERT_TRUE(dialog.Create());
  CBitmapBtn show_hint;
  ASSERT_TRUE(show_hint.SubclassDlgItem(IDC_SHOW_HINT_BUTTON, dialog));
  EXPECT_TRUE(show_hint.hover()) << "Show Hint is the template's default button";
  CBitmapBtn autoplay;
  ASSERT_TRUE(autoplay.SubclassDlgItem(IDC_AUTOPLAY_BUTTON, dialog));
  EXPECT_FALSE(autoplay.hover());
  show_hint.LoadBitmaps(IDB_SHOW_HINT_NORMAL, IDB_SHOW_HINT_HOVER, IDB_SHOW_HINT_PRESSED,
                        IDB_SHOW_HINT_DISABLED);
  EXPECT_FALSE(show_hint.hover());
  DestroyWindow(dialog.hwnd());
}

// The tooltip is made by the first message of the modal loop that passes
// the button, and starts inactive.
TEST(Tooltip, ExistsInactiveOnceTheModalLoopRuns) {
  SkinTestDialog dialog;
  HWND tooltip = nullptr;
  std::string tooltip_class;
  int tools_before = -1, tools_after = -1;
  dialog.on_init = [](SkinTestDialog& d) {
    PostMessageA(d.autoplay().hwnd(), WM_NULL, 0, 0);
    d.SetTimer(1, 50);
  };
  dialog.on_timer = [&](SkinTestDialog& d, UINT_PTR) {
    d.KillTimer(1);
    tooltip = d.autoplay().tooltip().hwnd();
    if (tooltip != nullptr) {
      char name[64] = {};
      GetClassNameA(tooltip, name, sizeof name);
      tooltip_class = name;
      tools_before = d.autoplay().tooltip().GetToolCount();
      const std::string text = "Start or stop AutoPlay";
      d.autoplay().SetTooltipText(&text, false);
      d.autoplay().SetTooltipText(nullptr, true);  // nothing
      tools_after = d.autoplay().tooltip().GetToolCount();
    }
    d.EndDialog(IDOK);
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_NE(tooltip, nullptr);
  EXPECT_EQ(tooltip_class, TOOLTIPS_CLASSA);
  EXPECT_EQ(tools_before, 0);
  EXPECT_EQ(tools_after, 1);
  EXPECT_FALSE(IsWindow(tooltip)) << "it goes with the dialog";
  EXPECT_EQ(dialog.autoplay().tooltip().hwnd(), nullptr);
}

}  // namespace
