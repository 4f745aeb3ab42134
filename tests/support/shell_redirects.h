// Test stand-ins wired in through the platform's own settings, so the code
// under test calls the real shell: web addresses opened with ShellExecute
// reach a recorder program instead of a browser, and the user's documents
// folder is a fresh temporary one. Each restores what it changed. Windows
// build, in the test run's private Wine prefix.
#pragma once

#include <windows.h>
#include <tlhelp32.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/window_helpers.h"

namespace test_shell {

// Sets a registry text value, remembering the old one (or its absence).
class RegistryValue {
 public:
  RegistryValue(HKEY root, const std::string& key, const char* name, const std::string& value, DWORD type = REG_SZ)
      : root_(root), key_(key), name_(name == nullptr ? "" : name) {
    HKEY k = nullptr;
    RegCreateKeyExA(root_, key_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr);
    if (k == nullptr) return;
    char old[4096];
    DWORD size = sizeof old;
    had_ = RegQueryValueExA(k, Name(), nullptr, &old_type_, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS;
    if (had_) old_.assign(old, size);
    RegSetValueExA(k, Name(), 0, type, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(k);
  }
  ~RegistryValue() {
    HKEY k = nullptr;
    if (RegOpenKeyExA(root_, key_.c_str(), 0, KEY_ALL_ACCESS, &k) != ERROR_SUCCESS) return;
    if (had_) {
      RegSetValueExA(k, Name(), 0, old_type_, reinterpret_cast<const BYTE*>(old_.data()),
                     static_cast<DWORD>(old_.size()));
    } else {
      RegDeleteValueA(k, Name());
    }
    RegCloseKey(k);
  }
  RegistryValue(const RegistryValue&) = delete;
  RegistryValue& operator=(const RegistryValue&) = delete;

 private:
  const char* Name() const { return name_.empty() ? nullptr : name_.c_str(); }
  HKEY root_;
  std::string key_, name_;
  bool had_ = false;
  DWORD old_type_ = REG_SZ;
  std::string old_;
};

inline std::string TempFolder() {
  char temp[MAX_PATH + 1] = {};
  GetTempPathA(MAX_PATH + 1, temp);
  std::string t = temp;
  if (!t.empty() && t.back() == '\\') t.pop_back();
  return t;
}

inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The Unix path of a build product as Wine's drive Z: names it.
inline std::string WinePath(const std::string& unix_path) {
  std::string p = "Z:" + unix_path;
  for (char& c : p) c = c == '/' ? '\\' : c;
  return p;
}

// Web addresses opened through the shell land in a file, one a line.
class PageRecording {
 public:
  explicit PageRecording(const std::string& recorder_exe)
      : recorder_name_(recorder_exe.substr(recorder_exe.find_last_of("\\/") + 1)),
        file_(TempFolder() + "\\tw_pages_" + std::to_string(GetCurrentProcessId()) + "_" +
              std::to_string(GetTickCount()) + ".txt"),
        command_("\"" + recorder_exe + "\" \"" + file_ + "\" \"%1\""),
        https_(HKEY_CLASSES_ROOT, "https\\shell\\open\\command", nullptr, command_),
        http_(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", nullptr, command_) {
    DeleteFileA(file_.c_str());
  }
  ~PageRecording() { DeleteFileA(file_.c_str()); }

  std::vector<std::string> Pages() const {
    std::vector<std::string> pages;
    std::string text = ReadFileBytes(file_), line;
    for (char c : text) {
      if (c == '\n') {
        pages.push_back(line);
        line.clear();
      } else if (c != '\r') {
        line += c;
      }
    }
    return pages;
  }
  // Waits, pumping messages, until n pages were opened or the time is up.
  std::vector<std::string> WaitForPages(std::size_t n, DWORD limit_ms = 20000) const {
    DWORD start = GetTickCount();
    while (Pages().size() < n && GetTickCount() - start < limit_ms) WaitPumping(20);
    return Pages();
  }
  // Every page opened so far, none missing: the shell has started the
  // recorder of a page before the call that opens it returns, so once no
  // recorder that this program started still runs, the file holds them all.
  // Waits, pumping messages, for that.
  std::vector<std::string> PagesOpened(DWORD limit_ms = 20000) const {
    DWORD start = GetTickCount();
    while (RecorderRunning() && GetTickCount() - start < limit_ms) WaitPumping(20);
    if (RecorderRunning()) ADD_FAILURE() << recorder_name_ << " still ran after " << limit_ms << " ms";
    return Pages();
  }

 private:
  bool RecorderRunning() const {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return true;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    bool running = false;
    for (BOOL more = Process32First(snapshot, &entry); more && !running; more = Process32Next(snapshot, &entry)) {
      running = entry.th32ParentProcessID == GetCurrentProcessId() &&
                lstrcmpiA(entry.szExeFile, recorder_name_.c_str()) == 0;
    }
    CloseHandle(snapshot);
    return running;
  }

  std::string recorder_name_;
  std::string file_, command_;
  RegistryValue https_, http_;
};

// The user's documents folder, as SHGetFolderPath finds it, is a fresh
// folder under the temporary folder, removed with what is in it.
class DocumentsFolder {
 public:
  DocumentsFolder()
      : folder_(MakeFolder()),
        user_(HKEY_CURRENT_USER, kUserShellFolders, "Personal", folder_, REG_EXPAND_SZ),
        shell_(HKEY_CURRENT_USER, kShellFolders, "Personal", folder_) {}
  ~DocumentsFolder() { RemoveTree(folder_); }
  const std::string& path() const { return folder_; }

  // Every file under the folder, with its bytes.
  std::vector<std::pair<std::string, std::string>> Files() const {
    std::vector<std::pair<std::string, std::string>> files;
    Collect(folder_, files);
    return files;
  }

 private:
  static constexpr const char* kUserShellFolders =
      "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
  static constexpr const char* kShellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

  static std::string MakeFolder() {
    std::string f = TempFolder() + "\\tw_documents_" + std::to_string(GetCurrentProcessId()) + "_" +
                    std::to_string(GetTickCount());
    CreateDirectoryA(f.c_str(), nullptr);
    return f;
  }
  static void Collect(const std::string& folder, std::vector<std::pair<std::string, std::string>>& out) {
    WIN32_FIND_DATAA d;
    HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &d);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
      std::string name = d.cFileName;
      if (name == "." || name == "..") continue;
      std::string path = folder + "\\" + name;
      if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        Collect(path, out);
      } else {
        out.emplace_back(path, ReadFileBytes(path));
      }
    } while (FindNextFileA(h, &d));
    FindClose(h);
  }
  static void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA d;
    HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &d);
    if (h != INVALID_HANDLE_VALUE) {
      do {
        std::string name = d.cFileName;
        if (name == "." || name == "..") continue;
        std::string path = folder + "\\" + name;
        if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          RemoveTree(path);
        } else {
          DeleteFileA(path.c_str());
        }
      } while (FindNextFileA(h, &d));
      FindClose(h);
    }
    RemoveDirectoryA(folder.c_str());
  }

  std::string folder_;
  RegistryValue user_, shell_;
};

}  // namespace test_shell
