#include "shell/config.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// The profile functions' largest value, and the section buffer's size.
constexpr DWORD kValueBufferSize = 32767;
constexpr DWORD kSectionBufferSize = 32768;

// Calls f(entry) for each zero-terminated entry of a section read: until an
// empty entry or the read length.
template <class F>
int ForEachEntry(const char* ini_path, const char* section, F f) {
  if (ini_path[0] == '\0') return 0;
  std::vector<char> buffer(kSectionBufferSize, '\0');
  DWORD length = GetPrivateProfileSectionA(section, buffer.data(), kSectionBufferSize - 1, ini_path);
  if (length > kSectionBufferSize - 1) length = kSectionBufferSize - 1;
  int count = 0;
  DWORD at = 0;
  while (at < length && buffer[at] != '\0') {
    std::string entry(buffer.data() + at);
    f(entry);
    ++count;
    at += static_cast<DWORD>(entry.size()) + 1;
  }
  return count;
}

}  // namespace

std::string SystemErrorText(unsigned long error) {
  char text[512] = {};
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                      text, sizeof text, nullptr);
  std::string message(text, length);
  while (!message.empty() && (message.back() == '.' || std::isspace(static_cast<unsigned char>(message.back())))) {
    message.pop_back();
  }
  return message.empty() ? "error " + std::to_string(error) : message;
}

std::string GetProgramPath() {
  std::vector<char> buffer(MAX_PATH);
  for (;;) {
    DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return std::string();
    if (length < buffer.size()) return std::string(buffer.data(), length);
    // Cut to fit: read again with more room (the longest path is 32,767).
    if (buffer.size() >= 32768) return std::string();
    buffer.resize(buffer.size() * 2);
  }
}

std::string GetProgramFolder() { return FolderOfPath(GetProgramPath()); }

CConfig::CConfig() : CConfig(GetProgramPath().c_str()) {}

CConfig::CConfig(const char* program_path) { SettingsPathFor(program_path, IniPath); }

CConfig::~CConfig() = default;

int CConfig::GetInt(const char* section, const char* key, int def) const {
  if (!HasPath()) return def;
  return static_cast<int>(GetPrivateProfileIntA(section, key, def, IniPath));
}

std::string CConfig::GetString(const char* section, const char* key, const char* def) const {
  if (!HasPath()) return def == nullptr ? std::string() : std::string(def);
  std::vector<char> buffer(kValueBufferSize, '\0');
  GetPrivateProfileStringA(section, key, def, buffer.data(), kValueBufferSize, IniPath);
  buffer.back() = '\0';
  return std::string(buffer.data());
}

bool CConfig::WriteInt(const char* section, const char* key, int value) const {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return WriteString(section, key, text);
}

bool CConfig::WriteString(const char* section, const char* key, const char* text) const {
  if (!HasPath()) return false;
  return WritePrivateProfileStringA(section, key, text, IniPath) != FALSE;
}

int CConfig::ReadSection(const char* section, std::vector<std::string>& keys,
                         std::vector<std::string>& values) const {
  keys.clear();
  values.clear();
  ForEachEntry(IniPath, section, [&](const std::string& entry) {
    std::size_t equals = entry.find('=');
    if (equals == std::string::npos) {
      keys.push_back(entry);
      values.emplace_back();
    } else {
      keys.push_back(entry.substr(0, equals));
      values.push_back(entry.substr(equals + 1));
    }
  });
  return static_cast<int>(keys.size());
}

int CConfig::ReadSectionLines(const char* section, std::vector<std::string>& lines) const {
  lines.clear();
  return ForEachEntry(IniPath, section, [&](const std::string& entry) { lines.push_back(entry); });
}

const char* CConfig::SetPath(const char* text) {
  if (text == nullptr) return nullptr;
  std::size_t length = std::strlen(text);
  if (length + 1 > sizeof IniPath) {
    IniPath[0] = '\0';
  } else {
    std::memcpy(IniPath, text, length + 1);
  }
  return text + length + 1;
}
