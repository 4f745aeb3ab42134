#include "base/debug_log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

bool DebugLogPending = true;
bool DebugLogEnabled = false;
bool SwitchedLogPending = false;

namespace {

std::string& PathOverride() {
  static std::string path;
  return path;
}

constexpr size_t kLineBuffer = 65536;

void WriteLine(bool& pending, const char* format, va_list args) {
  const std::string path = DebugLogPath();
  if (pending) {
    pending = false;
    if (!path.empty()) std::remove(path.c_str());
  }
  if (path.empty()) return;
  FILE* f = std::fopen(path.c_str(), "at");
  if (f == nullptr) return;
  std::vector<char> line(kLineBuffer);
  std::vsnprintf(line.data(), line.size(), format, args);
  line.back() = '\0';  // some C runtimes leave a cut text unterminated
  std::fprintf(f, "%s\n", line.data());
  std::fclose(f);
}

}  // namespace

void WriteDebugLog(const char* format, ...) {
  va_list args;
  va_start(args, format);
  WriteLine(DebugLogPending, format, args);
  va_end(args);
}

void WriteDebugLogIfEnabled(const char* format, ...) {
  if (!DebugLogEnabled) return;
  va_list args;
  va_start(args, format);
  WriteLine(SwitchedLogPending, format, args);
  va_end(args);
}

void LogPoint(POINT p, const char* label) {
  WriteDebugLog("%s {%d,%d}", label, static_cast<int>(p.x), static_cast<int>(p.y));
}

void LogRect(RECT r, const char* label) {
  WriteDebugLog("%s {%d,%d,%d,%d}", label, static_cast<int>(r.left), static_cast<int>(r.top),
                static_cast<int>(r.right), static_cast<int>(r.bottom));
}

std::string DebugLogPath() {
  if (!PathOverride().empty()) return PathOverride();
#ifdef _WIN32
  return "C:\\Quennet\\DebugLog.txt";
#else
  return std::string();
#endif
}

void SetDebugLogPath(const std::string& path) { PathOverride() = path; }
