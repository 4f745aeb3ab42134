#include "tests/shell/tarrowin_process.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "base/gdi_holders.h"
#include "base/window_helpers.h"
#include "res/resource.h"
#include "screen/image/gdi_picture.h"
#include "screen/image/picture.h"
#include "screen/image/resource_bitmap.h"
#include "screen/image/screen_copy.h"
#include "tests/wine/wine_process.h"

namespace {

constexpr const char* kMainTitle = "Tarrowin 6.2 - Pogo version";

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('\\')); }

// The client area's rectangle (x, y, w, h) as the screen shows it.
Picture ClientOnScreen(HWND w, int x, int y, int width, int height) {
  POINT origin{x, y};
  ClientToScreen(w, &origin);
  Picture out;
  CaptureScreenRect(GetDesktopWindow(), origin.x, origin.y, origin.x + width - 1,
                    origin.y + height - 1, out, false);
  return out;
}

}  // namespace

TarrowinProcess::TarrowinProcess(const std::string& settings_ini) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  static int started = 0;
  folder_ = std::string(temp) + "tarrowin_run_" + std::to_string(GetCurrentProcessId()) + "_" +
            std::to_string(++started);
  CreateDirectoryA(folder_.c_str(), nullptr);
  // The folder that TW_PROGRAM_DIR names (as Unix names it) holds the
  // unpacked package, so that what ships is what runs; without it, the
  // build folder. A package without the files fails here, never falls back.
  std::string from = FolderOf(wine_process::ZPath(TW_TARROWIN_EXE));
  if (const DWORD size = GetEnvironmentVariableA("TW_PROGRAM_DIR", nullptr, 0); size > 0) {
    std::string dir(size, '\0');
    dir.resize(GetEnvironmentVariableA("TW_PROGRAM_DIR", &dir[0], size));
    from = wine_process::ZPath(dir);
  }
  const std::string program = folder_ + "\\tarrowin.exe";
  for (const char* name : {"tarrowin.exe", "Register.dll"}) {
    if (!CopyFileA((from + "\\" + name).c_str(), (folder_ + "\\" + name).c_str(), FALSE)) {
      std::fprintf(stderr, "TarrowinProcess: no %s in %s\n", name, from.c_str());
      return;
    }
  }
  if (!settings_ini.empty()) {
    std::ofstream ini(folder_ + "\\Quennet.ini", std::ios::binary);
    ini << settings_ini;
  }

  std::string command = "\"" + program + "\"";
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder_.c_str(),
                      &si, &process_)) {
    return;
  }
  WaitForInputIdle(process_.hProcess, 10000);
  WaitFor(
      [&] {
        window_ = wine_process::VisibleWindowOf(process_.dwProcessId, kMainTitle);
        return window_ != nullptr;
      },
      20000);
}

TarrowinProcess::~TarrowinProcess() {
  if (process_.hProcess != nullptr) {
    if (Running()) {
      TerminateProcess(process_.hProcess, 1);
      WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  for (const char* name : {"tarrowin.exe", "Register.dll", "Quennet.ini"}) {
    DeleteFileA((folder_ + "\\" + name).c_str());
  }
  RemoveDirectoryA(folder_.c_str());
}

void TarrowinProcess::Click(int id) const {
  RECT r;
  GetWindowRect(control(id), &r);
  PressAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, 60);
}

bool TarrowinProcess::AutoPlayShowsStop() const {
  RECT r;
  GetWindowRect(control(IDC_AUTOPLAY_BUTTON), &r);
  MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
  const Picture shown = ClientOnScreen(window_, r.left, r.top, r.right - r.left, r.bottom - r.top);
  for (int face : {IDB_STOP_NORMAL, IDB_STOP_HOVER, IDB_STOP_PRESSED}) {
    if (shown == LoadBitmapResource(face)) return true;
  }
  return false;
}

bool TarrowinProcess::StatusShows(const std::string& text) const {
  RECT client;
  GetClientRect(window_, &client);
  // Where the skinned dialog draws slot 0, in its font and colour.
  const RECT slot{9, client.bottom - 20, client.right - 75, client.bottom - 3};
  const int w = slot.right - slot.left, h = slot.bottom - slot.top;
  ClientDC screen(nullptr);
  MemoryDC memory(screen);
  GdiBitmap skin(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_SKIN)));
  GdiBitmap canvas(CreateCompatibleBitmap(screen, client.right, client.bottom));
  {
    MemoryDC skin_dc(screen);
    Selection skin_in(skin_dc, skin.get());
    Selection canvas_in(memory, canvas.get());
    BitBlt(memory, 0, 0, client.right, client.bottom, skin_dc, 0, 0, SRCCOPY);
    GdiFont font(CreateFontA(-MulDiv(10, 96, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial"));
    Selection font_in(memory, font.get());
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, RGB(255, 255, 255));
    RECT r = slot;
    DrawTextA(memory, text.c_str(), -1, &r, DT_SINGLELINE);
  }
  const Picture expected = ToTrueColor(PictureFromBitmap(canvas));
  const Picture shown = ClientOnScreen(window_, slot.left, slot.top, w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (shown.GetPixel(x, y) != expected.GetPixel(slot.left + x, slot.top + y)) return false;
    }
  }
  return true;
}

bool TarrowinProcess::Responds(DWORD ms) const {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(window_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, ms, &result) != 0;
}

int TarrowinProcess::Close(DWORD ms) {
  PostMessageA(window_, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process_.hProcess, ms) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return static_cast<int>(code);
}

bool TarrowinProcess::Running() const {
  return process_.hProcess != nullptr && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}
