// Shows the skinned main window as a player first sees it, with a board
// thumbnail and a hint in the display, the slots filled and the mouse over
// Show Hint, and saves a picture of the window (frame included) as a 24-bit
// BMP file. Windows build; tools/screenshots.sh runs it under Wine.
//
//   skin_preview <output .bmp>
#include <windows.h>

#include <cstdio>
#include <string>

#include "base/window_helpers.h"
#include "model/shared_values.h"
#include "practice/practice_board.h"
#include "practice/scenarios.h"
#include "res/resource.h"
#include "screen/image/bmp_file.h"
#include "screen/image/screen_copy.h"
#include "shell/comrix_display.h"
#include "shell/main_dialog_layout.h"
#include "shell/skin_dialog.h"

namespace {

bool g_always_hint = false;

// The skinned dialog laid out as the main dialog lays itself out.
class PreviewDialog : public CSkinDialog {
 public:
  PreviewDialog() : CSkinDialog(IDD_MAIN_DIALOG, IDB_SKIN, nullptr), Display(g_always_hint) {}
  ComrixDisplay Display;
  CBitmapBtn& show_hint() { return ShowHintButton; }

 protected:
  BOOL OnInitDialog() override {
    CSkinDialog::OnInitDialog();
    Display.SubclassDlgItem(IDC_STATUS_DISPLAY, *this);
    LayOutMainDialogControls(hwnd());
    SetWindowPos(hwnd(), HWND_TOPMOST, 60, 60, 0, 0, SWP_NOSIZE);
    return TRUE;
  }
};

// The board part of a practice frame in the middle of a deal, as the
// screen reader would capture it.
void CaptureBoard() {
  practice::PracticeBoard board;
  board.SetPosition(practice::PlayedPosition(7, 40));
  const Picture page = board.Render();
  const RECT r{37, 61, 37 + 733, 61 + 473};
  Picture crop(r.right - r.left + 1, r.bottom - r.top + 1);
  for (int y = 0; y < crop.height(); ++y) {
    for (int x = 0; x < crop.width(); ++x) crop.SetPixel(x, y, page.GetPixel(r.left + x, r.top + y));
  }
  BoardThumbnailRect = r;
  BoardThumbnail.Attach(crop);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: skin_preview <output .bmp>\n");
    return 2;
  }
  PreviewDialog dialog;
  if (!dialog.Create()) {
    std::fprintf(stderr, "skin_preview: no dialog\n");
    return 1;
  }
  SetForegroundWindow(dialog.hwnd());
  dialog.SetText(0, "AutoPlay ready", TRUE);
  dialog.SetText(1, "00:42", TRUE);
  dialog.SetText(2, "Games: 12", TRUE);
  dialog.SetText(5, "Won: 7", TRUE);
  dialog.SetText(3, "Screen: 1:40,570", TRUE);
  WaitPumping(100);

  CaptureBoard();
  // A hint: the waste card onto a column (game-window points on the board).
  MoveFrom = POINT{BoardThumbnailRect.left + 250, BoardThumbnailRect.top + 40};
  MoveTo = POINT{BoardThumbnailRect.left + 480, BoardThumbnailRect.top + 280};
  dialog.Display.SetState(std::string(19, '.'));
  dialog.Display.SetHint(ActionList{kActionPlayMove});
  UpdateWindow(dialog.Display.hwnd());

  RECT b;
  GetWindowRect(dialog.show_hint().hwnd(), &b);
  SendMouseAt(POINT{(b.left + b.right) / 2, (b.top + b.bottom) / 2});
  WaitPumping(400);

  RECT w;
  GetWindowRect(dialog.hwnd(), &w);
  Picture shot;
  CaptureScreenRect(GetDesktopWindow(), w.left, w.top, w.right - 1, w.bottom - 1, shot, false);
  if (!SaveBitmapFile(shot, argv[1])) {
    std::fprintf(stderr, "skin_preview: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
