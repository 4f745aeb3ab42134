#include "shell/settings_paths.h"

#include <cstring>

#ifdef _WIN32
#include <mbctype.h>
#endif

namespace {

// A lead byte of a double-byte character in the process's multibyte code
// page: the byte after it is part of the same character, even when it has
// the value of a backslash, slash or dot.
bool IsLeadByte(unsigned char c) {
#ifdef _WIN32
  return _ismbblead(c) != 0;
#else
  (void)c;
  return false;
#endif
}

// Walks the characters of s, calling f(position) at the first byte of each.
template <class F>
void ForEachCharacter(const std::string& s, F f) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    f(i);
    if (IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ++i;
  }
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

const char* FindLastBackslash(const char* path) {
  if (path == nullptr) return nullptr;
  const char* last = nullptr;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '\\') last = p;
    if (IsLeadByte(static_cast<unsigned char>(*p)) && p[1] != '\0') ++p;
  }
  return last;
}

std::string FolderOfPath(const std::string& path) {
  const char* last = FindLastBackslash(path.c_str());
  if (last == nullptr) return std::string();
  return path.substr(0, static_cast<std::size_t>(last - path.c_str()));
}

bool IsFullPath(const std::string& path) {
  const bool drive = path.size() >= 3 && path[1] == ':' && IsSeparator(path[2]) &&
                     ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  const bool network = path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2]);
  return drive || network;
}

std::string FileInFolder(const std::string& folder, const std::string& file_name) {
  if (folder.empty()) return std::string();
  return folder + "\\" + file_name;
}

bool SettingsPathFor(const char* program_path, char (&out)[kSettingsPathSize]) {
  out[0] = '\0';
  if (program_path == nullptr) return false;
  // A bare file name is no place: the profile functions would take it as a
  // file in the Windows folder.
  const char* last = FindLastBackslash(program_path);
  if (last == nullptr) return false;
  std::size_t folder_length = static_cast<std::size_t>(last - program_path) + 1;
  std::size_t name_length = std::strlen(kSettingsFileName);
  if (folder_length + name_length + 1 > kSettingsPathSize) return false;
  std::memcpy(out, program_path, folder_length);
  std::memcpy(out + folder_length, kSettingsFileName, name_length + 1);
  return true;
}

PathParts SplitPath(const std::string& path) {
  PathParts parts;
  std::size_t start = 0;
  if (path.size() >= 2 && path[1] == ':' && !IsLeadByte(static_cast<unsigned char>(path[0]))) {
    parts.drive = path.substr(0, 2);
    start = 2;
  }
  std::string rest = path.substr(start);
  std::size_t dir_end = 0;
  ForEachCharacter(rest, [&](std::size_t i) {
    if (IsSeparator(rest[i])) dir_end = i + 1;
  });
  parts.dir = rest.substr(0, dir_end);
  std::string file = rest.substr(dir_end);
  std::size_t dot = std::string::npos;
  ForEachCharacter(file, [&](std::size_t i) {
    if (file[i] == '.') dot = i;
  });
  if (dot == std::string::npos) {
    parts.name = file;
  } else {
    parts.name = file.substr(0, dot);
    parts.ext = file.substr(dot);
  }
  return parts;
}

std::string MakePath(const std::string& drive, const std::string& dir, const std::string& name,
                     const std::string& ext) {
  std::string path;
  if (!drive.empty()) {
    path += drive[0];
    path += ':';
  }
  if (!dir.empty()) {
    path += dir;
    // The last character of dir, read whole: a trail byte is not a separator.
    std::size_t last = 0;
    ForEachCharacter(dir, [&](std::size_t i) { last = i; });
    if (!IsSeparator(dir[last])) path += '\\';
  }
  path += name;
  if (!ext.empty()) {
    if (ext[0] != '.') path += '.';
    path += ext;
  }
  return path;
}

std::string JoinPath(const std::string& folder, const std::string& file_name) {
  // The folder with slashes made backslashes, one backslash added, and every
  // run of backslashes made one, but for the two that start a network folder
  // (a program run from a share has one).
  std::string with_separator = folder + "\\";
  std::string clean;
  bool after_backslash = false;
  if (with_separator.size() > 2 && IsSeparator(with_separator[0]) && IsSeparator(with_separator[1]) &&
      !IsSeparator(with_separator[2])) {
    clean = "\\";
    with_separator.erase(0, 1);
  }
  ForEachCharacter(with_separator, [&](std::size_t i) {
    char c = with_separator[i] == '/' ? '\\' : with_separator[i];
    bool lead = IsLeadByte(static_cast<unsigned char>(with_separator[i]));
    if (c == '\\' && after_backslash) return;
    clean += c;
    if (lead && i + 1 < with_separator.size()) clean += with_separator[i + 1];
    after_backslash = (c == '\\') && !lead;
  });

  PathParts file = SplitPath(file_name);
  if (!file.drive.empty()) return file_name;
  // A network name is as full as one with a drive; joined to a folder it
  // would name nothing.
  if (file_name.size() >= 2 && IsSeparator(file_name[0]) && IsSeparator(file_name[1])) return file_name;

  PathParts base = SplitPath(clean);
  return MakePath(base.drive, base.dir + file.dir, file.name, file.ext);
}
