// Paths of the settings: the settings file beside the program, the program's
// folder, and a file named relative to that folder (the start-up sound).
// Pure text rules; the Windows build adds the program's own path
// (GetProgramFolder in shell/config.h).
#pragma once

#include <cstddef>
#include <string>

// The settings file's name, written beside the program.
constexpr const char* kSettingsFileName = "Quennet.ini";
// Room for a settings file's path with its terminating zero.
constexpr std::size_t kSettingsPathSize = 260;

// The position of the last backslash in a narrow path, or nullptr. On
// Windows the search is aware of double-byte code pages, where a trail byte
// can have the value of a backslash.
const char* FindLastBackslash(const char* path);

// The folder of a program's full path: the path cut before its last
// backslash, without a trailing backslash; a path without a backslash gives
// an empty text.
std::string FolderOfPath(const std::string& path);

// The path of a file right in a folder, as FolderOfPath gives it: the
// folder, a backslash and the name. Empty when the folder is: "\" and the
// name would name a file at the root of the current drive.
std::string FileInFolder(const std::string& folder, const std::string& file_name);

// Whether a path names its file wherever the program runs: a drive with a
// separator after it ("C:\a.ini") or a network path ("\\server\share\a.ini").
// Anything else depends on the current folder or drive, and the profile
// functions take a bare name as a file in the Windows folder.
bool IsFullPath(const std::string& path);

// Writes the settings file's path for a program's full path into out:
// kSettingsFileName right after the path's last backslash. When that path
// and its zero do not fit in out, or the program's path has no backslash,
// out becomes empty and the answer is false: the settings file is then not
// used at all, rather than a cut path naming some other file.
bool SettingsPathFor(const char* program_path, char (&out)[kSettingsPathSize]);

// The full path of a file named relative to a folder: forward slashes in the
// folder become backslashes and runs of backslashes in it become one (but
// for the pair that starts a network folder, "\\server\share"); a name
// with a drive ("D:\a.wav") or a network name ("\\server\share\a.wav") is
// already full and comes back unchanged; any other name is appended to the
// folder by the runtime's split-and-make rules, so "sub\a.wav" under
// "C:\Tool" gives "C:\Tool\sub\a.wav". Nothing is cut, however long.
std::string JoinPath(const std::string& folder, const std::string& file_name);

// The four parts of a path by the runtime's _splitpath rules: a drive of one
// character and a colon; the directory up to and including the last "\" or
// "/"; the extension from the last "." of the rest; the name between.
struct PathParts {
  std::string drive;
  std::string dir;
  std::string name;
  std::string ext;
};
PathParts SplitPath(const std::string& path);
// The runtime's _makepath rules: the drive's letter and a colon; the
// directory, with a backslash added unless it ends with one or a slash; the
// name; the extension, with a dot added unless it starts with one.
std::string MakePath(const std::string& drive, const std::string& dir, const std::string& name,
                     const std::string& ext);
