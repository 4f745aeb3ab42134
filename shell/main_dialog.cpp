#include "shell/main_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <mmsystem.h>

#include "base/window_helpers.h"
#include "framework/app.h"
#include "framework/data_exchange.h"
#include "res/resource.h"
#include "screen/game_location.h"
#include "screen/game_window_finder.h"
#include "screen/screen_reading.h"
#include "shell/about_dlg.h"
#include "shell/config.h"
#include "shell/game_site.h"
#include "shell/high_dpi_size.h"
#include "shell/main_dialog_layout.h"
#include "shell/option_icons.h"
#include "shell/program_options.h"
#include "shell/settings.h"
#include "shell/sound_player.h"
#include "shell/support_library.h"

NOTIFYICONDATAA TrayIconData = {};

namespace {

constexpr int kCollapseShift = 232;
// Commands that no menu item sends and nothing handles.
constexpr UINT kUnusedCommand1 = 32786;
constexpr UINT kUnusedCommand2 = 32787;

void MoveControl(HWND dialog, int id, int x, int y, int w, int h, bool repaint) {
  HWND control = GetDlgItem(dialog, id);
  if (control != nullptr) MoveWindow(control, x, y, w, h, repaint ? TRUE : FALSE);
}

void OpenPage(const std::string& address) {
  if (address.empty()) return;
  ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOW);
}

}  // namespace

CPellomarDlg::CPellomarDlg(HWND parent)
    : CSkinDialog(IDD_MAIN_DIALOG, IDB_SKIN, parent),
      Display(AlwaysHint),
      MainIcon(LoadIconA(ResourceModule(), MAKEINTRESOURCEA(IDI_MAIN))) {}

CPellomarDlg::~CPellomarDlg() {
  // The window goes first, while the members it paints and times with are
  // still whole; the engine then waits for a solve that still runs.
  if (hwnd() != nullptr) DestroyWindow(hwnd());
}

void CPellomarDlg::DoDataExchange(DataExchange& dx) { CSkinDialog::DoDataExchange(dx); }

BOOL CPellomarDlg::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  // Our own input never reaches a window of ours.
  InputFilter.Start();
  // While AutoPlay runs, its button stops it at the press: a press made
  // during a move may have its release taken by the move's own release,
  // which would lose the click. Once stopped at a press, the button takes
  // every press that began no later than that one (the stop press itself,
  // when the player's mouse watch stopped AutoPlay before the button saw
  // it, or one that was on its way behind it), so only a press made after
  // the stop can start AutoPlay again; the button knows a press by the
  // time its message carries.
  AutoPlayButton.TakesPress = [this] {
    const DWORD time = static_cast<DWORD>(GetMessageTime());
    if (BeganBeforeTheStop(time)) return true;
    if (!AutoPlayOn) return false;
    ToggleAutoPlay();
    StoppedAtPress(time);
    return true;
  };
  SendMessageA(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(MainIcon));
  SendMessageA(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(MainIcon));
  Display.SubclassDlgItem(IDC_STATUS_DISPLAY, *this);
  LoadOptionIcons();
  ScreenStateTemplate.clear();
  for (int i = 0; i < 19; ++i) ScreenStateTemplate += ".";
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  LoadSettings();
  ApplyTopmost(true);
  PlayStartupSound();
  Loop.Start();
  CSkinDialog::SetText(kGamesSlot, "Games: 0", TRUE);
  CSkinDialog::SetText(kWonSlot, "Won: 0", TRUE);
  MainDialogWnd = hwnd();
  FillTrayIconData();
  LayOutControls();
  SizeForResolution();
  Loop.ArmStartTimers();
  return TRUE;
}

void CPellomarDlg::ApplyTopmost(bool bring_to_front) {
  if (AlwaysOnTop) {
    if (bring_to_front) SetForegroundWindow(hwnd());
    SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  } else {
    SetWindowPos(hwnd(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
}

void CPellomarDlg::PlayStartupSound() {
  if (!PlaySoundOnStart2 || SoundFile.empty()) return;
  // A file that is not there plays nothing: not even the system's default
  // sound stands in for it.
  PlaySoundFile(JoinPath(GetProgramFolder(), SoundFile), SND_ASYNC | SND_NODEFAULT);
}

void CPellomarDlg::FillTrayIconData() {
  TrayIconData = NOTIFYICONDATAA{};
  TrayIconData.cbSize = sizeof(NOTIFYICONDATAA);
  TrayIconData.hWnd = hwnd();
  TrayIconData.uID = kTrayIconId;
  TrayIconData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  TrayIconData.uCallbackMessage = WM_TRAYNOTIFY;
  TrayIconData.hIcon = MainIcon;
  std::snprintf(TrayIconData.szTip, sizeof TrayIconData.szTip, "%s", "Tarrowin");
}

void CPellomarDlg::LayOutControls() {
  const RECT client = GetClientRect();
  const int w = client.right - client.left, h = client.bottom - client.top;
  MoveControl(hwnd(), IDC_CLOCK_PLACE, w - 75, h - 17, 71, 14, false);
  LayOutMainDialogControls(hwnd());
}

void CPellomarDlg::SizeForResolution() {
  HDC screen = GetDC(nullptr);
  const int s = GetDeviceCaps(screen, LOGPIXELSX) + GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  if (s < kHighDpiSum) return;
  HBITMAP skin = LoadBitmapA(ResourceModule(), MAKEINTRESOURCEA(IDB_SKIN));
  BITMAP b = {};
  if (skin != nullptr) GetObjectA(skin, sizeof b, &b);
  if (skin != nullptr) DeleteObject(skin);
  DialogSize size;
  if (!HighDpiWindowSize(s, b.bmWidth, b.bmHeight, &size)) return;
  MoveControl(hwnd(), IDC_STATUS_DISPLAY, 8, 11, 220, 180, true);
  SetWindowPos(hwnd(), HWND_TOP, 0, 0, size.width, size.height, SWP_NOMOVE);
}

void CPellomarDlg::OnCollapse() {
  RECT window = GetWindowRect();
  RECT buttons[4];
  const int ids[4] = {IDC_AUTOPLAY_BUTTON, IDC_SHOW_HINT_BUTTON, IDC_PLAY_HINT_BUTTON,
                      IDC_COLLAPSE_BUTTON};
  for (int k = 0; k < 4; ++k) {
    ::GetWindowRect(GetDlgItem(ids[k]), &buttons[k]);
    MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&buttons[k]), 2);
  }
  CollapsedOffset = kCollapseShift;
  const bool collapsing = Expanded != 0;
  const int shift = collapsing ? -kCollapseShift : kCollapseShift;
  ShowWindow(GetDlgItem(IDC_STATUS_DISPLAY), collapsing ? SW_HIDE : SW_SHOW);
  for (int k = 0; k < 4; ++k) {
    const RECT& r = buttons[k];
    MoveWindow(GetDlgItem(ids[k]), r.left, r.top + shift, r.right - r.left, r.bottom - r.top, TRUE);
  }
  MoveWindow(hwnd(), window.left, window.top, window.right - window.left,
             window.bottom - window.top + shift, TRUE);
  const int now = collapsing ? 0 : 1;
  ShowHintButton.EnableWindow(now != 0 && !AutoPlayOn);
  WindowSetText(GetDlgItem(IDC_COLLAPSE_BUTTON), now != 0 ? "Collapse" : "Expand");
  Expanded = now;
  SetCollapseState(now);
}

LRESULT CPellomarDlg::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_TRAYNOTIFY) return OnTrayNotify(wp, lp);
  if (message == WM_PLAYERPRESS) {
    OnPlayerPress(static_cast<int>(wp), static_cast<unsigned>(lp));
    return 0;
  }
  return CSkinDialog::WindowProc(message, wp, lp);
}

bool CPellomarDlg::OnCommand(UINT id, UINT code, HWND control) {
  // Buttons send BN_CLICKED (0); menu items 0 with no control.
  if (code != BN_CLICKED) return CSkinDialog::OnCommand(id, code, control);
  // A box the dialog runs modally (options, About, the bug report) disables
  // it. A menu command that still arrives meanwhile (the tray menu works on
  // a disabled window; a command posted earlier comes in late) is dropped,
  // so that a second box never opens over the first.
  if (control == nullptr && !IsWindowEnabled(hwnd())) return true;
  switch (id) {
    case IDC_AUTOPLAY_BUTTON: ToggleAutoPlay(); return true;
    case IDC_SHOW_HINT_BUTTON: OnShowHint(); return true;
    case IDC_PLAY_HINT_BUTTON: OnPlayHint(); return true;
    case IDC_COLLAPSE_BUTTON: OnCollapse(); return true;
    case IDC_TEST_BUTTON: return true;
    case IDM_PROGRAM_OPTIONS:
    case IDM_TRAY_OPTIONS: OnProgramOptions(); return true;
    case IDM_REQUEST_FEATURE: RequestAFeature(); return true;
    case IDM_REFER_FRIEND: ReferAComrix(); return true;
    case IDM_ABOUT: OnAbout(); return true;
    case IDM_WEBSITE: Forum(); return true;
    case IDM_SUBMIT_BUG_REPORT: OnSubmitBugReport(); return true;
    case IDM_OPEN_GAME_PAGE: OnOpenGamePage(); return true;
    case IDM_ROOM_TEENS:
    case IDM_ROOM_20S:
    case IDM_ROOM_30S:
    case IDM_ROOM_40S:
    case IDM_ROOM_50: OnOpenRoomPage(id); return true;
    case IDM_INSTRUCTIONS: HelpFile(); return true;
    case kUnusedCommand1:
    case kUnusedCommand2: return true;
    case IDM_TRAY_RESTORE: OnTrayRestore(); return true;
    default: return CSkinDialog::OnCommand(id, code, control);
  }
}

void CPellomarDlg::OnProgramOptions() {
  CProgramOptions options;
  if (options.DoModal() != IDOK) return;
  LoadSettings();
  ApplyTopmost(false);
}

void CPellomarDlg::OnAbout() {
  CAboutDlg about;
  about.DoModal();
}

void CPellomarDlg::OnSubmitBugReport() {
  if (ScreenState != 0) {
    const POINT origin = Screen.GetOrigin();
    char text[64];
    std::snprintf(text, sizeof text, "Screen: %d:%d,%d", ScreenState, static_cast<int>(origin.x),
                  static_cast<int>(origin.y));
    CSkinDialog::SetText(kBugReportSlot, text, TRUE);
  }
  BugReport("hlpmenu", Screen.GameWindow);
  CSkinDialog::SetText(kBugReportSlot, " ", TRUE);
}

void CPellomarDlg::OnOpenGamePage() { OpenPage(kGamePageAddress); }

void CPellomarDlg::OnOpenRoomPage(UINT id) { OpenPage(RoomPageAddress(id)); }

void CPellomarDlg::OnSysCommand(UINT id, LPARAM lp) {
  if ((id & 0xFFF0) == SC_MINIMIZE && MinimizeToTray) SetTimer(kTrayTimer, kTrayDelay);
  CSkinDialog::OnSysCommand(id, lp);
}

LRESULT CPellomarDlg::OnTrayNotify(WPARAM id, LPARAM mouse_message) {
  if (id != kTrayIconId) return 0;
  switch (static_cast<UINT>(mouse_message)) {
    case WM_CONTEXTMENU:
    case WM_RBUTTONDOWN: {
      POINT cursor{0, 0};
      GetCursorPos(&cursor);
      SetForegroundWindow(hwnd());
      HMENU menu = LoadMenuA(ResourceModule(), MAKEINTRESOURCEA(IDR_TRAY_MENU));
      if (menu == nullptr) break;
      HMENU popup = GetSubMenu(menu, 0);
      if (popup != nullptr) {
        TrackPopupMenu(popup, TPM_RIGHTBUTTON | TPM_BOTTOMALIGN | TPM_RIGHTALIGN, cursor.x,
                       cursor.y, 0, hwnd(), nullptr);
      }
      PostMessageA(hwnd(), WM_NULL, 0, 0);
      DestroyMenu(menu);
      break;
    }
    case WM_LBUTTONDBLCLK:
      OnTrayRestore();
      SetForegroundWindow(hwnd());
      break;
    default:
      break;
  }
  return 0;
}

void CPellomarDlg::OnTrayRestore() {
  ShowWindow(hwnd(), SW_RESTORE);
  Shell_NotifyIconA(NIM_DELETE, &TrayIconData);
}

void CPellomarDlg::HideToTray() {
  ShowWindow(hwnd(), SW_HIDE);
  Shell_NotifyIconA(NIM_ADD, &TrayIconData);
}

void CPellomarDlg::OnClose() {
  Shell_NotifyIconA(NIM_DELETE, &TrayIconData);
  CSkinDialog::OnClose();
}

void CPellomarDlg::OnPaint() {
  if (!IsIconic(hwnd())) {
    CSkinDialog::OnPaint();
    return;
  }
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd(), &paint);
  SendMessageA(hwnd(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  const RECT client = GetClientRect();
  const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
  const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
  DrawIcon(dc, x, y, MainIcon);
  EndPaint(hwnd(), &paint);
}

HCURSOR CPellomarDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(MainIcon); }

void CPellomarDlg::OnTimer(UINT_PTR id) {
  Loop.OnTimer(static_cast<unsigned>(id));
  CSkinDialog::OnTimer(id);
}
