#include "framework/dialog.h"

#include <commctrl.h>

#include <cstring>

#include "framework/app.h"
#include "framework/data_exchange.h"

namespace {

// The dialog under creation on this thread and the hook that waits for its
// window. Creations nest (a dialog made in another's OnInitDialog), so each
// Create keeps the outer values and puts them back.
thread_local CDialog* t_creating = nullptr;
thread_local HHOOK t_hook = nullptr;

// The window procedure of the dialog class calls this one; the trampoline
// has handled every message already, so nothing is left for it.
INT_PTR CALLBACK NoDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

bool IsDialogWindow(HWND w, const CREATESTRUCTA& cs) {
  if ((cs.style & WS_CHILD) != 0) return false;
  char name[16] = {};
  GetClassNameA(w, name, sizeof name);
  return std::strcmp(name, "#32770") == 0;
}

}  // namespace

CDialog::CDialog(UINT template_id, HWND parent) : template_id_(template_id), parent_(parent) {}

CDialog::~CDialog() {
  if (hwnd() != nullptr) DestroyWindow(hwnd());
}

LRESULT CALLBACK CDialog::CreationHook(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_CREATEWND && t_creating != nullptr) {
    HWND w = reinterpret_cast<HWND>(wp);
    const auto* cbt = reinterpret_cast<const CBT_CREATEWNDA*>(lp);
    if (IsDialogWindow(w, *cbt->lpcs)) {
      t_creating->Bind(w);
      t_creating = nullptr;
      UnhookWindowsHookEx(t_hook);
      t_hook = nullptr;
      return 0;
    }
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

bool CDialog::Create() { return CreateOwnedBy(parent_); }

HWND CDialog::ModalOwner() const {
  if (parent_ != nullptr) return parent_;
  const CWinApp* app = CWinApp::Current();
  const CWnd* main = app != nullptr ? app->main_window() : nullptr;
  if (main == nullptr || main == this) return nullptr;
  return main->hwnd();
}

bool CDialog::CreateOwnedBy(HWND owner) {
  if (hwnd() != nullptr) return false;
  EnsureCommonControls();
  CDialog* const outer = t_creating;
  const HHOOK outer_hook = t_hook;
  t_creating = this;
  t_hook = SetWindowsHookExA(WH_CBT, &CDialog::CreationHook, nullptr, GetCurrentThreadId());
  HWND w = CreateDialogParamA(ResourceModule(), MAKEINTRESOURCEA(template_id_), owner, &NoDialogProc, 0);
  if (t_creating == this) {  // no dialog window was ever created
    if (t_hook != nullptr) UnhookWindowsHookEx(t_hook);
  }
  t_creating = outer;
  t_hook = outer_hook;
  if (w == nullptr) return false;
  if (hwnd() != w) {  // cannot happen with a "#32770" template; never leak it
    DestroyWindow(w);
    return false;
  }
  return true;
}

INT_PTR CDialog::DoModal() {
  ended_ = false;
  result_ = -1;
  const HWND owner = ModalOwner();
  if (!CreateOwnedBy(owner)) return -1;
  const bool disable_owner = owner != nullptr && IsWindowEnabled(owner);
  if (disable_owner) ::EnableWindow(owner, FALSE);
  // An owned window has no taskbar button: while its owner is hidden (the
  // main window in the tray) the box would have none at all, and could be
  // lost behind other windows. It gets one of its own; shown by the
  // template already, it is shown again below for the taskbar to see it.
  if (owner != nullptr && !IsWindowVisible(owner) && hwnd() != nullptr) {
    SetWindowLongPtrA(hwnd(), GWL_EXSTYLE, GetWindowLongPtrA(hwnd(), GWL_EXSTYLE) | WS_EX_APPWINDOW);
    if (IsWindowVisible(hwnd())) ShowWindow(hwnd(), SW_HIDE);
  }
  if (!ended_ && hwnd() != nullptr && !IsWindowVisible(hwnd())) ShowWindow(hwnd(), SW_SHOWNORMAL);

  in_modal_loop_ = true;
  MSG message;
  while (!ended_ && hwnd() != nullptr) {
    BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == -1) break;
    if (got == 0) {  // the quit message belongs to an outer loop
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (PreTranslate(message) || IsDialogMessageA(hwnd(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  in_modal_loop_ = false;

  if (disable_owner) ::EnableWindow(owner, TRUE);
  if (hwnd() != nullptr) {
    // Back to the owner where the box came from; a hidden owner is never
    // made active, so the system gives the activation back to the window
    // the user had before.
    if (owner != nullptr && IsWindowVisible(owner) && GetActiveWindow() == hwnd()) SetActiveWindow(owner);
    DestroyWindow(hwnd());
  }
  return result_;
}

void CDialog::EndDialog(INT_PTR result) {
  result_ = result;
  ended_ = true;
  // Wakes the modal loop should it wait for a message.
  if (in_modal_loop_ && hwnd() != nullptr) PostMessageA(hwnd(), WM_NULL, 0, 0);
}

bool CDialog::PreTranslate(MSG& message) {
  for (HWND w = message.hwnd; w != nullptr; w = GetParent(w)) {
    CWnd* object = FromHandle(w);
    if (object != nullptr && object->PreTranslateMessage(message)) return true;
    if (w == hwnd()) break;
  }
  return false;
}

bool CDialog::UpdateData(bool save) {
  DataExchange dx(*this, save);
  DoDataExchange(dx);
  return true;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_INITDIALOG) return OnInitDialog();
  return CWnd::WindowProc(message, wp, lp);
}

bool CDialog::OnCommand(UINT id, UINT code, HWND control) {
  // Buttons and Escape send BN_CLICKED (0), menus 0, accelerators 1.
  if (code <= 1 && id == IDOK) {
    OnOK();
    return true;
  }
  if (code <= 1 && id == IDCANCEL) {
    OnCancel();
    return true;
  }
  if (control == nullptr && CWinApp::Current() != nullptr) {
    return CWinApp::Current()->OnCommand(id);
  }
  return false;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(false);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(true)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(DataExchange&) {}
