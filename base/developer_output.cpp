#include "base/developer_output.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string DeveloperFolderFromProgramPath(const std::string& programPath) {
  size_t r = programPath.rfind('R');
  std::string folder = r == std::string::npos ? std::string() : programPath.substr(0, r);
  return folder + "unknown\\";
}

std::string DeveloperOutputFolder() {
  if (!FolderOverride().empty()) return FolderOverride();
#ifdef _WIN32
  char path[260] = {0};
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof(path));
  return DeveloperFolderFromProgramPath(std::string(path, n < sizeof(path) ? n : sizeof(path)));
#else
  return std::string();
#endif
}

void SetDeveloperOutputFolder(const std::string& folder) { FolderOverride() = folder; }
