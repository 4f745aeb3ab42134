#include "tests/wine/practice_browser_process.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace practice_process {

namespace {

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::string();
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool ParseCard(const std::string& word, TruthCard* c) {
  int x = 0, y = 0;
  if (word.size() < 2 || std::sscanf(word.c_str() + 2, "@%d,%d", &x, &y) != 2) return false;
  c->rank = word[0];
  c->suit = word[1];
  c->at = POINT{x, y};
  return true;
}

std::vector<TruthCard> ParseCards(std::istringstream& line) {
  std::vector<TruthCard> cards;
  std::string word;
  while (line >> word) {
    TruthCard c;
    if (ParseCard(word, &c)) cards.push_back(c);
  }
  return cards;
}

struct EnumSearch {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindProcessWindow(HWND w, LPARAM lp) {
  auto* s = reinterpret_cast<EnumSearch*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  char name[64] = {};
  GetClassNameA(w, name, sizeof(name));
  if (pid == s->process && IsWindowVisible(w) && std::string(name) == "Chrome_WidgetWin_1") {
    s->found = w;
    return FALSE;
  }
  return TRUE;
}

// The test program's folder: practice_browser.exe's path is given at build
// time as a Unix path, which Wine reaches through drive Z:.
std::string BrowserExe() {
  std::string path = std::string("Z:") + TW_PRACTICE_BROWSER;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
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
    if (key == "frame") line >> t.frame;
    else if (key == "zoom") line >> t.zoom;
    else if (key == "page") line >> t.page.x >> t.page.y;
    else if (key == "screen") line >> t.screen;
    else if (key == "deal") {
      std::string w1, w2;
      int dealt = 0;
      line >> t.deal >> w1 >> dealt >> w2 >> t.moves;
      t.dealt = dealt != 0;
    } else if (key == "origin") line >> t.origin.x >> t.origin.y;
    else if (key == "flags") line >> t.flags;
    else if (key == "element") {
      int e = 0, id = 0;
      POINT c{0, 0};
      line >> e >> id >> c.x >> c.y;
      t.elements[e] = c;
    } else if (key == "waste") t.waste = ParseCards(line);
    else if (key == "foundation") {
      int k = 0;
      line >> k;
      if (k >= 0 && k < 4) t.foundations[k] = ParseCards(line);
    } else if (key == "column") {
      int c = 0;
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

  std::string command = "\"" + BrowserExe() + "\"";
  for (const std::string& o : options) command += " " + o;
  command += " --log \"" + log_path_ + "\" --truth \"" + truth_path_ + "\"";
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                      &process_)) {
    return;
  }
  WaitForInputIdle(process_.hProcess, 5000);
  DWORD start = GetTickCount();
  while (GetTickCount() - start < 15000) {
    EnumSearch s{process_.dwProcessId, nullptr};
    EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&s));
    if (s.found != nullptr && ReadTruth().frame >= 0) {
      window_ = s.found;
      page_ = FindWindowExA(window_, nullptr, "Chrome_RenderWidgetHostHWND", nullptr);
      break;
    }
    Sleep(20);
  }
  Settle();
}

PracticeBrowser::~PracticeBrowser() {
  if (process_.hProcess == nullptr) return;
  if (window_ != nullptr) PostMessageA(window_, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process_.hProcess, 3000) != WAIT_OBJECT_0) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 3000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
  DeleteFileA(log_path_.c_str());
  DeleteFileA(truth_path_.c_str());
  RemoveDirectoryA(folder_.c_str());
}

Truth PracticeBrowser::ReadTruth() const {
  Truth t;
  // The file is rewritten whole; a read in the middle of a write is retried.
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (ParseTruth(ReadWholeFile(truth_path_), &t)) return t;
    Sleep(2);
  }
  return Truth();
}

std::vector<std::string> PracticeBrowser::LogLines() const {
  std::vector<std::string> lines;
  std::istringstream in(ReadWholeFile(log_path_));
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
