// The installer's tool, set_upload_password.exe, as built: its manifest,
// and runs of it in a folder of the test's own with the password on its
// redirected input, read back through the program's own reader.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "shell/upload_account.h"
#include "tests/base/temp_folder.h"
#include "tests/support/shell_redirects.h"

namespace {

constexpr const char* kPassword = "Q7wz3Kp9Lm2Xv8R";
constexpr DWORD kToolLimitMs = 20000;

// RT_MANIFEST and the resource number a program's own manifest has.
constexpr WORD kManifestType = 24;
constexpr WORD kProgramManifest = 1;

std::string ToolPath() { return test_shell::WinePath(TW_SET_UPLOAD_PASSWORD); }

// What one run of the tool said and how it ended.
struct ToolRun {
  bool ended = false;
  DWORD exit_code = 1;
  std::string said;  // its standard output and error together
};

// Runs the tool in folder with the arguments, the password and a line end
// on its input.
ToolRun RunTool(const TempFolder& folder, const std::string& arguments) {
  ToolRun run;
  folder.Write("password.txt", std::string(kPassword) + "\r\n");
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE input = CreateFileA(folder.file("password.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit,
                             OPEN_EXISTING, 0, nullptr);
  HANDLE output = CreateFileA(folder.file("said.txt").c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                              CREATE_ALWAYS, 0, nullptr);
  EXPECT_NE(input, INVALID_HANDLE_VALUE);
  EXPECT_NE(output, INVALID_HANDLE_VALUE);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = input;
  si.hStdOutput = output;
  si.hStdError = output;
  PROCESS_INFORMATION pi{};
  std::string line = "\"" + ToolPath() + "\" " + arguments;
  const bool started = CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                      folder.path().c_str(), &si, &pi) != FALSE;
  CloseHandle(input);
  CloseHandle(output);
  EXPECT_TRUE(started) << line;
  if (!started) return run;
  const DWORD waited = WaitForSingleObject(pi.hProcess, kToolLimitMs);
  run.ended = waited == WAIT_OBJECT_0;
  GetExitCodeProcess(pi.hProcess, &run.exit_code);
  if (!run.ended) TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  EXPECT_TRUE(run.ended) << "the tool did not end within " << kToolLimitMs / 1000 << " s";
  run.said = test_shell::ReadFileBytes(folder.file("said.txt"));
  return run;
}

// The system's text for an error, as the tool quotes it: without its line
// end or final full stop.
std::string SystemText(DWORD error) {
  char text[512] = {};
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                           sizeof text, nullptr);
  std::string s(text, n);
  while (!s.empty() && (s.back() == '.' || s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

// The tool runs with the rights of the prompt it is started from and says
// so in its manifest: a program without one is subject to file
// virtualisation on Windows, where a write to a protected folder without
// rights seems to succeed and lands in the user's VirtualStore instead.
TEST(SetUploadPassword, ItsManifestAsksForTheCallersRights) {
  HMODULE tool = LoadLibraryExA(ToolPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(tool, nullptr) << ToolPath();
  std::string manifest;
  if (HRSRC found = FindResourceA(tool, MAKEINTRESOURCEA(kProgramManifest), MAKEINTRESOURCEA(kManifestType))) {
    HGLOBAL loaded = LoadResource(tool, found);
    const char* bytes = static_cast<const char*>(LockResource(loaded));
    if (bytes != nullptr) manifest.assign(bytes, SizeofResource(tool, found));
  }
  FreeLibrary(tool);
  ASSERT_FALSE(manifest.empty()) << "no manifest in " << ToolPath();
  EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\""), std::string::npos) << manifest;
}

// Run with a relative name from a folder of the test's own: the file goes
// into that folder, and the tool names it in full.
TEST(SetUploadPassword, ARelativeNameIsTakenFromTheCurrentFolderAndNamedInFull) {
  TempFolder folder;
  const std::string relative = "rel_install.ini";
  const std::string expected = folder.file(relative);
  const std::string in_windows_folder = [&] {
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    return std::string(windows) + "\\" + relative;
  }();
  DeleteFileA(in_windows_folder.c_str());

  const ToolRun run = RunTool(folder, relative);
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.exit_code, 0u) << run.said;
  EXPECT_NE(run.said.find("The password is stored, sealed, in " + expected + "."), std::string::npos) << run.said;
  EXPECT_EQ(ReadUploadPassword(expected), kPassword);
  EXPECT_EQ(GetFileAttributesA(in_windows_folder.c_str()), INVALID_FILE_ATTRIBUTES) << in_windows_folder;
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, expected.c_str());

  // Nor does a relative name given to the store itself reach the Windows
  // folder; taken from the current folder, it is the same file.
  std::string why_not;
  EXPECT_FALSE(StoreUploadPassword(relative, kPassword, &why_not));
  EXPECT_EQ(why_not, "the file is not named by a full path");
  EXPECT_EQ(GetFileAttributesA(in_windows_folder.c_str()), INVALID_FILE_ATTRIBUTES) << in_windows_folder;
  char before[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, before);
  ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
  EXPECT_EQ(FullInstallationPath(relative), expected);
  SetCurrentDirectoryA(before);
  EXPECT_EQ(FullInstallationPath(""), "");
}

// A file the tool cannot write is reported with the system's reason and a
// non-zero exit code, never as stored. A folder where the file should be
// cannot be written on Windows and under Wine alike, whatever the rights.
TEST(SetUploadPassword, AFileItCannotWriteIsReportedWithTheReason) {
  TempFolder folder;
  const std::string target = folder.file("Installation.ini");
  ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));

  const ToolRun run = RunTool(folder, "\"" + target + "\"");
  ASSERT_TRUE(run.ended);
  EXPECT_NE(run.exit_code, 0u) << run.said;
  EXPECT_EQ(run.said.find("is stored"), std::string::npos) << run.said;
  EXPECT_NE(run.said.find("The password was not stored in " + target + ": " + SystemText(ERROR_ACCESS_DENIED)),
            std::string::npos)
      << run.said;
  EXPECT_NE(run.said.find("Run as administrator"), std::string::npos) << "what to do about it: " << run.said;
  const DWORD attributes = GetFileAttributesA(target.c_str());
  EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
      << "the folder left as it was";
}

}  // namespace
