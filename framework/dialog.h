// CDialog: a dialog made from a dialog template of the program's resources,
// run modally (DoModal) or left open (Create).
//
// The object is bound to its window before the window's first message: a
// thread-local creation hook catches the dialog window as it is created and
// subclasses it there (see window.h), so even the WM_SIZE that comes with
// creation, long before WM_INITDIALOG, reaches OnSize. The template's
// controls are bound later, by the data exchange that OnInitDialog runs.
// Templates are of top-level dialogs of the system's dialog class (no
// CLASS statement, not WS_CHILD); Create fails for any other.
//
// Commands: OnCommand of a derived dialog takes its own ids and passes the
// rest to CDialog::OnCommand, which ends the dialog on IDOK (OnOK) and
// IDCANCEL (OnCancel: Escape, the close box) and hands any other id to the
// application object (app.h), so commands that no window takes are still
// answered there.
//
// Windows build only.
#pragma once

#include <windows.h>

#include "framework/window.h"

class DataExchange;

class CDialog : public CWnd {
 public:
  // template_id: the dialog resource; parent: owner window or null.
  explicit CDialog(UINT template_id, HWND parent = nullptr);
  ~CDialog() override;

  // Creates the window and runs a modal loop until EndDialog; the owner is
  // disabled meanwhile. The owner is the parent, or for a dialog without
  // one the application's main window (app.h), unless that is this dialog:
  // a box opened from the main window stays above it, and the main window
  // takes no input until the box is closed. While the owner is hidden (the
  // main window in the tray) the box has a taskbar button of its own, and
  // closing it leaves the activation to the system rather than handing it
  // to the hidden owner. Returns EndDialog's result, -1 when the dialog
  // could not be made. The window is destroyed before it returns.
  INT_PTR DoModal();
  // Creates the window and returns at once (a modeless dialog; the caller
  // pumps the messages and destroys it with DestroyWindow).
  bool Create();
  // Ends a modal loop with this result (also from within OnInitDialog).
  void EndDialog(INT_PTR result);
  UINT template_id() const { return template_id_; }

  // Runs DoDataExchange: controls to members (save) or members to controls.
  bool UpdateData(bool save);

  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override;
  bool OnCommand(UINT id, UINT code, HWND control) override;

 protected:
  // Members to controls (UpdateData(false)); true: the system sets the
  // focus to the first control.
  virtual BOOL OnInitDialog();
  // Controls to members, then the dialog ends with IDOK.
  virtual void OnOK();
  // The dialog ends with IDCANCEL.
  virtual void OnCancel();
  // Binds controls and exchanges values; see data_exchange.h.
  virtual void DoDataExchange(DataExchange& dx);

 private:
  static LRESULT CALLBACK CreationHook(int code, WPARAM wp, LPARAM lp);
  // The window that owns the dialog while it runs modally, or null.
  HWND ModalOwner() const;
  bool CreateOwnedBy(HWND owner);
  // One message of the modal loop offered to the windows it is for.
  bool PreTranslate(MSG& message);

  UINT template_id_;
  HWND parent_;
  bool in_modal_loop_ = false;
  bool ended_ = false;
  INT_PTR result_ = -1;
};
