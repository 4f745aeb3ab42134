#include "framework/app.h"

#include <commctrl.h>

#include "framework/window.h"

namespace {

CWinApp* g_app = nullptr;
HINSTANCE g_resource_module = nullptr;

}  // namespace

CWinApp::CWinApp() {
  if (g_app == nullptr) g_app = this;
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

CWinApp* CWinApp::Current() { return g_app; }

bool CWinApp::InitInstance() { return false; }

int CWinApp::ExitInstance() { return 0; }

bool CWinApp::OnCommand(UINT id) {
  if (id == kAppExitCommand && main_window_ != nullptr && main_window_->hwnd() != nullptr) {
    SendMessageA(main_window_->hwnd(), WM_CLOSE, 0, 0);
    return true;
  }
  return false;
}

int RunApplication() {
  CWinApp* app = CWinApp::Current();
  if (app == nullptr) return 1;
  if (app->InitInstance()) {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  return app->ExitInstance();
}

HINSTANCE ResourceModule() {
  return g_resource_module != nullptr ? g_resource_module : GetModuleHandleA(nullptr);
}

void SetResourceModule(HINSTANCE module) { g_resource_module = module; }

void EnsureCommonControls() {
  static const bool done = [] {
    INITCOMMONCONTROLSEX init = {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    return InitCommonControlsEx(&init) != FALSE;
  }();
  (void)done;
}
