#include "tests/screen/practice_browser_run.h"

#include <sstream>

#include "tests/screen/test_windows.h"

namespace practice_run {

namespace {

constexpr UINT kWriteTruthMessage = WM_APP + 1;

struct TitleSearch {
  std::string title;
  HWND found;
};

BOOL CALLBACK FindByTitle(HWND w, LPARAM lp) {
  TitleSearch* s = reinterpret_cast<TitleSearch*>(lp);
  char text[256] = {};
  GetWindowTextA(w, text, sizeof(text));
  if (s->title == text) {
    s->found = w;
    return FALSE;
  }
  return TRUE;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

std::string WindowsPath(const std::string& unix_path) {
  std::string p = "Z:" + unix_path;
  for (char& c : p) {
    if (c == '/') c = '\\';
  }
  return p;
}

PracticeBrowser::PracticeBrowser(const std::vector<std::string>& options) {
  static int runs = 0;
  ++runs;
  const std::string title =
      "Practice run " + std::to_string(GetCurrentProcessId()) + "." + std::to_string(runs);
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof(temp), temp);
  truth_path_ = std::string(temp) + "tw_truth_" + std::to_string(GetCurrentProcessId()) + "_" +
                std::to_string(runs) + ".txt";
  DeleteFileA(truth_path_.c_str());

  std::string command = Quoted(WindowsPath(TW_PRACTICE_BROWSER_EXE));
  for (const std::string& o : options) command += " " + Quoted(o);
  command += " --title " + Quoted(title) + " --truth " + Quoted(truth_path_);
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                      &process_)) {
    error_ = "CreateProcess failed (" + std::to_string(GetLastError()) + "): " + command;
    return;
  }
  // The page child comes a moment after the top-level window.
  for (int i = 0; i < 500 && !ok(); ++i) {
    TitleSearch s{title, nullptr};
    EnumWindows(FindByTitle, reinterpret_cast<LPARAM>(&s));
    top_ = s.found;
    if (top_ != nullptr) page_ = FindWindowExA(top_, nullptr, nullptr, nullptr);
    if (!ok()) test_windows::Pump(10);
  }
  DWORD code = 0;
  if (!ok()) {
    GetExitCodeProcess(process_.hProcess, &code);
    error_ = "no window (exit code " + std::to_string(code) + "): " + command;
  }
  if (ok()) WaitForTruth(-1);
  test_windows::Pump(50);
}

PracticeBrowser::~PracticeBrowser() {
  if (process_.hProcess != nullptr) {
    if (top_ != nullptr && IsWindow(top_)) PostMessageA(top_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 3000) != WAIT_OBJECT_0) {
      TerminateProcess(process_.hProcess, 1);
      WaitForSingleObject(process_.hProcess, 3000);
    }
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }
  DeleteFileA(truth_path_.c_str());
}

Truth PracticeBrowser::ReadTruth() const {
  Truth t;
  // Opened so that the writer can replace the file while it is read: a
  // replacement refused would lose that truth.
  std::string text;
  HANDLE f = CreateFileA(truth_path_.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f != INVALID_HANDLE_VALUE) {
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(f, buffer, sizeof(buffer), &n, nullptr) && n > 0) text.append(buffer, n);
    CloseHandle(f);
  }
  std::istringstream in(text);
  std::string line;
  bool ended = false;
  while (std::getline(in, line)) {
    std::istringstream f(line);
    std::string key;
    f >> key;
    if (key == "frame") {
      f >> t.frame;
    } else if (key == "zoom") {
      f >> t.zoom;
    } else if (key == "render") {
      f >> t.render_width >> t.render_height;
    } else if (key == "page") {
      f >> t.page.x >> t.page.y;
    } else if (key == "screen") {
      f >> t.screen;
    } else if (key == "deal") {
      std::string word;
      int dealt = 0;
      f >> t.deal >> word >> dealt;
      t.dealt = dealt != 0;
    } else if (key == "origin") {
      f >> t.origin.x >> t.origin.y;
    } else if (key == "marker") {
      f >> t.marker;
    } else if (key == "flags") {
      f >> t.flags;
    } else if (key == "element") {
      int e = -1;
      f >> e;
      if (e >= 0 && e < 19) {
        t.shows[e] = true;
        f >> t.template_id[e] >> t.centre[e].x >> t.centre[e].y;
      }
    } else if (key == "end") {
      ended = true;
    }
  }
  if (!ended) t.frame = -1;  // not written whole yet
  return t;
}

Truth PracticeBrowser::WaitForTruth(int after) const {
  Truth t = ReadTruth();
  for (int i = 0; i < 100 && t.frame <= after; ++i) {
    test_windows::Pump(10);
    t = ReadTruth();
  }
  return t;
}

Truth PracticeBrowser::FreshTruth() {
  const int before = ReadTruth().frame;
  PostMessageA(top_, kWriteTruthMessage, 0, 0);
  return WaitForTruth(before);
}

Truth PracticeBrowser::ClickAt(POINT window_point) {
  const int before = ReadTruth().frame;
  RECT outer, inner;
  GetWindowRect(top_, &outer);
  GetWindowRect(page_, &inner);
  const LPARAM at = MAKELPARAM(window_point.x - (inner.left - outer.left),
                               window_point.y - (inner.top - outer.top));
  PostMessageA(page_, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(page_, WM_LBUTTONUP, 0, at);
  Truth t = WaitForTruth(before);
  // Until the truth settles (a press and a release may each change the
  // frame); the page paints after the truth is written.
  for (int i = 0; i < 20; ++i) {
    test_windows::Pump(15);
    Truth later = ReadTruth();
    if (later.frame == t.frame) break;
    if (later.frame > t.frame) t = later;
  }
  test_windows::Pump(30);
  return t;
}

}  // namespace practice_run
