// Shows one of the program's small windows as a user first sees it and
// saves a picture of it (frame included) as a 24-bit BMP file: the options
// dialog, the About box, or the support library's bug-report window. Not a
// test; it makes the pictures kept in res/screenshots/.
//
//   dialog_preview options|about|bugreport <output .bmp>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/window_helpers.h"
#include "screen/image/bmp_file.h"
#include "screen/image/screen_copy.h"
#include "shell/about_dlg.h"
#include "shell/config.h"
#include "shell/program_options.h"
#include "shell/settings.h"
#include "shell/support_library.h"
#include "support/bug_report_controls.h"

namespace {

bool SaveWindow(HWND w, const char* file) {
  RECT r;
  GetWindowRect(w, &r);
  Picture shot;
  CaptureScreenRect(GetDesktopWindow(), r.left, r.top, r.right - 1, r.bottom - 1, shot, false);
  return SaveBitmapFile(shot, file);
}

bool ShowDialog(CDialog& dialog, const char* file) {
  if (!dialog.Create()) return false;
  SetWindowPos(dialog.hwnd(), HWND_TOPMOST, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  SetForegroundWindow(dialog.hwnd());
  WaitPumping(300);
  RedrawWindow(dialog.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  WaitPumping(300);
  bool saved = SaveWindow(dialog.hwnd(), file);
  DestroyWindow(dialog.hwnd());
  return saved;
}

const char* g_file = nullptr;
bool g_saved = false;

void CALLBACK ShootReport(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  HWND w = FindWindowA(kBugReportWindowClass, kBugReportWindowTitle);
  if (w == nullptr) return;
  SetWindowPos(w, HWND_TOPMOST, 40, 40, 0, 0, SWP_NOSIZE);
  SetWindowTextA(GetDlgItem(w, kBugReportDescription),
                 "AutoPlay stopped after the second deal; the status line said \"Searching for game area\".");
  SetWindowTextA(GetDlgItem(w, kBugReportContact), "player@mail.example");
  WaitPumping(300);
  g_saved = SaveWindow(w, g_file);
  PostMessageA(w, WM_CLOSE, 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: dialog_preview options|about|bugreport <output .bmp>\n");
    return 2;
  }
  const std::string which = argv[1];
  bool saved = false;
  if (which == "options") {
    PlaySoundOnStart2 = true;
    CProgramOptions dialog;
    saved = ShowDialog(dialog, argv[2]);
  } else if (which == "about") {
    CAboutDlg dialog;
    saved = ShowDialog(dialog, argv[2]);
  } else if (which == "bugreport") {
    g_file = argv[2];
    HandOverSupportParams();
    SetTimer(nullptr, 0, 300, ShootReport);
    BugReport("hlpmenu", nullptr);
    saved = g_saved;
  } else {
    std::fprintf(stderr, "dialog_preview: no window called %s\n", argv[1]);
    return 2;
  }
  if (!saved) {
    std::fprintf(stderr, "dialog_preview: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
