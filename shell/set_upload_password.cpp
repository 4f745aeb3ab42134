// For the installer: seals the upload account's password into the
// installation's settings beside the program (or into the file given as the
// only argument, a relative name taken from the current folder). The
// password is read from standard input, never from the command line, which
// other programs can see; a console does not echo it. It says which file
// it wrote, by its full path, or why it wrote none, and then ends with a
// non-zero code. Its manifest keeps it out of file virtualisation, so a
// write without rights to the folder fails here rather than landing in the
// user's VirtualStore, where the program never looks.
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "shell/upload_account.h"

int main(int argc, char** argv) {
  std::string file = argc > 1 ? FullInstallationPath(argv[1]) : InstallationFilePath();
  if (file.empty()) {
    std::fprintf(stderr, "The installation's settings file has no full path of fewer than 260 characters.\n");
    return 1;
  }
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  bool console = GetConsoleMode(input, &mode) != FALSE;
  if (console) {
    std::fprintf(stderr, "Upload password: ");
    SetConsoleMode(input, mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
  }
  std::string password;
  std::getline(std::cin, password);
  if (console) {
    SetConsoleMode(input, mode);
    std::fprintf(stderr, "\n");
  }
  if (!password.empty() && password.back() == '\r') password.pop_back();
  std::string why_not;
  bool stored = StoreUploadPassword(file, password, &why_not);
  SecureZeroMemory(&password[0], password.size());
  if (!stored) {
    std::fprintf(stderr, "The password was not stored in %s: %s.\n", file.c_str(), why_not.c_str());
    return 1;
  }
  std::fprintf(stderr, "The password is stored, sealed, in %s.\n", file.c_str());
  return 0;
}
