// The bug-report window: a top-level window of class "libBRDlg" titled
// "Send Bug Report" where the user describes the fault. Nothing goes over
// the network: "Save report" writes the report (and, when asked, a picture
// of the game window) into a folder of the user's documents and shows where,
// so the user can send the files. BugReport runs the window's own message
// loop and returns when it closes; the caller's timers go on meanwhile.
#include <windows.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "support/bug_report_controls.h"
#include "support/bug_report_text.h"
#include "support/new_file.h"
#include "support/register_exports.h"
#include "support/register_state.h"
#include "support/report_files.h"
#include "support/window_picture.h"

namespace {


constexpr int kClientWidth = 420;
constexpr int kClientHeight = 350;
constexpr const char* kReportFolderName = "Tarrowin bug reports";
constexpr const char* kNoteBeforeSaving =
    "Nothing is sent from here: the report is saved as a file on this computer, for you to send to us "
    "with the contact page of our website.";
constexpr const char* kNoteAfterSaving =
    "Saved. Please send this file (and its picture, if any) to us with the contact page of our website.";

constexpr const char* kNoteWithoutPicture =
    "Saved, but the picture of the game window could not be saved with it. Please send this file to us "
    "with the contact page of our website.";

// The report folder on the disk, for SaveReportFiles.
ReportFileOps DiskFiles() {
  ReportFileOps files;
  files.exists = [](const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; };
  files.write_new = [](const std::string& path, const std::string& bytes) {
    return WriteNewFile(path, bytes.data(), bytes.size());
  };
  files.remove = [](const std::string& path) { DeleteFileA(path.c_str()); };
  return files;
}

HINSTANCE LibraryInstance() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&LibraryInstance), &module);
  return module;
}

std::string WindowText(HWND w) {
  int length = GetWindowTextLengthA(w);
  if (length <= 0) return std::string();
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  int got = GetWindowTextA(w, &text[0], length + 1);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

std::string FileNameOf(const std::string& path) {
  std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ProgramFileName() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  path[MAX_PATH - 1] = '\0';
  return FileNameOf(path);
}

std::string SystemVersion() {
  typedef LONG(WINAPI * RtlGetVersionFn)(OSVERSIONINFOW*);
  OSVERSIONINFOW v = {};
  v.dwOSVersionInfoSize = sizeof v;
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  auto get = ntdll == nullptr ? nullptr
                              : reinterpret_cast<RtlGetVersionFn>(
                                    reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
  if (get == nullptr || get(&v) != 0) return "Windows";
  return "Windows " + std::to_string(v.dwMajorVersion) + "." + std::to_string(v.dwMinorVersion) + " build " +
         std::to_string(v.dwBuildNumber);
}

// The folder of saved reports in the user's documents, made when missing;
// the temporary folder when the documents cannot be found.
std::string ReportFolder() {
  char documents[MAX_PATH] = {};
  std::string base;
  if (SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                                 documents))) {
    base = documents;
  } else {
    char temp[MAX_PATH + 1] = {};
    DWORD n = GetTempPathA(MAX_PATH + 1, temp);
    if (n == 0 || n > MAX_PATH) return std::string();
    base = temp;
  }
  if (!base.empty() && base.back() == '\\') base.pop_back();
  std::string folder = base + "\\" + kReportFolderName;
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

class BugReportWindow {
 public:
  // The game window's picture is taken now, before this window can cover
  // it: it shows what the user is reporting.
  BugReportWindow(const char* source, HWND game_window)
      : source_(source == nullptr ? "" : source),
        game_window_(game_window),
        picture_(CaptureWindowPicture(game_window)) {}

  bool open() const { return open_; }

  static LRESULT CALLBACK WndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
      auto* create = reinterpret_cast<CREATESTRUCTA*>(lp);
      SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<BugReportWindow*>(GetWindowLongPtrA(w, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcA(w, msg, wp, lp);
    return self->Handle(w, msg, wp, lp);
  }

 private:
  LRESULT Handle(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
      case WM_CREATE:
        window_ = w;
        open_ = true;
        CreateControls();
        return 0;
      case WM_COMMAND:
        if (LOWORD(wp) == kBugReportSave) {
          Save();
        } else if (LOWORD(wp) == kBugReportClose) {
          Close();
        }
        return 0;
      case WM_CLOSE:
        Close();
        return 0;
      case WM_DESTROY:
        open_ = false;
        // Wakes the window's loop, which may be waiting for a posted message
        // while another thread's sent message closed the window.
        PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
        return 0;
    }
    return DefWindowProcA(w, msg, wp, lp);
  }

  HWND Add(const char* cls, const char* text, DWORD style, int x, int y, int width, int height, int id,
           DWORD ex_style = 0, bool visible = true) {
    HWND c = CreateWindowExA(ex_style, cls, text, WS_CHILD | (visible ? WS_VISIBLE : 0) | style, x, y, width,
                             height, window_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), LibraryInstance(), nullptr);
    SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return c;
  }

  void CreateControls() {
    const int m = 12, full = kClientWidth - 2 * m;
    Add("STATIC", "What went wrong? What did you do, and what happened instead?", SS_LEFT, m, 12, full, 16, -1);
    HWND description = Add("EDIT", "",
                           WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, m, 30,
                           full, 130, kBugReportDescription, WS_EX_CLIENTEDGE);
    Add("STATIC", "Your e-mail address, if you would like an answer:", SS_LEFT, m, 170, full, 16, -1);
    Add("EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, m, 188, full, 22, kBugReportContact, WS_EX_CLIENTEDGE);
    HWND picture = Add("BUTTON", "Include a picture of the game window", WS_TABSTOP | BS_AUTOCHECKBOX, m, 218,
                       full, 20, kBugReportPicture);
    bool has_game = game_window_ != nullptr && IsWindow(game_window_) && !picture_.empty();
    SendMessageA(picture, BM_SETCHECK, has_game ? BST_CHECKED : BST_UNCHECKED, 0);
    EnableWindow(picture, has_game ? TRUE : FALSE);
    Add("STATIC", kNoteBeforeSaving, SS_LEFT, m, 244, full, 30, kBugReportNote);
    // Where the report went, shown once it is saved, selectable for copying.
    Add("EDIT", "", ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP, m, 278, full, 22, kBugReportSavedPath,
        WS_EX_CLIENTEDGE, false);
    Add("BUTTON", "Save report", WS_TABSTOP | BS_DEFPUSHBUTTON, kClientWidth - m - 196, kClientHeight - 38, 96,
        26, kBugReportSave);
    Add("BUTTON", "Close", WS_TABSTOP | BS_PUSHBUTTON, kClientWidth - m - 96, kClientHeight - 38, 96, 26,
        kBugReportClose);
    SetFocus(description);
  }

  BugReportFacts Gather() const {
    BugReportFacts f;
    SYSTEMTIME t;
    GetLocalTime(&t);
    char time[64];
    wsprintfA(time, "%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
    f.time = time;
    f.source = source_;
    f.program = ProgramFileName();
    f.system = SystemVersion();
    f.screen_width = GetSystemMetrics(SM_CXSCREEN);
    f.screen_height = GetSystemMetrics(SM_CYSCREEN);
    if (game_window_ != nullptr && IsWindow(game_window_)) {
      f.has_game_window = true;
      char cls[256] = {};
      GetClassNameA(game_window_, cls, sizeof cls);
      f.game_class = cls;
      f.game_title = WindowText(game_window_);
      RECT r = {};
      GetWindowRect(game_window_, &r);
      f.game_left = r.left;
      f.game_top = r.top;
      f.game_right = r.right;
      f.game_bottom = r.bottom;
    }
    const char* website = HandedOverParams().Website;
    f.website = website == nullptr ? "" : website;
    f.description = WindowText(GetDlgItem(window_, kBugReportDescription));
    f.contact = WindowText(GetDlgItem(window_, kBugReportContact));
    return f;
  }

  void Save() {
    std::string folder = ReportFolder();
    SYSTEMTIME t;
    GetLocalTime(&t);
    bool with_picture = IsDlgButtonChecked(window_, kBugReportPicture) == BST_CHECKED;
    SavedReport saved = SaveReportFiles(
        folder,
        [&t](int attempt) {
          return BugReportBaseName(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, attempt);
        },
        Gather(), with_picture ? picture_ : std::vector<unsigned char>(), DiskFiles());
    if (saved.report_path.empty()) {
      SetDlgItemTextA(window_, kBugReportNote, "The report could not be saved. Is the documents folder writable?");
      SetDlgItemTextA(window_, kBugReportSavedPath, folder.c_str());
      ShowWindow(GetDlgItem(window_, kBugReportSavedPath), SW_SHOW);
      return;
    }
    SetDlgItemTextA(window_, kBugReportNote, saved.picture_failed ? kNoteWithoutPicture : kNoteAfterSaving);
    SetDlgItemTextA(window_, kBugReportSavedPath, saved.report_path.c_str());
    ShowWindow(GetDlgItem(window_, kBugReportSavedPath), SW_SHOW);
  }

  void Close() {
    // The owner comes back before this window goes, so that it, not some
    // other program, becomes the active window.
    HWND owner = GetWindow(window_, GW_OWNER);
    if (owner != nullptr) EnableWindow(owner, TRUE);
    DestroyWindow(window_);
  }

  std::string source_;
  HWND game_window_;
  std::vector<unsigned char> picture_;
  HWND window_ = nullptr;
  bool open_ = false;
};

bool RegisterWindowClass() {
  WNDCLASSA wc = {};
  if (GetClassInfoA(LibraryInstance(), kBugReportWindowClass, &wc)) return true;
  wc.lpfnWndProc = &BugReportWindow::WndProc;
  wc.hInstance = LibraryInstance();
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kBugReportWindowClass;
  return RegisterClassA(&wc) != 0;
}

// Where the window opens: centred on its owner, or on the work area.
POINT PlaceFor(HWND owner, int width, int height) {
  RECT area;
  if (owner == nullptr || !GetWindowRect(owner, &area)) SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  POINT p = {area.left + (area.right - area.left - width) / 2, area.top + (area.bottom - area.top - height) / 2};
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  if (p.x + width > work.right) p.x = work.right - width;
  if (p.y + height > work.bottom) p.y = work.bottom - height;
  if (p.x < work.left) p.x = work.left;
  if (p.y < work.top) p.y = work.top;
  return p;
}

}  // namespace

void __cdecl BugReport(const char* source, HWND game_window) {
  // One report at a time: a second request shows the open window.
  HWND existing = FindWindowA(kBugReportWindowClass, kBugReportWindowTitle);
  if (existing != nullptr) {
    SetForegroundWindow(existing);
    return;
  }
  if (!RegisterWindowClass()) return;

  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  const DWORD ex_style = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  RECT frame = {0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  HWND owner = GetActiveWindow();
  POINT at = PlaceFor(owner, width, height);

  BugReportWindow report(source, game_window);
  HWND w = CreateWindowExA(ex_style, kBugReportWindowClass, kBugReportWindowTitle, style, at.x, at.y, width,
                           height, owner, nullptr, LibraryInstance(), &report);
  if (w == nullptr) return;
  if (owner != nullptr) EnableWindow(owner, FALSE);
  ShowWindow(w, SW_SHOW);
  SetForegroundWindow(w);

  // The window's own loop: every message of the thread is dispatched, so
  // the caller's timers and windows go on while the report is made.
  bool quit = false;
  WPARAM quit_code = 0;
  MSG msg;
  while (report.open()) {
    BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {
      quit = true;
      quit_code = msg.wParam;
      break;
    }
    if (got == -1) break;
    if (!IsDialogMessageA(w, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  if (IsWindow(w)) {
    if (owner != nullptr) EnableWindow(owner, TRUE);
    DestroyWindow(w);
  }
  // A quit asked for meanwhile belongs to the caller's loop.
  if (quit) PostQuitMessage(static_cast<int>(quit_code));
}
