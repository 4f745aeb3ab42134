// Small text files beside the program: append a line, read the n-th line.
// A name is appended to the program's folder as it is (the folder ends with
// its separator). Failures are quiet: false, or an empty string.
#pragma once

#include <string>

// Appends the line and a newline; false when the file cannot be opened.
bool AppendLineToFile(const std::string& name, const std::string& line);
// Line n (1 first) without its newline. Empty when the file cannot be
// opened, holds fewer than n lines, or n is below 1; a last line without a
// final newline counts like any other.
std::string ReadNthLine(const std::string& name, int n);
// ReadNthLine, returned only when it contains text (case-sensitive).
std::string ReadNthLineContaining(const std::string& name, int n, const std::string& text);

// The folder the names are joined to: the program file's folder (on Windows
// GetExeFolder, natively the executable's folder). Tests set their own
// folder, with its trailing separator; an empty text restores the default.
std::string TextFileFolder();
void SetTextFileFolder(const std::string& folder);
