#include "shell/app.h"

#include <commctrl.h>

#include "model/engine.h"
#include "shell/main_dialog.h"
#include "shell/support_library.h"

namespace {

// The framework's help command.
constexpr UINT kHelpCommand = 0xE146;

}  // namespace

CPellomarApp::CPellomarApp() { HandOverSupportParams(); }

CPellomarApp::~CPellomarApp() = default;

bool CPellomarApp::InitInstance() {
  EnsureCommonControls();
  {
    CPellomarDlg dialog(nullptr);
    set_main_window(&dialog);
    dialog.DoModal();
    set_main_window(nullptr);
  }
  // A solve still running reads the program-wide boards; they must outlive
  // it, so the program ends only once it is done.
  Engine::WaitForSolve();
  return false;
}

bool CPellomarApp::OnCommand(UINT id) {
  if (id == kHelpCommand) return true;
  return CWinApp::OnCommand(id);
}
