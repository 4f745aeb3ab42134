// CPellomarApp: the process's one application object. Its constructor
// hands the support library its parameter block; InitInstance runs the main
// dialog modally and returns false, so the process ends when the dialog
// closes and the framework's message loop is never entered.
//
// Windows build.
#pragma once

#include "framework/app.h"

class CPellomarApp : public CWinApp {
 public:
  CPellomarApp();
  ~CPellomarApp() override;

  bool InitInstance() override;
  // The help command goes to the framework's help, which has nothing to
  // show; every other command the dialog did not take goes to CWinApp
  // (the exit command closes the main window).
  bool OnCommand(UINT id) override;
};

// The one instance.
extern CPellomarApp theApp;
