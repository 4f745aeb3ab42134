// The only way to the settings file: its path, and single values read and
// written through the kernel's profile-string functions. Made on the stack
// for each use and thrown away after it; nothing is cached here (the
// kernel's own profile cache aside). Windows build.
#pragma once

#include <string>
#include <vector>

#include "shell/settings_paths.h"

class CConfig {
 public:
  // The settings file beside the running program.
  CConfig();
  // The settings file beside the program at program_path (a full path).
  explicit CConfig(const char* program_path);
  virtual ~CConfig();

  // Whether the settings file has a path. Without one (the program's folder
  // is too deep for the path to fit in IniPath) the file is not used: every
  // read gives its default and every write is dropped.
  bool HasPath() const { return IniPath[0] != '\0'; }

  // The number at the start of the value; def when the file, the section or
  // the key is missing, or the value is empty.
  int GetInt(const char* section, const char* key, int def) const;
  // The value as text (at most 32,766 characters); def when missing.
  std::string GetString(const char* section, const char* key, const char* def) const;
  // Create the file, the section and the key as needed and replace the old
  // value. False when nothing was written.
  bool WriteInt(const char* section, const char* key, int value) const;
  bool WriteString(const char* section, const char* key, const char* text) const;

  // The whole section as key and value lists ("key=value" entries; an entry
  // without "=" is a key with an empty value); the number of keys.
  int ReadSection(const char* section, std::vector<std::string>& keys,
                  std::vector<std::string>& values) const;
  // The whole section, each entry as one line; the number of entries.
  int ReadSectionLines(const char* section, std::vector<std::string>& lines) const;

  // Points this object at another file: copies text and its zero over
  // IniPath and returns the position just after that zero in text (a null
  // text copies nothing and returns null). A text that does not fit leaves
  // no path (HasPath false) rather than a cut one.
  const char* SetPath(const char* text);

  // Full path of the settings file; empty when it has none.
  char IniPath[kSettingsPathSize];
};

// The system's text for an error code, without its line end or final full
// stop ("error N" when the system has none): why a write of the file failed,
// from the error the failed write left.
std::string SystemErrorText(unsigned long error);

// The program's folder without a trailing backslash (empty for a path
// without one). Read whole however deep the folder is.
std::string GetProgramFolder();
// The running program's full path, read whole however long it is.
std::string GetProgramPath();
