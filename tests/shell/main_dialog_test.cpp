// The program's main dialog, opened for real under Wine without a game:
// what it shows when it comes up, that the game finder passes it over, the
// collapse and the minimise to the tray.
#include <windows.h>
#include <mmsystem.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/geometry.h"
#include "framework/app.h"
#include "res/resource.h"
#include "screen/game_location.h"
#include "screen/game_window_finder.h"
#include "screen/image/resource_bitmap.h"
#include "screen/screen_reading.h"
#include "shell/play_loop.h"
#include "shell/sound_player.h"
#include "shell/support_library.h"
#include "tests/model/model_values.h"
#include "tests/screen/screen_testing.h"
#include "tests/shell/main_dialog_testing.h"
#include "tests/support/shell_redirects.h"

namespace {

class MainDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModelValues();
    screen_testing::ResetScreenState();
    ScreenStateTemplate.clear();
    ResetPlayLoopState();
    SendMouseAt(POINT{1200, 1000});
  }
  void TearDown() override {
    if (dialog_.hwnd() != nullptr) {
      SendMessageA(dialog_.hwnd(), WM_CLOSE, 0, 0);
      DestroyWindow(dialog_.hwnd());
    }
    ResetPlayLoopState();
  }

  void Open(const TestSettings& settings = TestSettings()) {
    WriteTestSettings(settings);
    app_.set_main_window(&dialog_);
    ASSERT_TRUE(dialog_.Create());
    UpdateWindow(dialog_.hwnd());
    PumpFor(30);
  }

  RECT Place(int id) const { return ChildRect(dialog_.GetDlgItem(id)); }

  // The application object, made first, with the dialog as its main window
  // as the program has it.
  CWinApp app_;
  TestMainDialog dialog_;
};

// A menu's items in order: text and command id; a separator is {"", 0}, a
// popup its text and -1.
struct MenuItem {
  std::string text;
  int id;
};

std::vector<MenuItem> MenuItems(HMENU menu) {
  std::vector<MenuItem> items;
  for (int k = 0; k < GetMenuItemCount(menu); ++k) {
    char text[64] = {};
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
    info.dwTypeData = text;
    info.cch = sizeof text;
    GetMenuItemInfoA(menu, static_cast<UINT>(k), TRUE, &info);
    if ((info.fType & MFT_SEPARATOR) != 0) {
      items.push_back({"", 0});
    } else {
      items.push_back({text, info.hSubMenu != nullptr ? -1 : static_cast<int>(info.wID)});
    }
  }
  return items;
}

// The command id of the item with this text in one of the menu's popups.
UINT MenuCommand(HMENU menu, const std::string& text) {
  for (int k = 0; k < GetMenuItemCount(menu); ++k) {
    HMENU popup = GetSubMenu(menu, k);
    if (popup == nullptr) continue;
    for (const MenuItem& item : MenuItems(popup)) {
      if (item.text == text) return static_cast<UINT>(item.id);
    }
  }
  return 0;
}

::testing::AssertionResult IsRect(RECT r, int x, int y, int w, int h) {
  if (r.left == x && r.top == y && r.right - r.left == w && r.bottom - r.top == h) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "at " << r.left << "," << r.top << " size "
                                       << r.right - r.left << "x" << r.bottom - r.top;
}

TEST_F(MainDialogTest, ComesUpWithItsSkinButtonsAndTexts) {
  Open();
  HWND w = dialog_.hwnd();
  EXPECT_EQ(WindowGetText(w), "Tarrowin 6.2 - Pogo version");
  const Picture skin = LoadBitmapResource(IDB_SKIN);
  RECT client;
  GetClientRect(w, &client);
  EXPECT_EQ(client.right, skin.width());
  EXPECT_EQ(client.bottom, skin.height());

  // The layout in client pixels.
  const struct {
    int id, x, y, width, height;
    bool visible;
  } places[] = {
      {IDC_SHOW_HINT_BUTTON, 11, 235, 93, 32, true},
      {IDC_PLAY_HINT_BUTTON, 11, 267, 93, 32, true},
      {IDC_AUTOPLAY_BUTTON, 123, 235, 93, 32, true},
      {IDC_COLLAPSE_BUTTON, 123, 267, 93, 32, true},
      {IDC_STATUS_DISPLAY, 8, 11, 212, 177, true},
      {IDC_CLOCK_PLACE, client.right - 75, client.bottom - 17, 71, 14, false},
      {IDC_TEST_BUTTON, -1, -1, -1, -1, false},
  };
  for (const auto& p : places) {
    HWND control = dialog_.GetDlgItem(p.id);
    ASSERT_NE(control, nullptr) << p.id;
    EXPECT_EQ(IsWindowVisible(control) != FALSE, p.visible) << p.id;
    if (p.x >= 0) {
      EXPECT_TRUE(IsRect(Place(p.id), p.x, p.y, p.width, p.height)) << p.id;
    }
  }
  // The buttons' faces, the display bound, the texts.
  const struct {
    int id, face;
  } faces[] = {{IDC_SHOW_HINT_BUTTON, IDB_SHOW_HINT_NORMAL},
               {IDC_PLAY_HINT_BUTTON, IDB_PLAY_HINT_NORMAL},
               {IDC_AUTOPLAY_BUTTON, IDB_AUTOPLAY_NORMAL},
               {IDC_COLLAPSE_BUTTON, IDB_COLLAPSE_NORMAL}};
  for (const auto& f : faces) {
    const RECT r = Place(f.id);
    EXPECT_TRUE(PumpUntil([&] {
      return Part(ClientPixels(w), r.left, r.top, 93, 32) == LoadBitmapResource(f.face);
    })) << "button " << f.id << " shows face " << f.face;
  }
  EXPECT_EQ(CWnd::FromHandle(dialog_.GetDlgItem(IDC_STATUS_DISPLAY)), &dialog_.display());
  EXPECT_EQ(dialog_.slot_text(kGamesSlot), "Games: 0");
  EXPECT_EQ(dialog_.slot_text(kWonSlot), "Won: 0");

  // Icons, menu, the program-wide values it set up.
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(w, WM_GETICON, ICON_BIG, 0)), dialog_.main_icon());
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(w, WM_GETICON, ICON_SMALL, 0)), dialog_.main_icon());
  HMENU menu = GetMenu(w);
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> popups;
  for (int k = 0; k < GetMenuItemCount(menu); ++k) {
    char text[32] = {};
    GetMenuStringA(menu, static_cast<UINT>(k), text, sizeof text, MF_BYPOSITION);
    popups.push_back(text);
  }
  EXPECT_EQ(popups, (std::vector<std::string>{"Options", "Rooms", "Help"}));
  EXPECT_EQ(ScreenStateTemplate, std::string(19, '.'));
  EXPECT_EQ(MainDialogWnd, w);
  EXPECT_EQ(TrayIconData.hWnd, w);
  EXPECT_EQ(TrayIconData.uID, 1u);
  EXPECT_EQ(TrayIconData.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
  EXPECT_EQ(TrayIconData.uCallbackMessage, 0x419u);
  EXPECT_EQ(TrayIconData.hIcon, dialog_.main_icon());
  EXPECT_STREQ(TrayIconData.szTip, "Tarrowin");
  EXPECT_NE(GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "AlwaysOnTop";
  EXPECT_FALSE(TrayIconShown());
}

// What choosing a menu item shows the user.
enum class Shows {
  kNothing,      // a separator
  kPage,         // this page opens in the browser
  kBox,          // a box with this title opens over the dialog
  kBugReport,    // the support library's bug-report window opens
  kDialogAgain,  // the dialog comes back from the tray
  kEnd,          // the dialog ends as its close box ends it
};
struct MenuChoice {
  const char* text;  // "" for a separator
  Shows shows;
  const char* what;  // the page, or the box's title
};
struct Popup {
  const char* text;
  std::vector<MenuChoice> items;
};

// The window a menu command opens, closed by a thread timer once it shows,
// as its user would close it. One that never shows is looked for no longer
// than kShowLimitMs; then the active box, whatever it is, is closed, so that
// the command returns.
constexpr DWORD kShowLimitMs = 10000;
struct Opened {
  const char* window_class = nullptr;
  const char* title = nullptr;
  HWND main = nullptr;
  DWORD since = 0;
  bool shown = false;
};
Opened g_opened;
VOID CALLBACK CloseWhenShown(HWND, UINT, UINT_PTR id, DWORD) {
  HWND w = FindWindowA(g_opened.window_class, g_opened.title);
  g_opened.shown = w != nullptr && IsWindowVisible(w);
  if (!g_opened.shown) {
    if (GetTickCount() - g_opened.since < kShowLimitMs) return;
    w = GetActiveWindow() != g_opened.main ? GetActiveWindow() : nullptr;
  }
  KillTimer(nullptr, id);
  if (w != nullptr) PostMessageA(w, WM_CLOSE, 0, 0);
}

// Every item of the dialog's menus, chosen as the user chooses it, does what
// its text says, and the menus hold these items in this order.
TEST_F(MainDialogTest, EachMenuItemDoesWhatItSays) {
  test_shell::PageRecording recording(test_shell::WinePath(TW_PAGE_RECORDER));
  HandOverSupportParams();  // as the application object does at start-up
  TestSettings settings;
  settings.minimize_to_tray = true;
  Open(settings);
  HWND w = dialog_.hwnd();
  const Popup menu_bar[] = {
      {"Options",
       {{"Program options", Shows::kBox, "Program options"},
        {"", Shows::kNothing, ""},
        {"Request a feature", Shows::kPage, "https://www.tarrowin.example/request-a-feature.php"}}},
      {"Rooms", {{"Pogo", Shows::kPage, "https://www.pogo.com/games/klondike-solitaire"}}},
      {"Help",
       {{"About Tarrowin", Shows::kBox, "About Tarrowin"},
        {"", Shows::kNothing, ""},
        {"Website", Shows::kPage, "https://www.tarrowin.example/"},
        {"Instructions", Shows::kPage, "https://www.tarrowin.example/instructions.php"},
        {"", Shows::kNothing, ""},
        {"&Submit a bug report", Shows::kBugReport, ""}}},
  };
  const Popup tray_menu[] = {
      {"POPUP",
       {{"Restore", Shows::kDialogAgain, ""},
        {"", Shows::kNothing, ""},
        {"Options", Shows::kBox, "Program options"},
        {"", Shows::kNothing, ""},
        {"Exit", Shows::kEnd, ""}}},
  };
  HMENU tray = LoadMenuA(ResourceModule(), MAKEINTRESOURCEA(IDR_TRAY_MENU));
  ASSERT_NE(tray, nullptr);
  const struct {
    HMENU menu;
    const Popup* popups;
    std::size_t count;
  } menus[] = {{GetMenu(w), menu_bar, std::size(menu_bar)}, {tray, tray_menu, std::size(tray_menu)}};
  std::vector<std::string> pages;
  for (const auto& m : menus) {
    ASSERT_EQ(static_cast<std::size_t>(GetMenuItemCount(m.menu)), m.count);
    for (std::size_t k = 0; k < m.count; ++k) {
      const Popup& popup = m.popups[k];
      SCOPED_TRACE(popup.text);
      EXPECT_EQ(MenuItems(m.menu)[k].text, popup.text);
      const std::vector<MenuItem> items = MenuItems(GetSubMenu(m.menu, static_cast<int>(k)));
      std::vector<std::string> texts, expected_texts;
      for (const MenuItem& item : items) texts.push_back(item.text);
      for (const MenuChoice& c : popup.items) expected_texts.push_back(c.text);
      ASSERT_EQ(texts, expected_texts);
      for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuChoice& c = popup.items[i];
        if (c.shows == Shows::kNothing) continue;
        SCOPED_TRACE(c.text);
        if (c.shows == Shows::kDialogAgain) {
          SendMessageA(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
          ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(w); })) << "the dialog never went to the tray";
        }
        g_opened = Opened();
        g_opened.window_class = c.shows == Shows::kBugReport ? "libBRDlg" : "#32770";
        g_opened.title = c.shows == Shows::kBugReport ? "Send Bug Report" : c.what;
        g_opened.main = w;
        g_opened.since = GetTickCount();
        const UINT_PTR closer = SetTimer(nullptr, 0, 30, CloseWhenShown);
        // What the menu sends when the item is chosen.
        SendMessageA(w, WM_COMMAND, static_cast<WPARAM>(items[i].id), 0);
        KillTimer(nullptr, closer);
        if (c.shows == Shows::kPage) pages.push_back(c.what);
        EXPECT_EQ(recording.PagesOpened(), pages) << "the pages opened";
        switch (c.shows) {
          case Shows::kBox:
          case Shows::kBugReport:
            EXPECT_TRUE(g_opened.shown) << "it never showed";
            break;
          case Shows::kDialogAgain:
            EXPECT_TRUE(IsWindowVisible(w));
            EXPECT_FALSE(IsIconic(w));
            break;
          case Shows::kEnd:
            // The close box's command comes by the queue.
            EXPECT_TRUE(PumpUntil([&] { return dialog_.ended; })) << "the dialog never ended";
            break;
          case Shows::kNothing:
          case Shows::kPage:
            break;
        }
      }
    }
  }
  DestroyMenu(tray);
}

// The Rooms commands open their pages through the shell, in the user's
// browser; the commands that no menu item sends open none.
TEST_F(MainDialogTest, TheRoomsCommandsOpenTheirPagesInTheBrowser) {
  test_shell::PageRecording recording(test_shell::WinePath(TW_PAGE_RECORDER));
  Open();
  const struct {
    UINT command;
    const char* page;  // null: none
  } commands[] = {
      {MenuCommand(GetMenu(dialog_.hwnd()), "Pogo"), "https://www.pogo.com/games/klondike-solitaire"},
      {32779, "https://www.pogo.com/games/quack?tab=teens"},
      {32782, "https://www.pogo.com/games/quack?tab=20s"},
      {32783, "https://www.pogo.com/games/quack?tab=30s"},
      {32784, "https://www.pogo.com/games/quack?tab=40s"},
      {32786, nullptr},
      {32787, nullptr},
      {32785, "https://www.pogo.com/games/quack?tab=50"},
  };
  std::vector<std::string> expected;
  for (const auto& c : commands) {
    SendMessageA(dialog_.hwnd(), WM_COMMAND, c.command, 0);
    // One at a time, so that they arrive in order.
    if (c.page != nullptr) expected.push_back(c.page);
    EXPECT_EQ(recording.PagesOpened(), expected) << "after command " << c.command;
  }
}

TEST_F(MainDialogTest, WithoutAGameWindowTheStatusReadsGameNotFound) {
  Open();
  EXPECT_TRUE(PumpUntil([&] { return dialog_.slot_text(kStatusSlot) == "Game Not Found"; }, 2000))
      << "status: " << dialog_.slot_text(kStatusSlot);
  EXPECT_FALSE(dialog_.game_screen().HasWindow());
  // AutoPlay cannot start without the game: its button changes nothing.
  dialog_.ToggleAutoPlay();
  EXPECT_FALSE(AutoPlayOn);
}

TEST_F(MainDialogTest, TheGameFinderPassesOverTheDialog) {
  Open();
  // Made as large as a browser window: it still is never the game's.
  SetWindowPos(dialog_.hwnd(), nullptr, 0, 0, 700, 520, SWP_NOZORDER | SWP_NOACTIVATE);
  GameScreen screen;
  EXPECT_FALSE(screen.FindGameWindow());
  EXPECT_NE(screen.GameWindow, dialog_.hwnd());
  std::vector<HWND> candidates;
  FindCandidateWindows(candidates);
  for (HWND c : candidates) EXPECT_NE(c, dialog_.hwnd());
}

TEST_F(MainDialogTest, CollapseHidesTheDisplayAndMovesTheButtonsUpAndBack) {
  for (bool autoplay : {false, true}) {
    SCOPED_TRACE(autoplay ? "AutoPlay on" : "AutoPlay off");
    if (dialog_.hwnd() == nullptr) Open();
    AutoPlayOn = autoplay;
    const RECT window = dialog_.GetWindowRect();
    const RECT autoplay_button = Place(IDC_AUTOPLAY_BUTTON), show_hint = Place(IDC_SHOW_HINT_BUTTON);
    HWND collapse = dialog_.GetDlgItem(IDC_COLLAPSE_BUTTON);

    dialog_.OnCollapse();
    EXPECT_EQ(dialog_.expanded(), 0);
    EXPECT_FALSE(IsWindowVisible(dialog_.GetDlgItem(IDC_STATUS_DISPLAY)));
    EXPECT_EQ(Place(IDC_AUTOPLAY_BUTTON).top, autoplay_button.top - 232);
    EXPECT_EQ(Place(IDC_SHOW_HINT_BUTTON).top, show_hint.top - 232);
    EXPECT_EQ(dialog_.GetWindowRect().bottom, window.bottom - 232);
    EXPECT_FALSE(IsWindowEnabled(dialog_.GetDlgItem(IDC_SHOW_HINT_BUTTON)));
    EXPECT_EQ(WindowGetText(collapse), "Expand");

    dialog_.OnCollapse();
    EXPECT_EQ(dialog_.expanded(), 1);
    EXPECT_TRUE(IsWindowVisible(dialog_.GetDlgItem(IDC_STATUS_DISPLAY)));
    EXPECT_TRUE(RectsEqual(Place(IDC_AUTOPLAY_BUTTON), autoplay_button));
    EXPECT_TRUE(RectsEqual(Place(IDC_SHOW_HINT_BUTTON), show_hint));
    EXPECT_TRUE(RectsEqual(dialog_.GetWindowRect(), window));
    EXPECT_EQ(IsWindowEnabled(dialog_.GetDlgItem(IDC_SHOW_HINT_BUTTON)) != FALSE, !autoplay)
        << "Show Hint stays off while AutoPlay runs";
    EXPECT_EQ(WindowGetText(collapse), "Collapse");
  }
}

TEST_F(MainDialogTest, MinimisingWithMinimizeToTrayHidesTheDialogBehindTheTrayIcon) {
  struct Case {
    bool to_tray;
    bool hidden, iconic, icon;
  } cases[] = {{true, true, false, true}, {false, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to_tray ? "MinimizeToTray" : "no MinimizeToTray");
    TestSettings settings;
    settings.minimize_to_tray = c.to_tray;
    Open(settings);
    HWND w = dialog_.hwnd();
    SendMessageA(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(w));
    PumpFor(250);  // the tray timer's 100 ms and then some
    EXPECT_EQ(!IsWindowVisible(w), c.hidden);
    EXPECT_EQ(IsIconic(w) != FALSE && IsWindowVisible(w) != FALSE, c.iconic);
    EXPECT_EQ(TrayIconShown(), c.icon);
    if (c.to_tray) {
      // A double click on the icon brings the dialog back and removes it.
      SendMessageA(w, WM_TRAYNOTIFY, 1, WM_LBUTTONDBLCLK);
      EXPECT_TRUE(IsWindowVisible(w));
      EXPECT_FALSE(IsIconic(w));
      EXPECT_FALSE(TrayIconShown());
      // Other icons' messages and other mouse messages do nothing.
      SendMessageA(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      PumpFor(250);
      SendMessageA(w, WM_TRAYNOTIFY, 2, WM_LBUTTONDBLCLK);
      SendMessageA(w, WM_TRAYNOTIFY, 1, WM_MOUSEMOVE);
      EXPECT_FALSE(IsWindowVisible(w));
      // The tray menu's Restore does the same as the double click.
      SendMessageA(w, WM_COMMAND, IDM_TRAY_RESTORE, 0);
      EXPECT_TRUE(IsWindowVisible(w));
      EXPECT_FALSE(TrayIconShown());
    }
    DestroyWindow(w);
  }
}

TEST_F(MainDialogTest, ClosingRemovesATrayIconThatIsShown) {
  TestSettings settings;
  settings.minimize_to_tray = true;
  Open(settings);
  SendMessageA(dialog_.hwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ASSERT_TRUE(PumpUntil([] { return TrayIconShown(); }, 1000));
  // The tray menu's Exit: no handler of the dialog takes the application's
  // exit command, which the application answers by closing its main window.
  HMENU tray = LoadMenuA(ResourceModule(), MAKEINTRESOURCEA(IDR_TRAY_MENU));
  ASSERT_NE(tray, nullptr);
  const UINT exit = MenuCommand(tray, "Exit");
  DestroyMenu(tray);
  SendMessageA(dialog_.hwnd(), WM_COMMAND, exit, 0);
  EXPECT_FALSE(TrayIconShown()) << "closed";
}

TEST_F(MainDialogTest, TheStartUpSoundPlaysTheSettingsFileBesideTheProgramAndNothingElse) {
  const std::string folder = GetProgramFolder();
  const struct {
    bool play;
    const char* file;
    std::string played;  // empty: nothing played
  } cases[] = {
      {true, "Quennet.wav", folder + "\\Quennet.wav"},
      {true, "sounds\\start.wav", folder + "\\sounds\\start.wav"},
      {true, "D:\\media\\start.wav", "D:\\media\\start.wav"},
      {true, "", ""},
      {false, "Quennet.wav", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<std::pair<std::string, UINT>> played;
    SetSoundPlayerForTesting([&](const std::string& path, UINT flags) { played.emplace_back(path, flags); });
    TestSettings settings;
    settings.play_sound = c.play;
    settings.sound_file = c.file;
    Open(settings);
    SetSoundPlayerForTesting(nullptr);
    if (c.played.empty()) {
      EXPECT_TRUE(played.empty());
    } else {
      ASSERT_EQ(played.size(), 1u);
      EXPECT_EQ(played[0].first, c.played);
      // Not waited for, and no default sound for a file that is missing.
      EXPECT_EQ(played[0].second, static_cast<UINT>(SND_ASYNC | SND_NODEFAULT));
    }
    DestroyWindow(dialog_.hwnd());
  }
}

// The tray menu as it opens: its window's rectangle, then closed unused.
RECT g_tray_menu_rect{0, 0, 0, 0};
int g_tray_menu_items = 0;
VOID CALLBACK CloseTrayMenu(HWND, UINT, UINT_PTR id, DWORD) {
  HWND menu = FindWindowA("#32768", nullptr);
  if (menu == nullptr || !IsWindowVisible(menu)) return;
  KillTimer(nullptr, id);
  GetWindowRect(menu, &g_tray_menu_rect);
  HMENU popup = reinterpret_cast<HMENU>(SendMessageA(menu, MN_GETHMENU, 0, 0));
  g_tray_menu_items = popup != nullptr ? GetMenuItemCount(popup) : -1;
  EndMenu();
}

TEST_F(MainDialogTest, ARightClickOnTheTrayIconOpensItsMenuEndingAtTheCursor) {
  Open();
  SendMouseAt(POINT{700, 600});
  PumpFor(50);
  g_tray_menu_rect = RECT{0, 0, 0, 0};
  g_tray_menu_items = 0;
  SetTimer(nullptr, 0, 30, CloseTrayMenu);
  SendMessageA(dialog_.hwnd(), WM_TRAYNOTIFY, 1, WM_RBUTTONDOWN);
  EXPECT_EQ(g_tray_menu_items, 5) << "Restore, a separator, Options, a separator, Exit";
  EXPECT_NEAR(g_tray_menu_rect.right, 700, 2);
  EXPECT_NEAR(g_tray_menu_rect.bottom, 600, 2);
  EXPECT_LT(g_tray_menu_rect.left, 700);
  EXPECT_LT(g_tray_menu_rect.top, 600);
}

// The bug report while it is open: the dialog's third text slot and its
// status line, then the report window closed.
std::string g_slot3_while_open;
std::string g_status_while_open;
CPellomarDlg* g_reporting_dialog = nullptr;
VOID CALLBACK CloseBugReport(HWND, UINT, UINT_PTR id, DWORD) {
  HWND report = FindWindowA("libBRDlg", "Send Bug Report");
  if (report == nullptr) return;
  // Open for a while: the monitor, suspended meanwhile, leaves the status
  // line as it was.
  static DWORD seen_at = 0;
  if (seen_at == 0) seen_at = GetTickCount();
  if (GetTickCount() - seen_at < 1200) return;
  seen_at = 0;
  KillTimer(nullptr, id);
  g_slot3_while_open = g_reporting_dialog->slot_text(kBugReportSlot);
  g_status_while_open = g_reporting_dialog->slot_text(kStatusSlot);
  PostMessageA(report, WM_CLOSE, 0, 0);
}

TEST_F(MainDialogTest, TheBugReportShowsTheScreenAndSuspendsTheMonitorWhileItIsOpen) {
  const struct {
    int screen_state;
    const char* while_open;
  } cases[] = {{0, ""}, {4, "Screen: 4:40,570"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen_state);
    Open();
    ASSERT_TRUE(PumpUntil([&] { return dialog_.slot_text(kStatusSlot) == "Game Not Found"; }, 2000));
    dialog_.SetText(kStatusSlot, "before the report", TRUE);
    ScreenState = c.screen_state;
    dialog_.game_screen().GameOrigin = POINT{40, 570};
    g_reporting_dialog = &dialog_;
    g_slot3_while_open = "unread";
    SetTimer(nullptr, 0, 50, CloseBugReport);
    SendMessageA(dialog_.hwnd(), WM_COMMAND, IDM_SUBMIT_BUG_REPORT, 0);
    EXPECT_EQ(g_slot3_while_open, c.while_open);
    EXPECT_EQ(g_status_while_open, "before the report");
    EXPECT_EQ(dialog_.slot_text(kBugReportSlot), " ");
    ScreenState = 0;
    DestroyWindow(dialog_.hwnd());
  }
}

// Works the options dialog from inside its modal loop: clears its
// always-on-top box, then closes it with OK or Cancel.
bool g_options_ok = false;
bool g_options_seen = false;
VOID CALLBACK WorkOptionsDialog(HWND, UINT, UINT_PTR id, DWORD) {
  HWND options = FindWindowA("#32770", "Program options");
  if (options == nullptr) return;
  KillTimer(nullptr, id);
  g_options_seen = true;
  SendDlgItemMessageA(options, IDC_OPTIONS_ON_TOP, BM_SETCHECK, BST_UNCHECKED, 0);
  SendMessageA(options, WM_COMMAND, g_options_ok ? IDOK : IDCANCEL, 0);
}

TEST_F(MainDialogTest, TheOptionsDialogsOkReadsTheSettingsAgainAndCancelChangesNothing) {
  const struct {
    const char* name;
    UINT command;
    bool ok;
    bool topmost_after;
    int play_speed_after;
  } cases[] = {{"Cancel from the Options menu", IDM_PROGRAM_OPTIONS, false, true, 1},
               {"OK from the tray menu", IDM_TRAY_OPTIONS, true, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    ASSERT_TRUE(AlwaysOnTop);
    // A value changed in the file behind the program's back is read only
    // when OK has written the file anew.
    CConfig().WriteInt(kPlaySpeedKey.section, kPlaySpeedKey.key, 7);
    g_options_ok = c.ok;
    g_options_seen = false;
    SetTimer(nullptr, 0, 50, WorkOptionsDialog);
    SendMessageA(dialog_.hwnd(), WM_COMMAND, c.command, 0);
    EXPECT_TRUE(g_options_seen);
    EXPECT_EQ(AlwaysOnTop, c.topmost_after);
    EXPECT_EQ((GetWindowLongA(dialog_.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, c.topmost_after);
    EXPECT_EQ(PlaySpeed, c.play_speed_after);
    DestroyWindow(dialog_.hwnd());
  }
}

// A box that a menu command runs modally, seen from inside its loop: its
// owner, whether the main dialog took input meanwhile, and whether the same
// command sent again opened a second box (which is then closed at once).
struct MenuBox {
  const char* title = "";
  UINT command = 0;
  HWND main = nullptr;
  HWND first = nullptr;
  bool opened = false;
  HWND owner = nullptr;
  bool app_window = false;  // a taskbar button of its own
  bool main_enabled = true;
  bool second_opened = false;
};
MenuBox g_box;

BOOL CALLBACK CloseASecondBox(HWND w, LPARAM) {
  char title[64] = {};
  GetWindowTextA(w, title, sizeof title);
  if (w != g_box.first && IsWindowVisible(w) && std::string(title) == g_box.title) {
    g_box.second_opened = true;
    PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
  }
  return TRUE;
}
VOID CALLBACK CloseSecondBoxes(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), CloseASecondBox, 0);
}
VOID CALLBACK WorkMenuBox(HWND, UINT, UINT_PTR id, DWORD) {
  HWND box = FindWindowA("#32770", g_box.title);
  if (box == nullptr || !IsWindowVisible(box)) return;
  KillTimer(nullptr, id);
  g_box.first = box;
  g_box.opened = true;
  g_box.owner = GetWindow(box, GW_OWNER);
  g_box.app_window = (GetWindowLongPtrA(box, GWL_EXSTYLE) & WS_EX_APPWINDOW) != 0;
  g_box.main_enabled = IsWindowEnabled(g_box.main) != FALSE;
  const UINT_PTR guard = SetTimer(nullptr, 0, 20, CloseSecondBoxes);
  SendMessageA(g_box.main, WM_COMMAND, g_box.command, 0);  // the same command again
  PostMessageA(g_box.main, WM_COMMAND, g_box.command, 0);  // and once more, late
  MSG pending;
  while (PeekMessageA(&pending, g_box.main, WM_COMMAND, WM_COMMAND, PM_REMOVE)) DispatchMessageA(&pending);
  KillTimer(nullptr, guard);
  SendMessageA(box, WM_COMMAND, IDCANCEL, 0);
}

// About and the options from the menus run modally over the main dialog:
// owned by it, which takes no input until they close, so a second command
// meanwhile opens no second box.
TEST_F(MainDialogTest, AboutAndTheOptionsFromTheMenusRunModallyOverTheDialog) {
  const struct {
    const char* item;
    bool tray;
    const char* title;
  } cases[] = {{"About Tarrowin", false, "About Tarrowin"},
               {"Program options", false, "Program options"},
               {"Options", true, "Program options"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Open();
    HMENU tray = LoadMenuA(ResourceModule(), MAKEINTRESOURCEA(IDR_TRAY_MENU));
    const UINT command = MenuCommand(c.tray ? tray : GetMenu(dialog_.hwnd()), c.item);
    DestroyMenu(tray);
    ASSERT_NE(command, 0u);
    g_box = MenuBox();
    g_box.title = c.title;
    g_box.command = command;
    g_box.main = dialog_.hwnd();
    const UINT_PTR worker = SetTimer(nullptr, 0, 30, WorkMenuBox);
    SendMessageA(dialog_.hwnd(), WM_COMMAND, command, 0);
    KillTimer(nullptr, worker);
    EXPECT_TRUE(g_box.opened) << "the box never showed";
    EXPECT_EQ(g_box.owner, dialog_.hwnd()) << "owned by the main dialog";
    EXPECT_FALSE(g_box.app_window) << "no taskbar button beside the main dialog's";
    EXPECT_FALSE(g_box.main_enabled) << "the main dialog takes no input meanwhile";
    EXPECT_FALSE(g_box.second_opened) << "a second box opened";
    EXPECT_TRUE(IsWindowEnabled(dialog_.hwnd())) << "enabled again";
    EXPECT_EQ(FindWindowA("#32770", c.title), nullptr);
    DestroyWindow(dialog_.hwnd());
  }
}

// The options from the tray menu while the dialog is hidden in the tray:
// the box has a taskbar button of its own, so it cannot be lost behind
// other windows; the hidden dialog still takes no command meanwhile; and
// closing the box gives the activation back to the window the user had,
// never to the hidden dialog.
TEST_F(MainDialogTest, TheOptionsFromTheTrayWhileHiddenHaveATaskbarButtonAndLeaveTheUserWhereTheyWere) {
  TestSettings settings;
  settings.minimize_to_tray = true;
  Open(settings);
  HWND w = dialog_.hwnd();
  SendMessageA(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ASSERT_TRUE(PumpUntil([&] { return TrayIconShown() && !IsWindowVisible(w); }, 2000)) << "hidden in the tray";
  // The window the user works in; gone at the end, whatever fails.
  struct UserWindow {
    HWND w;
    ~UserWindow() {
      if (w != nullptr) DestroyWindow(w);
    }
  } user_window{CreateWindowExA(0, "STATIC", "the user's window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 300, 300,
                                200, nullptr, nullptr, nullptr, nullptr)};
  HWND user = user_window.w;
  ASSERT_NE(user, nullptr);
  SetForegroundWindow(user);
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == user; })) << "the user's window never came forward";
  // As a right click on the tray icon does before its menu opens.
  SetForegroundWindow(w);
  g_box = MenuBox();
  g_box.title = "Program options";
  g_box.command = IDM_TRAY_OPTIONS;
  g_box.main = w;
  const UINT_PTR worker = SetTimer(nullptr, 0, 30, WorkMenuBox);
  SendMessageA(w, WM_COMMAND, IDM_TRAY_OPTIONS, 0);
  KillTimer(nullptr, worker);
  EXPECT_TRUE(g_box.opened) << "the box never showed";
  EXPECT_TRUE(g_box.app_window) << "no taskbar button while the main dialog is hidden";
  EXPECT_FALSE(g_box.main_enabled) << "the hidden dialog takes no command meanwhile";
  EXPECT_FALSE(g_box.second_opened) << "a second box opened";
  EXPECT_TRUE(IsWindowEnabled(w)) << "enabled again";
  EXPECT_FALSE(IsWindowVisible(w)) << "still in the tray";
  EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == user; }, 2000))
      << "the user's window never came to the front again";
  EXPECT_NE(GetActiveWindow(), w) << "the hidden dialog made active";
}

}  // namespace
