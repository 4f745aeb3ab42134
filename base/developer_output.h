// The developer output folder, where learn mode and the developer tools put
// their BMP files: the program file's path cut just before its last capital
// R, followed by "unknown\". A program in <project>\Release\ writes to
// <project>\unknown\; a path without a capital R gives the relative folder
// "unknown\". The folder is never created: when it is missing, no file is
// written.
#pragma once

#include <string>

// The rule on a given program path.
std::string DeveloperFolderFromProgramPath(const std::string& programPath);

// On Windows the rule on the running program's path (at most 260
// characters). The native build has no such folder until one is set: it is
// empty, and callers write no file. Tests and tools set a folder of their
// own (with its trailing separator); an empty text restores the default.
std::string DeveloperOutputFolder();
void SetDeveloperOutputFolder(const std::string& folder);
