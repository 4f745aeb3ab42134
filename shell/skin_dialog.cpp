#include "shell/skin_dialog.h"

#include "framework/app.h"
#include "framework/data_exchange.h"
#include "res/resource.h"

namespace {

struct FaceSet {
  UINT normal, hover, pressed, disabled;
};
constexpr FaceSet kAutoPlayFaces{IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED,
                                 IDB_AUTOPLAY_DISABLED};
constexpr FaceSet kStopFaces{IDB_STOP_NORMAL, IDB_STOP_HOVER, IDB_STOP_PRESSED, IDB_STOP_DISABLED};
constexpr FaceSet kPlayHintFaces{IDB_PLAY_HINT_NORMAL, IDB_PLAY_HINT_HOVER, IDB_PLAY_HINT_PRESSED,
                                 IDB_PLAY_HINT_DISABLED};
constexpr FaceSet kShowHintFaces{IDB_SHOW_HINT_NORMAL, IDB_SHOW_HINT_HOVER, IDB_SHOW_HINT_PRESSED,
                                 IDB_SHOW_HINT_DISABLED};
constexpr FaceSet kCollapseFaces{IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED,
                                 IDB_COLLAPSE_DISABLED};
constexpr FaceSet kExpandFaces{IDB_EXPAND_NORMAL, IDB_EXPAND_HOVER, IDB_EXPAND_PRESSED,
                               IDB_EXPAND_DISABLED};

void Load(CBitmapBtn& button, const FaceSet& faces) {
  button.LoadBitmaps(faces.normal, faces.hover, faces.pressed, faces.disabled);
}

}  // namespace

CSkinDialog::CSkinDialog(UINT template_id, UINT skin_id, HWND parent)
    : CDialog(template_id, parent),
      Skin(LoadBitmapA(ResourceModule(), MAKEINTRESOURCEA(static_cast<WORD>(skin_id)))) {}

CSkinDialog::~CSkinDialog() {
  // The window goes before the buttons and the font it paints with.
  if (hwnd() != nullptr) DestroyWindow(hwnd());
}

void CSkinDialog::DoDataExchange(DataExchange& dx) {
  dx.Control(IDC_AUTOPLAY_BUTTON, AutoPlayButton);
  dx.Control(IDC_PLAY_HINT_BUTTON, PlayHintButton);
  dx.Control(IDC_SHOW_HINT_BUTTON, ShowHintButton);
  dx.Control(IDC_COLLAPSE_BUTTON, CollapseButton);
}

BOOL CSkinDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  Expanded = 1;
  FitClientToSkin();
  ClientRect = GetClientRect();
  Load(AutoPlayButton, kAutoPlayFaces);
  Load(PlayHintButton, kPlayHintFaces);
  Load(ShowHintButton, kShowHintFaces);
  Load(CollapseButton, kCollapseFaces);
  return TRUE;
}

void CSkinDialog::FitClientToSkin() {
  BITMAP skin = {};
  if (!Skin || GetObjectA(Skin.get(), sizeof skin, &skin) == 0) return;
  // Twice: a narrower window may wrap its menu bar and change the client
  // height once more.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const RECT client = GetClientRect();
    const LONG dw = skin.bmWidth - client.right, dh = skin.bmHeight - client.bottom;
    if (dw == 0 && dh == 0) return;
    const RECT window = GetWindowRect();
    SetWindowPos(hwnd(), nullptr, 0, 0, window.right - window.left + dw,
                 window.bottom - window.top + dh, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

BOOL CSkinDialog::SetText(unsigned slot, const std::string& text, BOOL redraw) {
  if (slot >= kTextSlots) return FALSE;
  Texts[slot] = text;
  if (redraw != FALSE && hwnd() != nullptr) InvalidateRect(hwnd(), &TextRects[slot], TRUE);
  return TRUE;
}

void CSkinDialog::SetAutoPlayState(BOOL on) {
  if (on != FALSE) {
    Load(AutoPlayButton, kStopFaces);
    ShowHintButton.EnableWindow(false);
    PlayHintButton.EnableWindow(false);
  } else {
    Load(AutoPlayButton, kAutoPlayFaces);
    ShowHintButton.EnableWindow(Expanded != 0);
    PlayHintButton.EnableWindow(true);
  }
  UpdateWindow();
  Invalidate(true);
}

void CSkinDialog::SetCollapseState(BOOL expanded) {
  Load(CollapseButton, expanded != FALSE ? kCollapseFaces : kExpandFaces);
  UpdateWindow();
  Invalidate(true);
}

void CSkinDialog::CreateTextFont(const char* face, int points, BOOL bold, BOOL italic) {
  TextFont.reset(CreateFontA(-MulDiv(points, 96, 72), 0, 0, 0, bold != FALSE ? FW_BOLD : FW_NORMAL,
                             italic != FALSE ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, face));
}

void CSkinDialog::OnPaint() {
  PaintDC dc(hwnd());
  MemoryDC skin(dc);
  HGDIOBJ skin_bitmap = Skin ? static_cast<HGDIOBJ>(Skin.get()) : nullptr;
  Selection selected(skin, skin_bitmap);
  ClientRect = GetClientRect();
  const int source_y = Expanded != 0 ? 0 : CollapsedOffset;
  BitBlt(dc, 0, 0, ClientRect.right - ClientRect.left, ClientRect.bottom - ClientRect.top, skin, 0,
         source_y, SRCCOPY);
  if (!TextFont) CreateTextFont("Arial", 10, FALSE, FALSE);
  Selection font(dc, TextFont.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  for (unsigned slot : {0u, 1u}) {
    DrawTextA(dc, Texts[slot].c_str(), -1, &TextRects[slot], DT_SINGLELINE);
  }
  SetTextColor(dc, RGB(0, 0, 0));
  for (unsigned slot : {2u, 3u, 4u, 5u}) {
    DrawTextA(dc, Texts[slot].c_str(), -1, &TextRects[slot], DT_SINGLELINE);
  }
}

BOOL CSkinDialog::OnEraseBkgnd(HDC) { return FALSE; }

void CSkinDialog::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (cy <= 0) return;  // minimised: the slots keep their places
  ClientRect = GetClientRect();
  const LONG w = ClientRect.right - ClientRect.left;
  const LONG h = ClientRect.bottom - ClientRect.top;
  TextRects[0] = RECT{9, h - 20, w - 75, h - 3};
  TextRects[1] = RECT{w - 59, h - 20, w, h - 5};
  TextRects[2] = RECT{w - 208, h - 131, w - 106, h - 118};
  TextRects[3] = RECT{w - 115, h - 131, w - 5, h - 118};
  TextRects[4] = RECT{w - 115, h - 118, w - 5, h - 103};
  TextRects[5] = RECT{w - 208, h - 118, w - 106, h - 103};
}
