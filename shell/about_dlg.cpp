#include "shell/about_dlg.h"

#include <shellapi.h>

#include "framework/window.h"
#include "res/resource.h"
#include "shell/site_addresses.h"

const char* const CAboutDlg::kCopyrightWarning =
    "Warning: this program is protected by copyright law and international treaties. Unauthorized "
    "reproduction or distribution of this program, or of any part of it, may result in severe civil and "
    "criminal penalties, and will be prosecuted.";

const char* const CAboutDlg::kTrademarkNotice =
    "Pogo and the names of the other game sites, games and services this program mentions, its own game "
    "site among them, are trademarks or registered trademarks of their respective owners. They are used "
    "here only to identify the games the program works with. Tarrowin Software is not affiliated with, "
    "sponsored by or endorsed by any of these owners or their sites.";

CAboutDlg::CAboutDlg(HWND parent) : CDialog(IDD_ABOUT_DIALOG, parent) {}

CAboutDlg::~CAboutDlg() = default;

bool CAboutDlg::LinkAt(int link_id, POINT client) const {
  POINT screen = client;
  ClientToScreen(hwnd(), &screen);
  RECT area;
  return ::GetWindowRect(GetDlgItem(link_id), &area) && PtInRect(&area, screen);
}

void CAboutDlg::PaintLink(HDC dc, int link_id, const char* text) {
  RECT area;
  ::GetWindowRect(GetDlgItem(link_id), &area);
  MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&area), 2);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 255));
  DrawTextA(dc, text, -1, &area, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void CAboutDlg::ShowNotice(int id, const char* text) {
  HWND notice = GetDlgItem(id);
  if (reinterpret_cast<HFONT>(SendMessageA(notice, WM_GETFONT, 0, 0)) != SmallPrintFont.get()) {
    SendMessageA(notice, WM_SETFONT, reinterpret_cast<WPARAM>(SmallPrintFont.get()), TRUE);
  }
  if (WindowGetText(notice) != text) WindowSetText(notice, text);
}

void CAboutDlg::OnPaint() {
  PaintDC dc(hwnd());
  // The links in the dialog's own font, underlined as links are.
  if (!LinkFont) {
    LOGFONTA lf = {};
    HFONT dialog_font = reinterpret_cast<HFONT>(SendMessageA(hwnd(), WM_GETFONT, 0, 0));
    if (dialog_font != nullptr && GetObjectA(dialog_font, sizeof lf, &lf) == sizeof lf) {
      lf.lfUnderline = TRUE;
      LinkFont.reset(CreateFontIndirectA(&lf));
    }
  }
  {
    Selection font(dc, LinkFont ? static_cast<HGDIOBJ>(LinkFont.get()) : GetStockObject(DEFAULT_GUI_FONT));
    PaintLink(dc, IDC_ABOUT_WEBSITE_LINK, kWebsiteDisplay);
    PaintLink(dc, IDC_ABOUT_CONTACT_LINK, kContactDisplay);
  }
  if (!SmallPrintFont) {
    SmallPrintFont.reset(CreateFontA(11, 5, 0, 0, 200, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, nullptr));
  }
  ShowNotice(IDC_ABOUT_FIRST_NOTICE, kCopyrightWarning);
  ShowNotice(IDC_ABOUT_SECOND_NOTICE, kTrademarkNotice);
}

// Both take the point the message carries, where the mouse was when it
// moved or pressed, rather than asking for the cursor afterwards: by then
// the cursor may be elsewhere (under Wine, a late report of an earlier
// position can stand in for it), and the click would open the wrong page
// or none.
void CAboutDlg::OnMouseMove(UINT, POINT point) {
  if (LinkAt(IDC_ABOUT_WEBSITE_LINK, point) || LinkAt(IDC_ABOUT_CONTACT_LINK, point)) {
    SetCursor(LoadCursorA(nullptr, IDC_HAND));
  }
  Default();
}

void CAboutDlg::OnLButtonDown(UINT, POINT point) {
  if (LinkAt(IDC_ABOUT_WEBSITE_LINK, point)) {
    ShellExecuteA(nullptr, "open", kWebsiteAddress, "", nullptr, SW_SHOW);
  } else if (LinkAt(IDC_ABOUT_CONTACT_LINK, point)) {
    ShellExecuteA(nullptr, "open", kContactAddress, "", nullptr, SW_SHOW);
  }
  Default();
}
