#include "tests/wine/wine_process.h"

namespace wine_process {

namespace {

struct Search {
  DWORD process;
  const char* title;
  HWND found;
};

BOOL CALLBACK Accept(HWND w, LPARAM lp) {
  auto* s = reinterpret_cast<Search*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid != s->process || !IsWindowVisible(w)) return TRUE;
  if (s->title != nullptr) {
    char text[256] = {};
    GetWindowTextA(w, text, sizeof text);
    if (std::string(text) != s->title) return TRUE;
  }
  s->found = w;
  return FALSE;
}

}  // namespace

std::string ReadSharedFile(const std::string& path) {
  std::string text;
  HANDLE f = CreateFileA(path.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return text;
  char buffer[4096];
  DWORD n = 0;
  while (ReadFile(f, buffer, sizeof buffer, &n, nullptr) && n > 0) text.append(buffer, n);
  CloseHandle(f);
  return text;
}

std::string ZPath(const std::string& unix_path) {
  std::string path = "Z:" + unix_path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

HWND VisibleWindowOf(DWORD process, const char* title) {
  Search s{process, title, nullptr};
  EnumWindows(Accept, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

}  // namespace wine_process
