// The program's side of its support library, Register.dll: the library
// loaded from the program's own folder (never from the search path), each
// export found by name, and the calls the main dialog makes. The program
// relies on nothing but each call returning. Windows build.
#pragma once

#include <windows.h>

#include <string>

#include "support/register_params.h"

// One loaded copy of the library. A library that is missing, or lacks an
// export, takes no call: the call answers false and does nothing.
class SupportLibrary {
 public:
  explicit SupportLibrary(const std::string& dll_path);
  ~SupportLibrary();
  SupportLibrary(const SupportLibrary&) = delete;
  SupportLibrary& operator=(const SupportLibrary&) = delete;

  bool Loaded() const { return module_ != nullptr; }

  bool GetRegParams(SInitParams* params) const;
  bool SetRegParams(SInitParams* params) const;
  bool HelpFile() const;
  bool Forum() const;
  bool RequestAFeature() const;
  bool ReferAComrix() const;
  // Returns when the user has closed the bug-report window.
  bool BugReport(const char* source, HWND game_window) const;

 private:
  HMODULE module_ = nullptr;
  GetRegParamsFn get_reg_params_ = nullptr;
  SetRegParamsFn set_reg_params_ = nullptr;
  SupportPageFn help_file_ = nullptr;
  SupportPageFn forum_ = nullptr;
  SupportPageFn request_a_feature_ = nullptr;
  SupportPageFn refer_a_comrix_ = nullptr;
  BugReportFn bug_report_ = nullptr;
};

// Register.dll in the program's folder; empty, so that no library is
// loaded, when the program has no folder (never one at the drive's root).
std::string SupportLibraryPathIn(const std::string& program_folder);
// Register.dll beside the running program, loaded at its first use and kept
// for the whole run.
const SupportLibrary& ProgramSupportLibrary();

// The start-up hand-over, once per run from the application object's
// constructor: zero the block, let the library fill it, set the website,
// the instructions page, the website again, the upload host, user and
// password (read from the installation's settings), and hand it back. The
// block and its texts live for the whole run. Without the library nothing
// happens.
void HandOverSupportParams();

// The main dialog's commands bound to the library: Help "Instructions",
// Help "Website", Options "Request a feature", the referral command, and
// the bug report (source "hlpmenu"; the game window, or null). Each says so
// in a message box, owned by the active window, when the library is
// missing.
void HelpFile();
void Forum();
void RequestAFeature();
void ReferAComrix();
void BugReport(const char* source, HWND game_window);
