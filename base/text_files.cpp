#include "base/text_files.h"

#include <cstdio>

#ifdef _WIN32
#include "base/window_helpers.h"
#else
#include <climits>
#include <unistd.h>
#endif

namespace {

std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

std::string PathOf(const std::string& name) { return TextFileFolder() + name; }

// Reads one line up to its newline; false at the end of the file when
// nothing was read.
bool ReadLine(FILE* f, std::string& line) {
  line.clear();
  int c = std::fgetc(f);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::fgetc(f)) line += static_cast<char>(c);
  return true;
}

}  // namespace

std::string TextFileFolder() {
  if (!FolderOverride().empty()) return FolderOverride();
#ifdef _WIN32
  return GetExeFolder();
#else
  char path[PATH_MAX] = {0};
  ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
  std::string exe = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
  size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
#endif
}

void SetTextFileFolder(const std::string& folder) { FolderOverride() = folder; }

bool AppendLineToFile(const std::string& name, const std::string& line) {
  FILE* f = std::fopen(PathOf(name).c_str(), "at");
  if (f == nullptr) return false;
  std::fprintf(f, "%s\n", line.c_str());
  std::fclose(f);
  return true;
}

std::string ReadNthLine(const std::string& name, int n) {
  if (n < 1) return std::string();
  // The C runtime opens files shared with other readers and writers.
  FILE* f = std::fopen(PathOf(name).c_str(), "rt");
  if (f == nullptr) return std::string();
  std::string line;
  bool ok = true;
  for (int i = 0; i < n && ok; ++i) ok = ReadLine(f, line);
  std::fclose(f);
  return ok ? line : std::string();
}

std::string ReadNthLineContaining(const std::string& name, int n, const std::string& text) {
  std::string line = ReadNthLine(name, n);
  return line.find(text) != std::string::npos ? line : std::string();
}
