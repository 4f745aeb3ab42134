// The debug log: printf-style lines appended to one fixed file,
// "C:\Quennet\DebugLog.txt". The first line of a run deletes the log of the
// previous run; every call opens, writes one line and closes, so a line is
// on disk when the call returns. A log that cannot be opened is no log:
// nothing is reported. There are no levels and no time stamps.
#pragma once

#include <string>

#include "base/wintypes.h"

#if defined(__GNUC__)
#define TW_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#else
#define TW_PRINTF_FORMAT(f, a)
#endif

// Set at start; the first WriteDebugLog deletes the log and clears it.
extern bool DebugLogPending;
// The switched log: WriteDebugLogIfEnabled writes to the same file only while
// DebugLogEnabled is set, and deletes the log first while SwitchedLogPending
// is set. Both start clear and nothing sets them.
extern bool DebugLogEnabled;
extern bool SwitchedLogPending;

// One line of at most 65,535 characters (longer ones are cut) and a newline.
void WriteDebugLog(const char* format, ...) TW_PRINTF_FORMAT(1, 2);
void WriteDebugLogIfEnabled(const char* format, ...) TW_PRINTF_FORMAT(1, 2);

// "label {x,y}" and "label {left,top,right,bottom}".
void LogPoint(POINT p, const char* label);
void LogRect(RECT r, const char* label);

// The log file. On Windows it is "C:\Quennet\DebugLog.txt"; the native build
// has no such file and logs nowhere until a path is set. Tests and tools set
// a path of their own; an empty text restores the default.
std::string DebugLogPath();
void SetDebugLogPath(const std::string& path);
