#include "tests/wine/practice_browser_process.h"

#include <cstdio>
#include <sstream>

#include "practice/browser/browser_window.h"
#include "tests/base/pump_until.h"
#include "tests/wine/wine_process.h"

namespace practice_process {

namespace {

bool ParseCard(const std::string& word, TruthCard* c) {
  int x = 0, y = 0;
  if (word.size() < 2 || std::sscanf(word.c_str() + 2, "@%d,%d", &x, &y) != 2) return false;
  c->rank = word[0];
  c->suit = word[1];
  c->at = POINT{x, y};
  return true;
}

// The cards of the rest of the line; "-" (an empty foundation) is none.
std::vector<TruthCard> ParseCards(std::istringstream& line) {
  std::vector<TruthCard> cards;
  std::string word;
  while (line >> word) {
    TruthCard c;
    if (ParseCard(word, &c)) cards.push_back(c);
  }
  return cards;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Dispatches this thread's messages for about ms milliseconds.
void Pump(DWORD ms) {
  PumpUntil([] { return false; }, ms);
}

}  // namespace

bool ParseTruth(const std::string& text, Truth* out) {
  Truth t;
  std::istringstream in(text);
  std::string raw;
  bool ended = false;
  while (std::getline(in, raw)) {
    std::istringstream line(raw);
    std::string key;
    line >> key;
    if (key == "frame") {
      line >> t.frame;
    } else if (key == "zoom") {
      line >> t.zoom;
    } else if (key == "render") {
      line >> t.render_width >> t.render_height;
    } else if (key == "page") {
      line >> t.page.x >> t.page.y;
    } else if (key == "screen") {
      line >> t.screen;
    } else if (key == "deal") {
      std::string dealt_word, moves_word;
      int dealt = 0;
      line >> t.deal >> dealt_word >> dealt >> moves_word >> t.moves;
      t.dealt = dealt != 0;
    } else if (key == "origin") {
      line >> t.origin.x >> t.origin.y;
    } else if (key == "marker") {
      line >> t.marker;
    } else if (key == "flags") {
      line >> t.flags;
    } else if (key == "element") {
      int e = 0;
      TruthElement element;
      if (line >> e >> element.template_id >> element.centre.x >> element.centre.y) {
        t.elements[e] = element;
      }
    } else if (key == "waste") {
      t.waste = ParseCards(line);
    } else if (key == "foundation") {
      int k = -1;
      line >> k;
      if (k >= 0 && k < 4) t.foundations[k] = ParseCards(line);
    } else if (key == "column") {
      int c = -1;
      line >> c;
      if (c >= 0 && c < 7) t.columns[c] = ParseCards(line);
    } else if (key == "dragging") {
      int d = 0;
      line >> d;
      t.dragging = d != 0;
    } else if (key == "end") {
      ended = true;
    }
  }
  if (!ended) return false;
  *out = t;
  return true;
}

PracticeBrowser::PracticeBrowser(const std::vector<std::string>& options) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  static int started = 0;
  folder_ = std::string(temp) + "tarrowin_practice_" + std::to_string(GetCurrentProcessId()) +
            "_" + std::to_string(++started);
  CreateDirectoryA(folder_.c_str(), nullptr);
  log_path_ = folder_ + "\\moves.txt";
  truth_path_ = folder_ + "\\truth.txt";
  DeleteFileA(log_path_.c_str());
  DeleteFileA(truth_path_.c_str());

  std::string command = Quoted(wine_process::ZPath(TW_PRACTICE_BROWSER));
  for (const std::string& o : options) command += " " + Quoted(o);
  command += " --log " + Quoted(log_path_) + " --truth " + Quoted(truth_path_);
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                      &process_)) {
    error_ = "CreateProcess failed (" + std::to_string(GetLastError()) + "): " + command;
    return;
  }
  WaitForInputIdle(process_.hProcess, 5000);
  // The page child comes a moment after the top-level window; the first
  // truth is written once both are there.
  const DWORD start = GetTickCount();
  while (!ok() && GetTickCount() - start < 15000) {
    HWND top = wine_process::VisibleWindowOf(process_.dwProcessId, nullptr);
    if (top != nullptr && ReadTruth().frame >= 0) {
      window_ = top;
      page_ = FindWindowExA(window_, nullptr, nullptr, nullptr);
    } else {
      Pump(20);
    }
  }
  if (!ok()) {
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    error_ = "no window (exit code " + std::to_string(code) + "): " + command;
    return;
  }
  Settle();
}

PracticeBrowser::~PracticeBrowser() {
  if (process_.hProcess != nullptr) {
    if (window_ != nullptr && IsWindow(window_)) PostMessageA(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 3000) != WAIT_OBJECT_0) {
      TerminateProcess(process_.hProcess, 1);
      WaitForSingleObject(process_.hProcess, 3000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  // The writer's file beside the truth stays behind when it was ended while
  // it wrote.
  for (const std::string& path : {log_path_, truth_path_, truth_path_ + ".new"}) {
    DeleteFileA(path.c_str());
  }
  RemoveDirectoryA(folder_.c_str());
}

Truth PracticeBrowser::ReadTruth() const {
  Truth t;
  // The file is replaced whole; a read that finds no whole truth (none
  // written yet, or the replacement under way) is tried again.
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (ParseTruth(wine_process::ReadSharedFile(truth_path_), &t)) return t;
    Sleep(2);
  }
  return Truth();
}

Truth PracticeBrowser::WaitForTruth(int after) const {
  const DWORD start = GetTickCount();
  Truth t = ReadTruth();
  while (t.frame <= after && GetTickCount() - start < 1000) {
    Pump(10);
    t = ReadTruth();
  }
  return t;
}

Truth PracticeBrowser::FreshTruth() const {
  const int before = ReadTruth().frame;
  PostMessageA(window_, practice::kWriteTruthMessage, 0, 0);
  return WaitForTruth(before);
}

Truth PracticeBrowser::ClickAt(POINT window_point) const {
  const int before = ReadTruth().frame;
  RECT outer, inner;
  GetWindowRect(window_, &outer);
  GetWindowRect(page_, &inner);
  const LPARAM at = MAKELPARAM(window_point.x - (inner.left - outer.left),
                               window_point.y - (inner.top - outer.top));
  PostMessageA(page_, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(page_, WM_LBUTTONUP, 0, at);
  Truth t = WaitForTruth(before);
  // Until the truth settles (a press and a release may each change the
  // frame); the page paints after the truth is written.
  for (int i = 0; i < 20; ++i) {
    Pump(15);
    Truth later = ReadTruth();
    if (later.frame == t.frame) break;
    if (later.frame > t.frame) t = later;
  }
  Pump(30);
  return t;
}

std::vector<std::string> PracticeBrowser::LogLines() const {
  std::vector<std::string> lines;
  std::istringstream in(wine_process::ReadSharedFile(log_path_));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

bool PracticeBrowser::WaitForLog(size_t log_lines, DWORD limit_ms) {
  DWORD start = GetTickCount();
  bool grew = LogLines().size() > log_lines;
  while (!grew && GetTickCount() - start < limit_ms) {
    Sleep(1);
    grew = LogLines().size() > log_lines;
  }
  Settle();
  return grew;
}

void PracticeBrowser::Settle() const {
  if (window_ == nullptr) return;
  // A sent message is handled once the window is back in its message loop,
  // after the input message that wrote the log. It then paints, and its
  // pixels reach the screen when it next waits for messages: a short pause
  // and a second round trip let that happen.
  DWORD_PTR result = 0;
  SendMessageTimeoutA(window_, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &result);
  if (page_ != nullptr) UpdateWindow(page_);
  Sleep(25);
  SendMessageTimeoutA(window_, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &result);
}

}  // namespace practice_process
