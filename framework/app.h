// CWinApp: the program's one application object, and the module that
// dialogs, bitmaps and icons are loaded from.
//
// A program derives its application class, makes one global instance, and
// calls RunApplication from WinMain. RunApplication runs InitInstance; when
// that returns true a message loop runs until WM_QUIT; ExitInstance gives
// the exit code either way. A program whose whole life is one modal dialog
// runs it inside InitInstance and returns false.
//
// Commands that no window takes reach OnCommand (dialog.h routes them);
// kAppExitCommand there sends WM_CLOSE to the main window.
//
// Windows build only.
#pragma once

#include <windows.h>

class CWnd;

// The application's exit command (as a menu item's id).
constexpr UINT kAppExitCommand = 57665;

class CWinApp {
 public:
  // The first application object made is the current one.
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  static CWinApp* Current();

  virtual bool InitInstance();
  virtual int ExitInstance();
  // A command that no window handled; true when taken.
  virtual bool OnCommand(UINT id);

  CWnd* main_window() const { return main_window_; }
  void set_main_window(CWnd* window) { main_window_ = window; }

 private:
  CWnd* main_window_ = nullptr;
};

// InitInstance, the message loop when it returns true, ExitInstance.
// Returns the exit code; 1 when there is no application object.
int RunApplication();

// The module resources come from: the program file unless set.
HINSTANCE ResourceModule();
void SetResourceModule(HINSTANCE module);

// Registers the common control classes (trackbar, tooltip) once per process.
void EnsureCommonControls();
