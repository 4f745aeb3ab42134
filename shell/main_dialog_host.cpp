// The main dialog as the play loop's host: its window timers, the clocks,
// the cursor, and its members.
#include "shell/main_dialog.h"

#include "base/window_helpers.h"
#include "res/resource.h"
#include "screen/input/input_records.h"
#include "screen/input/mouse_input.h"
#include "screen/play_settings.h"

void CPellomarDlg::ArmTimer(unsigned id, unsigned ms) { SetTimer(id, ms); }

void CPellomarDlg::StopTimer(unsigned id) { KillTimer(id); }

DWORD CPellomarDlg::TickCount() { return GetTickCount(); }

std::int64_t CPellomarDlg::LocalTimeSeconds() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  FILETIME file;
  if (!SystemTimeToFileTime(&now, &file)) return 0;
  ULARGE_INTEGER t;
  t.LowPart = file.dwLowDateTime;
  t.HighPart = file.dwHighDateTime;
  return static_cast<std::int64_t>(t.QuadPart / 10000000u);
}

bool CPellomarDlg::PrimaryButtonDown() { return PlayerButtonDown(0); }

bool CPellomarDlg::PrimaryPressHeld(HeldPress* press) {
  PlayerPress p;
  if (!ThePlayerMouse().HeldPrimary(&p)) return false;
  const POINT now = ThePlayerMouse().Moved();
  *press = HeldPress{p.serial, PressAge(GetTickCount(), p.ticks), p.at,
                     POINT{now.x - p.moved.x, now.y - p.moved.y}};
  return true;
}

void CPellomarDlg::WatchPlayerMouse(bool on) {
  // Without the hook the system's button state stands in, as it must.
  if (on) {
    StopAtPress = false;
    MouseHook.Start(hwnd(), WM_PLAYERPRESS);
  } else {
    MouseHook.Stop();
  }
}

void CPellomarDlg::StoppedAtPress(DWORD press_time) {
  StopAtPress = true;
  StopPressTime = press_time;
}

bool CPellomarDlg::BeganBeforeTheStop(DWORD press_time) {
  if (!StopAtPress) return false;
  if (static_cast<LONG>(press_time - StopPressTime) <= 0) return true;
  StopAtPress = false;
  return false;
}

void CPellomarDlg::OnPlayerPress(int button, unsigned serial) {
  PlayerPress press;
  // A later press of the button has its own message on the way.
  if (!AutoPlayOn || !ThePlayerMouse().PrimaryPress(button, serial, &press)) return;
  if (WindowFromPoint(press.at) != GetDlgItem(IDC_AUTOPLAY_BUTTON)) {
    Loop.OnPlayerPress();
    return;
  }
  StopPress = press;
  StoppedAtPress(press.ticks);
  ToggleAutoPlay();
}

POINT CPellomarDlg::CursorPos() {
  POINT p{0, 0};
  GetCursorPos(&p);
  return p;
}

void CPellomarDlg::MoveCursor(POINT p) { ::SetCursorPos(p.x, p.y); }

bool CPellomarDlg::CursorOverAutoPlayButton() {
  POINT p{0, 0};
  GetCursorPos(&p);
  return WindowFromPoint(p) == GetDlgItem(IDC_AUTOPLAY_BUTTON);
}

bool CPellomarDlg::GameIsValid() { return Screen.IsValid(); }
bool CPellomarDlg::FindGame() { return Screen.FindGame(); }
bool CPellomarDlg::GameHasWindow() { return Screen.HasWindow(); }
bool CPellomarDlg::GameIsActive() { return Screen.IsActive(); }
void CPellomarDlg::BringGameToFront() { Screen.BringToFront(); }
std::string CPellomarDlg::ReadScreen() { return Screen.ReadScreen(); }
bool CPellomarDlg::PlayActions(const ActionList& list) { return Screen.PlayActions(list); }
PlayWait CPellomarDlg::PlayWaiting() { return Screen.Player.Waiting; }
bool CPellomarDlg::PlaySentInput() { return Screen.Player.SentInput; }
PlayWait CPellomarDlg::WaitSeenInWindows() { return Screen.WaitSeenInWindows(); }

ActionList CPellomarDlg::NextActions(const std::string& flags) {
  return TheEngine.NextActions(flags);
}

void CPellomarDlg::ShowState(const std::string& flags) { Display.SetState(flags); }
void CPellomarDlg::ShowHint(const ActionList& list) { Display.SetHint(list); }

void CPellomarDlg::WriteSlot(unsigned slot, const std::string& text) {
  CSkinDialog::SetText(slot, text, TRUE);
}

void CPellomarDlg::ShowAutoPlayState(bool on) { CSkinDialog::SetAutoPlayState(on ? TRUE : FALSE); }

bool CPellomarDlg::BugReportWindowOpen() {
  return FindWindowA("libBRDlg", "Send Bug Report") != nullptr;
}
