// The framework's windows and dialogs on real windows and real messages
// under Wine: when a dialog's object is bound, how messages are dispatched
// and reflected, subclassed controls, the modal loop and its commands.
#include <windows.h>

#include <gtest/gtest.h>

#include "framework/app.h"
#include "framework/data_exchange.h"
#include "framework/dialog.h"
#include "framework/window.h"
#include "tests/framework/test_dialog.h"

namespace {

// A control object that records what reaches it.
class RecordingControl : public CWnd {
 public:
  std::vector<UINT> messages;
  std::vector<UINT> reflected;
  std::vector<UINT> drawn;  // item ids of WM_DRAWITEM
  std::vector<UINT> pretranslated;
  bool take_reflected = false;
  UINT consume_in_pretranslate = 0;
  // What PreSubclassWindow found: our handle set, the procedure not yet ours.
  HWND handle_in_presubclass = nullptr;
  LONG_PTR proc_in_presubclass = 0;

  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
    messages.push_back(message);
    return CWnd::WindowProc(message, wp, lp);
  }
  bool PreTranslateMessage(MSG& m) override {
    pretranslated.push_back(m.message);
    return consume_in_pretranslate != 0 && m.message == consume_in_pretranslate;
  }

 protected:
  void PreSubclassWindow() override {
    handle_in_presubclass = hwnd();
    proc_in_presubclass = GetWindowLongPtrA(hwnd(), GWLP_WNDPROC);
  }
  bool OnReflectedCommand(UINT code) override {
    reflected.push_back(code);
    return take_reflected;
  }
  void DrawItem(const DRAWITEMSTRUCT& item) override { drawn.push_back(item.CtlID); }
};

class Modeless : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog_.Create());
    WaitPumping(50);
  }
  void TearDown() override {
    if (dialog_.hwnd() != nullptr) DestroyWindow(dialog_.hwnd());
  }
  HWND Item(int id) const { return GetDlgItem(dialog_.hwnd(), id); }

  TestDialog dialog_;
};

// --- Binding ---------------------------------------------------------------

TEST(Binding, TheDialogObjectSeesItsCreationBeforeInitDialog) {
  TestDialog dialog;
  ASSERT_TRUE(dialog.Create());
  const std::vector<UINT> watched = {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_SETFONT, WM_INITDIALOG};
  std::vector<UINT> seen = Only(dialog.messages, watched);
  // Only the first WM_SIZE matters here: the one that comes with creation.
  std::vector<UINT> head;
  for (UINT m : seen) {
    if (m == WM_INITDIALOG) {
      head.push_back(m);
      break;
    }
    if (head.empty() || head.back() != m) head.push_back(m);
  }
  EXPECT_TRUE(SameSequence(head, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_SETFONT, WM_INITDIALOG}));
  ASSERT_FALSE(dialog.sizes.empty());
  EXPECT_FALSE(dialog.sizes.front().after_init) << "OnSize must run before OnInitDialog";
  RECT client;
  GetClientRect(dialog.hwnd(), &client);
  EXPECT_EQ(dialog.sizes.front().cx, client.right);
  EXPECT_EQ(dialog.sizes.front().cy, client.bottom);
  EXPECT_EQ(CWnd::FromHandle(dialog.hwnd()), &dialog);
  DestroyWindow(dialog.hwnd());
  EXPECT_EQ(dialog.hwnd(), nullptr) << "a destroyed window is let go of";
}

TEST(Binding, ADialogMadeDuringAnotherOnesInitIsBoundToItsOwnObject) {
  TestDialog outer;
  TestDialog inner(IDD_FRAMEWORK_INNER);
  outer.on_init = [&inner](TestDialog& self) {
    ASSERT_TRUE(inner.Create());
    EXPECT_NE(inner.hwnd(), self.hwnd());
  };
  ASSERT_TRUE(outer.Create());
  ASSERT_NE(inner.hwnd(), nullptr);
  EXPECT_EQ(CWnd::FromHandle(outer.hwnd()), &outer);
  EXPECT_EQ(CWnd::FromHandle(inner.hwnd()), &inner);
  EXPECT_EQ(Only(inner.messages, {WM_NCCREATE}).size(), 1u);
  // A third dialog after both still binds.
  TestDialog third;
  ASSERT_TRUE(third.Create());
  EXPECT_EQ(Only(third.messages, {WM_NCCREATE}).size(), 1u);
  DestroyWindow(third.hwnd());
  DestroyWindow(inner.hwnd());
  DestroyWindow(outer.hwnd());
}

TEST(Binding, AMissingTemplateMakesNoDialogAndLeavesNoHook) {
  TestDialog missing(4321);
  EXPECT_FALSE(missing.Create());
  EXPECT_EQ(missing.hwnd(), nullptr);
  EXPECT_EQ(missing.DoModal(), -1);
  // The next dialog is still caught by its own creation.
  TestDialog next;
  ASSERT_TRUE(next.Create());
  EXPECT_EQ(CWnd::FromHandle(next.hwnd()), &next);
  EXPECT_EQ(missing.hwnd(), nullptr);
  DestroyWindow(next.hwnd());
}

TEST(Binding, ADialogObjectTakesItsWindowWithIt) {
  HWND w;
  {
    TestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    w = dialog.hwnd();
    ASSERT_NE(w, nullptr);
  }
  EXPECT_FALSE(IsWindow(w));
}

// --- Dispatch --------------------------------------------------------------

TEST_F(Modeless, TimersReachOnTimerUntilKilled) {
  ASSERT_TRUE(dialog_.SetTimer(7, 5));
  ASSERT_TRUE(PumpUntil([this] { return dialog_.timers.size() >= 2; }));
  EXPECT_EQ(dialog_.timers.front(), 7u);
  ASSERT_TRUE(dialog_.KillTimer(7));
  const size_t ticks = dialog_.timers.size();
  // Long enough for a live timer 7 to be due again; timer 8's tick marks
  // the point by which it would have arrived.
  Sleep(20);
  bool sentinel = false;
  dialog_.on_timer = [&sentinel](TestDialog&, UINT_PTR id) {
    if (id == 8) sentinel = true;
  };
  dialog_.SetTimer(8, 1);
  ASSERT_TRUE(PumpUntil([&sentinel] { return sentinel; }));
  dialog_.KillTimer(8);
  for (size_t i = ticks; i < dialog_.timers.size(); ++i) EXPECT_EQ(dialog_.timers[i], 8u);
}

TEST_F(Modeless, AButtonClickArrivesAsItsCommand) {
  SendMessageA(Item(IDC_TEST_PUSH), BM_CLICK, 0, 0);
  ASSERT_EQ(dialog_.commands.size(), 1u);
  EXPECT_EQ(dialog_.commands[0], (Command{IDC_TEST_PUSH, BN_CLICKED}));
}

TEST_F(Modeless, UnhandledMessagesGetTheWindowsOwnHandling) {
  // WM_GETDLGCODE, WM_SETTEXT/WM_GETTEXT: nothing of ours handles them.
  SetWindowTextA(dialog_.hwnd(), "Renamed");
  EXPECT_EQ(WindowGetText(dialog_.hwnd()), "Renamed");
  EXPECT_EQ(SendMessageA(dialog_.hwnd(), DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
}

// --- Subclassed controls ---------------------------------------------------

TEST_F(Modeless, ASubclassedControlSeesItsMessagesAndKeepsItsBehaviour) {
  RecordingControl check;
  HWND w = Item(IDC_TEST_CHECK);
  const LONG_PTR original = GetWindowLongPtrA(w, GWLP_WNDPROC);
  ASSERT_TRUE(check.SubclassDlgItem(IDC_TEST_CHECK, dialog_));
  EXPECT_EQ(check.handle_in_presubclass, w);
  EXPECT_EQ(check.proc_in_presubclass, original) << "PreSubclassWindow runs before the swap";
  EXPECT_EQ(CWnd::FromHandle(w), &check);
  EXPECT_FALSE(check.SubclassWindow(w)) << "bound twice";
  RecordingControl other;
  EXPECT_FALSE(other.SubclassWindow(w)) << "a window has one object";
  EXPECT_FALSE(other.SubclassWindow(nullptr));

  SendMessageA(w, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessageA(w, BM_GETCHECK, 0, 0), BST_CHECKED) << "Default() reaches the button";
  EXPECT_TRUE(SameSequence(Only(check.messages, {BM_SETCHECK, BM_GETCHECK}),
                           {BM_SETCHECK, BM_GETCHECK}));

  EXPECT_EQ(check.UnsubclassWindow(), w);
  EXPECT_EQ(GetWindowLongPtrA(w, GWLP_WNDPROC), original);
  EXPECT_EQ(CWnd::FromHandle(w), nullptr);
  check.messages.clear();
  SendMessageA(w, BM_SETCHECK, BST_UNCHECKED, 0);
  EXPECT_TRUE(check.messages.empty());
  EXPECT_EQ(SendMessageA(w, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

// A raw subclass on top of ours, as another library might add.
WNDPROC g_below = nullptr;
int g_raw_seen = 0;
LRESULT CALLBACK RawSubclass(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == BM_SETCHECK) ++g_raw_seen;
  return CallWindowProcA(g_below, w, m, wp, lp);
}

TEST_F(Modeless, LettingGoUnderAnotherSubclassKeepsTheChain) {
  HWND w = Item(IDC_TEST_CHECK);
  {
    RecordingControl check;
    ASSERT_TRUE(check.SubclassWindow(w));
    g_below = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RawSubclass)));
    g_raw_seen = 0;
  }  // the object goes; its procedure stays in the chain
  SendMessageA(w, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(g_raw_seen, 1);
  EXPECT_EQ(SendMessageA(w, BM_GETCHECK, 0, 0), BST_CHECKED) << "the button still works";
  SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_below));
}

TEST_F(Modeless, DestroyingTheDialogLetsGoOfItsControls) {
  RecordingControl push;
  ASSERT_TRUE(push.SubclassDlgItem(IDC_TEST_PUSH, dialog_));
  DestroyWindow(dialog_.hwnd());
  EXPECT_EQ(push.hwnd(), nullptr);
  EXPECT_EQ(dialog_.hwnd(), nullptr);
  EXPECT_EQ(Only(push.messages, {WM_DESTROY}).size(), 1u);
}

// --- Reflection ------------------------------------------------------------

TEST_F(Modeless, CommandsAreOfferedToTheSendingControlFirst) {
  struct Case {
    bool control_takes;
    size_t dialog_sees;
  } cases[] = {{false, 1}, {true, 0}};
  for (const Case& c : cases) {
    RecordingControl push;
    push.take_reflected = c.control_takes;
    ASSERT_TRUE(push.SubclassDlgItem(IDC_TEST_PUSH, dialog_));
    dialog_.commands.clear();
    SendMessageA(push.hwnd(), BM_CLICK, 0, 0);
    EXPECT_TRUE(SameSequence(push.reflected, {BN_CLICKED})) << c.control_takes;
    EXPECT_EQ(dialog_.commands.size(), c.dialog_sees) << c.control_takes;
    push.UnsubclassWindow();
  }
}

TEST_F(Modeless, AnOwnerDrawnControlDrawsItself) {
  RecordingControl owner;
  ASSERT_TRUE(owner.SubclassDlgItem(IDC_TEST_OWNER_DRAWN, dialog_));
  InvalidateRect(owner.hwnd(), nullptr, TRUE);
  UpdateWindow(owner.hwnd());
  ASSERT_FALSE(owner.drawn.empty());
  EXPECT_EQ(owner.drawn.front(), static_cast<UINT>(IDC_TEST_OWNER_DRAWN));
}

// --- The modal loop --------------------------------------------------------

TEST(Modal, EndDialogEndsTheLoopWithItsResultAndDestroysTheWindow) {
  TestDialog dialog;
  HWND seen = nullptr;
  dialog.on_init = [](TestDialog& d) { d.SetTimer(1, 10); };
  dialog.on_timer = [&seen](TestDialog& d, UINT_PTR) {
    seen = d.hwnd();
    d.KillTimer(1);
    d.EndDialog(42);
  };
  EXPECT_EQ(dialog.DoModal(), 42);
  ASSERT_NE(seen, nullptr);
  EXPECT_FALSE(IsWindow(seen));
  EXPECT_EQ(dialog.hwnd(), nullptr);
}

TEST(Modal, EndDialogDuringInitReturnsAtOnce) {
  TestDialog dialog;
  dialog.on_init = [](TestDialog& d) { d.EndDialog(7); };
  EXPECT_EQ(dialog.DoModal(), 7);
  EXPECT_EQ(dialog.hwnd(), nullptr);
}

TEST(Modal, TheOwnerIsDisabledWhileTheDialogRuns) {
  TestDialog owner;
  ASSERT_TRUE(owner.Create());
  TestDialog dialog(IDD_FRAMEWORK_INNER, owner.hwnd());
  bool owner_enabled_inside = true;
  dialog.on_init = [](TestDialog& d) { d.SetTimer(1, 10); };
  dialog.on_timer = [&](TestDialog& d, UINT_PTR) {
    owner_enabled_inside = IsWindowEnabled(owner.hwnd()) != FALSE;
    d.EndDialog(IDOK);
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_FALSE(owner_enabled_inside);
  EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
  DestroyWindow(owner.hwnd());
}

// A box whose owner is hidden (the main window in the tray) would have no
// taskbar button, owned as it is: it gets one of its own. Closing it hands
// the activation to a visible owner, never to a hidden one: the window the
// user had before gets it back.
TEST(Modal, WhileItsOwnerIsHiddenTheDialogHasATaskbarButtonOfItsOwn) {
  const struct {
    const char* name;
    bool owner_shown;
  } cases[] = {{"the owner shown", true}, {"the owner hidden", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestDialog user;  // where the user was
    ASSERT_TRUE(user.Create());
    TestDialog owner;
    ASSERT_TRUE(owner.Create());
    if (!c.owner_shown) ShowWindow(owner.hwnd(), SW_HIDE);
    SetForegroundWindow(c.owner_shown ? owner.hwnd() : user.hwnd());
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == (c.owner_shown ? owner.hwnd() : user.hwnd()); }))
        << "the window the box is opened from never came to the front";
    TestDialog dialog(IDD_FRAMEWORK_INNER, owner.hwnd());
    HWND owner_inside = nullptr;
    bool owner_enabled_inside = true;
    bool app_window_inside = false;
    bool visible_inside = false;
    dialog.on_init = [](TestDialog& d) { d.SetTimer(1, 10); };
    dialog.on_timer = [&](TestDialog& d, UINT_PTR) {
      owner_inside = GetWindow(d.hwnd(), GW_OWNER);
      owner_enabled_inside = IsWindowEnabled(owner.hwnd()) != FALSE;
      app_window_inside = (GetWindowLongPtrA(d.hwnd(), GWL_EXSTYLE) & WS_EX_APPWINDOW) != 0;
      visible_inside = IsWindowVisible(d.hwnd()) != FALSE;
      d.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(visible_inside);
    EXPECT_EQ(owner_inside, owner.hwnd()) << "owned, so that it stays above its owner once that shows";
    EXPECT_FALSE(owner_enabled_inside);
    EXPECT_EQ(app_window_inside, !c.owner_shown) << "a taskbar button of its own while the owner is hidden";
    EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
    // Back to the owner where it shows, else to the user's window.
    HWND back = c.owner_shown ? owner.hwnd() : user.hwnd();
    EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == back && GetActiveWindow() == back; }))
        << "the activation never went back to " << (c.owner_shown ? "the owner" : "the user's window");
    DestroyWindow(owner.hwnd());
    DestroyWindow(user.hwnd());
  }
}

// A dialog without a parent is owned by the application's main window, as
// a box opened from its menu must be, unless it is the main window itself.
TEST(Modal, WithoutAParentTheApplicationsMainWindowOwnsIt) {
  enum class Main { kAnotherDialog, kNone, kItself };
  const struct {
    const char* name;
    Main main;
    bool owned;
  } cases[] = {{"the main window is another dialog", Main::kAnotherDialog, true},
               {"no main window", Main::kNone, false},
               {"the dialog is the main window", Main::kItself, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CWinApp app;
    ASSERT_EQ(CWinApp::Current(), &app);
    TestDialog main;
    ASSERT_TRUE(main.Create());
    TestDialog dialog(IDD_FRAMEWORK_INNER);
    if (c.main == Main::kAnotherDialog) app.set_main_window(&main);
    if (c.main == Main::kItself) app.set_main_window(&dialog);
    HWND owner_inside = reinterpret_cast<HWND>(-1);
    bool main_enabled_inside = false;
    dialog.on_init = [](TestDialog& d) { d.SetTimer(1, 10); };
    dialog.on_timer = [&](TestDialog& d, UINT_PTR) {
      owner_inside = GetWindow(d.hwnd(), GW_OWNER);
      main_enabled_inside = IsWindowEnabled(main.hwnd()) != FALSE;
      d.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(owner_inside, c.owned ? main.hwnd() : nullptr);
    EXPECT_EQ(main_enabled_inside, !c.owned);
    EXPECT_TRUE(IsWindowEnabled(main.hwnd())) << "enabled again when the dialog ends";
    DestroyWindow(main.hwnd());
  }
}

TEST(Modal, KeysEndTheDialogThroughOkAndCancel) {
  struct Case {
    WORD key;
    INT_PTR result;
  } cases[] = {{VK_ESCAPE, IDCANCEL}, {VK_RETURN, IDOK}};
  for (const Case& c : cases) {
    TestDialog dialog;
    int saved_exchanges = 0;
    dialog.on_exchange = [&saved_exchanges](DataExchange& dx) {
      if (dx.saving()) ++saved_exchanges;
    };
    dialog.on_init = [](TestDialog& d) { d.SetTimer(1, 20); };
    dialog.on_timer = [&c](TestDialog& d, UINT_PTR) {
      d.KillTimer(1);
      SetForegroundWindow(d.hwnd());
      SetFocus(GetDlgItem(d.hwnd(), IDOK));
      PressKey(c.key);
      d.SetTimer(2, 3000);  // a way out should the key not arrive
    };
    EXPECT_EQ(dialog.DoModal(), c.result) << c.key;
    EXPECT_EQ(saved_exchanges, c.result == IDOK ? 1 : 0) << "OK reads the controls, Cancel not";
  }
}

TEST(Modal, TheCloseBoxCancels) {
  TestDialog dialog;
  dialog.on_init = [](TestDialog& d) { PostMessageA(d.hwnd(), WM_CLOSE, 0, 0); };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(Modal, MessagesPassThroughPreTranslateOfTheirWindowAndItsParents) {
  TestDialog dialog;
  RecordingControl push;
  dialog.on_init = [&push](TestDialog& d) {
    push.SubclassDlgItem(IDC_TEST_PUSH, d);
    push.consume_in_pretranslate = WM_APP + 1;
    PostMessageA(push.hwnd(), WM_APP + 1, 0, 0);
    PostMessageA(push.hwnd(), WM_APP + 2, 0, 0);
    d.SetTimer(1, 30);
  };
  dialog.on_timer = [](TestDialog& d, UINT_PTR) { d.EndDialog(0); };
  dialog.DoModal();
  EXPECT_TRUE(SameSequence(Only(push.pretranslated, {WM_APP + 1, WM_APP + 2}),
                           {WM_APP + 1, WM_APP + 2}));
  EXPECT_TRUE(SameSequence(Only(push.messages, {WM_APP + 1, WM_APP + 2}), {WM_APP + 2}))
      << "a consumed message is not dispatched";
}

// Commands that no window takes go to the application object; its exit
// command closes the main window, which cancels the dialog.
class RecordingApp : public CWinApp {
 public:
  std::vector<UINT> commands;
  bool OnCommand(UINT id) override {
    commands.push_back(id);
    return CWinApp::OnCommand(id);
  }
};

TEST(Modal, UnhandledCommandsReachTheApplicationAndItsExitCommandCloses) {
  RecordingApp app;
  ASSERT_EQ(CWinApp::Current(), &app);
  TestDialog dialog;
  app.set_main_window(&dialog);
  dialog.on_init = [](TestDialog& d) {
    PostMessageA(d.hwnd(), WM_COMMAND, MAKEWPARAM(40001, 0), 0);
    PostMessageA(d.hwnd(), WM_COMMAND, MAKEWPARAM(kAppExitCommand, 0), 0);
  };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(SameSequence(app.commands, {40001, kAppExitCommand}));
  EXPECT_EQ(Only(dialog.messages, {WM_CLOSE}).size(), 1u);
}

}  // namespace
