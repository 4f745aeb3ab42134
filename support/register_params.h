// What the program and its support library, Register.dll, exchange: the
// parameter block handed over once at start-up, and the exports' types.
// Every export uses the C calling convention and an undecorated name, in the
// 32-bit and the 64-bit build alike, and returns nothing.
#pragma once

#include <windows.h>

#include <cstdint>

// The parameter block: 25 fields of pointer width (100 bytes in the 32-bit
// program). Texts are zero-terminated narrow texts that live for the whole
// run; the library keeps the pointers and never frees them.
struct SInitParams {
  // Fields 0-15 are the library's: the program keeps what GetRegParams gave.
  uintptr_t Library[16];
  const char* Website;       // 16: the website's home page
  const char* Instructions;  // 17: the instructions page on that website
  const char* WebsiteAgain;  // 18: the website again, the same text as 16
  uintptr_t LibraryMore[3];  // 19-21: the library's, as 0-15
  const char* UploadHost;    // 22: the upload server for bug-report pictures
  const char* UploadUser;    // 23: the upload account's user, an e-mail address
  // 24: the upload account's password. A setting of the installation, held
  // only in memory; the library never writes, logs or shows it.
  const char* UploadPassword;
};
static_assert(sizeof(SInitParams) == 25 * sizeof(void*), "25 fields, no padding");

// Field 0 as GetRegParams fills it: the number of fields it knows.
constexpr uintptr_t kRegParamsFieldCount = 25;
// Field 1 as GetRegParams fills it: the library's version, major << 16 | minor.
constexpr uintptr_t kRegLibraryVersion = 0x00010000;

// The support library's file, beside the program.
constexpr const char* kRegisterDllName = "Register.dll";
// The class and title of its bug-report window, a top-level window that
// exists while a report is being made.
constexpr const char* kBugReportWindowClass = "libBRDlg";
constexpr const char* kBugReportWindowTitle = "Send Bug Report";

typedef void(__cdecl* GetRegParamsFn)(SInitParams*);
typedef void(__cdecl* SetRegParamsFn)(SInitParams*);
typedef void(__cdecl* SupportPageFn)();  // HelpFile, Forum, RequestAFeature, ReferAComrix
typedef void(__cdecl* BugReportFn)(const char* source, HWND game_window);
