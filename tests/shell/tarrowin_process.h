// tarrowin.exe run as the player runs it, for tests under Wine: copied with
// Register.dll, from the build folder or from the unpacked package that
// TW_PROGRAM_DIR names, into a fresh folder with the settings file beside it,
// started, found by its window, worked from outside with real mouse input,
// and closed. What it shows is read from the screen: the AutoPlay button's
// face and the status line, compared with what the skin would show with
// that text. Windows build only.
#pragma once

#include <windows.h>

#include <string>

class TarrowinProcess {
 public:
  // The settings file's text beside the program (empty: no file, the
  // defaults). Starts the program and waits for its main dialog.
  explicit TarrowinProcess(const std::string& settings_ini);
  // Ends the process if it still runs, and removes its folder.
  ~TarrowinProcess();
  TarrowinProcess(const TarrowinProcess&) = delete;
  TarrowinProcess& operator=(const TarrowinProcess&) = delete;

  bool ok() const { return window_ != nullptr; }
  HWND window() const { return window_; }
  HWND control(int id) const { return GetDlgItem(window_, id); }

  // A real click on the centre of a control of the dialog.
  void Click(int id) const;
  // Whether the AutoPlay button shows STOP (AutoPlay on), read from its
  // pixels; false also while it shows AUTOPLAY.
  bool AutoPlayShowsStop() const;
  // Whether the status line (text slot 0) shows exactly this text.
  bool StatusShows(const std::string& text) const;
  // The window answers a message within ms.
  bool Responds(DWORD ms) const;
  // Asks the window to close and waits up to ms for the process to end;
  // the exit code, or -1 when it did not end.
  int Close(DWORD ms);
  bool Running() const;

 private:
  std::string folder_;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

// Waits until the condition holds, up to limit_ms; sleeping, not pumping.
template <typename Cond>
bool WaitFor(Cond cond, DWORD limit_ms) {
  const DWORD start = GetTickCount();
  while (!cond()) {
    if (GetTickCount() - start >= limit_ms) return false;
    Sleep(20);
  }
  return true;
}
