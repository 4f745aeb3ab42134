// Register.dll as the program uses it: loaded from beside this test
// program, every export called through the program's own loader, pages
// opened through the real shell, and the bug-report window driven from a
// second thread while this one runs the window's loop.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/debug_log.h"
#include "base/gdi_holders.h"
#include "base/window_helpers.h"
#include "shell/config.h"
#include "shell/site_addresses.h"
#include "shell/support_library.h"
#include "shell/upload_account.h"
#include "support/bug_report_controls.h"
#include "support/register_params.h"
#include "tests/base/temp_folder.h"
#include "tests/support/shell_redirects.h"

namespace {

// Fifteen letters and digits, like the real one; it must show up nowhere.
constexpr const char* kPassword = "Q7wz3Kp9Lm2Xv8R";

std::string DllPath() { return GetProgramFolder() + "\\" + kRegisterDllName; }

std::string Text(HWND w) {
  char text[4096] = {};
  GetWindowTextA(w, text, sizeof text);
  return text;
}

HWND WaitForReportWindow(DWORD limit_ms = 10000) {
  DWORD start = GetTickCount();
  for (;;) {
    HWND w = FindWindowA(kBugReportWindowClass, kBugReportWindowTitle);
    if (w != nullptr && IsWindowVisible(w)) return w;
    if (GetTickCount() - start > limit_ms) return nullptr;
    Sleep(10);
  }
}

BOOL CALLBACK CollectText(HWND child, LPARAM p) {
  reinterpret_cast<std::vector<std::string>*>(p)->push_back(Text(child));
  return TRUE;
}

// Every text the window and its controls show.
std::vector<std::string> WindowTexts(HWND w) {
  std::vector<std::string> texts{Text(w)};
  EnumChildWindows(w, CollectText, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

// A block with every text the program hands over, and a password.
struct Handover {
  SInitParams block{};
  void Fill(const char* website = kWebsiteAddress) {
    block.Website = website;
    block.Instructions = kInstructionsAddress;
    block.WebsiteAgain = website;
    block.UploadHost = kUploadHost;
    block.UploadUser = kUploadUser;
    block.UploadPassword = kPassword;
  }
};

TEST(RegisterDll, LoadsFromBesideTheProgramWithEveryExport) {
  SupportLibrary library(DllPath());
  ASSERT_TRUE(library.Loaded()) << DllPath();
  HMODULE module = GetModuleHandleA(DllPath().c_str());
  ASSERT_NE(module, nullptr);
  for (const char* name :
       {"GetRegParams", "SetRegParams", "HelpFile", "Forum", "RequestAFeature", "ReferAComrix", "BugReport"}) {
    EXPECT_NE(GetProcAddress(module, name), nullptr) << name << " is exported by its plain name";
  }
}

TEST(RegisterDll, AMissingLibraryTakesNoCall) {
  SupportLibrary library(GetProgramFolder() + "\\NoSuchFolder\\" + kRegisterDllName);
  EXPECT_FALSE(library.Loaded());
  SInitParams block{};
  EXPECT_FALSE(library.GetRegParams(&block));
  EXPECT_FALSE(library.SetRegParams(&block));
  EXPECT_FALSE(library.Forum());
  EXPECT_FALSE(library.HelpFile());
  EXPECT_FALSE(library.RequestAFeature());
  EXPECT_FALSE(library.ReferAComrix());
  EXPECT_FALSE(library.BugReport("hlpmenu", nullptr));
}

TEST(RegisterDll, TheBlockGoesOverAndComesBack) {
  SupportLibrary library(DllPath());
  ASSERT_TRUE(library.Loaded());
  SInitParams block;
  std::memset(&block, 0xAB, sizeof block);
  ASSERT_TRUE(library.GetRegParams(&block));
  EXPECT_EQ(block.Library[0], kRegParamsFieldCount);
  EXPECT_EQ(block.Library[1], kRegLibraryVersion);

  Handover h;
  h.block = block;
  h.Fill();
  ASSERT_TRUE(library.SetRegParams(&h.block));
  SInitParams back{};
  ASSERT_TRUE(library.GetRegParams(&back));
  EXPECT_STREQ(back.Website, kWebsiteAddress);
  EXPECT_STREQ(back.Instructions, kInstructionsAddress);
  EXPECT_STREQ(back.WebsiteAgain, kWebsiteAddress);
  EXPECT_STREQ(back.UploadHost, kUploadHost);
  EXPECT_STREQ(back.UploadUser, kUploadUser);
  EXPECT_EQ(back.UploadPassword, kPassword) << "the library keeps the program's text, copies nothing";
  EXPECT_TRUE(library.SetRegParams(nullptr)) << "a null block is taken without harm";
  EXPECT_TRUE(library.GetRegParams(nullptr));
}

// The four page exports each open one page of the website through the
// shell, as the user's default browser would get it.
TEST(RegisterDll, PageExportsOpenTheirPagesThroughTheShell) {
  SupportLibrary library(DllPath());
  ASSERT_TRUE(library.Loaded());
  Handover h;
  h.Fill();
  library.SetRegParams(&h.block);
  test_shell::PageRecording recording(test_shell::WinePath(TW_PAGE_RECORDER));

  EXPECT_TRUE(library.Forum());
  EXPECT_TRUE(library.HelpFile());
  EXPECT_TRUE(library.RequestAFeature());
  EXPECT_TRUE(library.ReferAComrix());
  std::vector<std::string> pages = recording.PagesOpened();
  std::multiset<std::string> got(pages.begin(), pages.end());
  std::multiset<std::string> want{
      "https://www.tarrowin.example/",
      "https://www.tarrowin.example/instructions.php",
      "https://www.tarrowin.example/request-a-feature.php",
      "https://www.tarrowin.example/refer-a-friend.php",
  };
  EXPECT_EQ(got, want);
}

// A website that is not a plain web address is never handed to the shell,
// which could run a program or a command with it.
TEST(RegisterDll, AnythingButAWebAddressIsNotOpened) {
  SupportLibrary library(DllPath());
  ASSERT_TRUE(library.Loaded());
  test_shell::PageRecording recording(test_shell::WinePath(TW_PAGE_RECORDER));
  Handover h;
  h.Fill("https://www.tarrowin.example/\" \"C:\\windows\\notepad.exe");
  library.SetRegParams(&h.block);
  library.Forum();
  library.RequestAFeature();
  // The instructions page is fine; it is the only one to arrive.
  library.HelpFile();
  EXPECT_EQ(recording.PagesOpened(), std::vector<std::string>{kInstructionsAddress});

  h.block = SInitParams();
  library.SetRegParams(&h.block);
  EXPECT_TRUE(library.Forum()) << "an empty block opens nothing and returns";
}

// A stand-in for the game's browser window, painted one colour.
class GameWindow {
 public:
  static constexpr COLORREF kColour = RGB(0x20, 0x80, 0x40);
  GameWindow() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Paint;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "TestGameBrowser";
    RegisterClassA(&wc);
    // Another program's window would never be this thread's active one.
    window_ = CreateWindowExA(WS_EX_NOACTIVATE, "TestGameBrowser", "Solitaire - Test Browser", WS_POPUP, 700, 60,
                              160, 120, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
    WaitPumping(50);
  }
  ~GameWindow() { DestroyWindow(window_); }
  HWND get() const { return window_; }

 private:
  static LRESULT CALLBACK Paint(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT) {
      PaintDC dc(w);
      RECT r;
      GetClientRect(w, &r);
      GdiBrush brush(CreateSolidBrush(kColour));
      FillRect(dc, &r, brush);
      return 0;
    }
    return DefWindowProcA(w, msg, wp, lp);
  }

  HWND window_;
};

// What the driving thread saw of the bug-report window.
struct Seen {
  HWND window = nullptr;
  std::string class_name;
  bool top_level = false;
  bool picture_enabled = false;
  bool picture_checked = false;
  std::string saved_path;
  std::vector<std::string> texts;
};

// Drives an open bug-report window as a user would: writes a description
// and an address, saves, reads where it went, and closes it.
void DriveReport(Seen& seen, const std::string& description) {
  HWND w = WaitForReportWindow();
  seen.window = w;
  if (w == nullptr) return;
  char cls[64] = {};
  GetClassNameA(w, cls, sizeof cls);
  seen.class_name = cls;
  seen.top_level = GetAncestor(w, GA_PARENT) == GetDesktopWindow() && GetAncestor(w, GA_ROOT) == w;
  HWND picture = GetDlgItem(w, kBugReportPicture);
  seen.picture_enabled = IsWindowEnabled(picture) != FALSE;
  seen.picture_checked = SendMessageA(picture, BM_GETCHECK, 0, 0) == BST_CHECKED;
  SetWindowTextA(GetDlgItem(w, kBugReportDescription), description.c_str());
  SetWindowTextA(GetDlgItem(w, kBugReportContact), "player@mail.example");
  SendMessageA(GetDlgItem(w, kBugReportSave), BM_CLICK, 0, 0);
  seen.saved_path = Text(GetDlgItem(w, kBugReportSavedPath));
  seen.texts = WindowTexts(w);
  SendMessageA(GetDlgItem(w, kBugReportClose), BM_CLICK, 0, 0);
}

class BugReportWindow : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(library_.Loaded());
    handover_.Fill();
    library_.SetRegParams(&handover_.block);
  }
  SupportLibrary library_{DllPath()};
  Handover handover_;
  test_shell::DocumentsFolder documents_;
};

TEST_F(BugReportWindow, SavesAReportAndPictureTheUserCanSend) {
  GameWindow game;
  Seen seen;
  std::thread user([&] { DriveReport(seen, "The hint pointed at\r\nthe wrong card."); });
  EXPECT_TRUE(library_.BugReport("hlpmenu", game.get()));
  user.join();

  ASSERT_NE(seen.window, nullptr) << "no window of class libBRDlg titled Send Bug Report";
  EXPECT_EQ(seen.class_name, "libBRDlg");
  EXPECT_TRUE(seen.top_level);
  EXPECT_TRUE(seen.picture_enabled);
  EXPECT_TRUE(seen.picture_checked);
  EXPECT_FALSE(IsWindow(seen.window)) << "closed when BugReport returns";

  std::string folder = documents_.path() + "\\Tarrowin bug reports\\";
  ASSERT_EQ(seen.saved_path.rfind(folder, 0), 0u) << seen.saved_path;
  ASSERT_GT(seen.saved_path.size(), 4u);
  EXPECT_EQ(seen.saved_path.substr(seen.saved_path.size() - 4), ".txt");
  std::string report = test_shell::ReadFileBytes(seen.saved_path);
  for (const char* part : {"Asked from: hlpmenu\r\n", "Game window: \"Solitaire - Test Browser\" of class TestGameBrowser\r\n",
                           "Game window at: 700,60 to 860,180\r\n", "Reply to: player@mail.example\r\n",
                           "Website: https://www.tarrowin.example/\r\n",
                           "What happened:\r\nThe hint pointed at\r\nthe wrong card.\r\n"}) {
    EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;
  }

  // The picture beside it shows the game window's pixels.
  std::string picture_path = seen.saved_path.substr(0, seen.saved_path.size() - 4) + ".bmp";
  std::string picture = test_shell::ReadFileBytes(picture_path);
  ASSERT_GT(picture.size(), sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER));
  EXPECT_EQ(picture.substr(0, 2), "BM");
  BITMAPINFOHEADER info;
  std::memcpy(&info, picture.data() + sizeof(BITMAPFILEHEADER), sizeof info);
  EXPECT_EQ(info.biWidth, 160);
  EXPECT_EQ(info.biHeight, 120);
  EXPECT_EQ(info.biBitCount, 24);
  const unsigned char* middle = reinterpret_cast<const unsigned char*>(picture.data()) + 54 + 60 * 480 + 80 * 3;
  EXPECT_EQ(RGB(middle[2], middle[1], middle[0]), GameWindow::kColour);
  EXPECT_NE(report.find("Picture: " + picture_path.substr(folder.size()) + "\r\n"), std::string::npos) << report;
}

TEST_F(BugReportWindow, WithoutAGameWindowThereIsNoPicture) {
  Seen seen;
  std::thread user([&] { DriveReport(seen, "No game found."); });
  EXPECT_TRUE(library_.BugReport("hlpmenu", nullptr));
  user.join();
  ASSERT_NE(seen.window, nullptr);
  EXPECT_FALSE(seen.picture_enabled);
  EXPECT_FALSE(seen.picture_checked);
  std::string report = test_shell::ReadFileBytes(seen.saved_path);
  EXPECT_NE(report.find("Game window: none found\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Picture: (none)\r\n"), std::string::npos) << report;
  EXPECT_EQ(documents_.Files().size(), 1u) << "the report alone";
}

// Two reports saved in the same second get two files.
TEST_F(BugReportWindow, ASecondSaveNeverReplacesTheFirst) {
  std::vector<std::string> paths;
  std::thread user([&] {
    HWND w = WaitForReportWindow();
    if (w == nullptr) return;
    for (int i = 0; i < 3; ++i) {
      SendMessageA(GetDlgItem(w, kBugReportSave), BM_CLICK, 0, 0);
      paths.push_back(Text(GetDlgItem(w, kBugReportSavedPath)));
    }
    PostMessageA(w, WM_CLOSE, 0, 0);
  });
  library_.BugReport("hlpmenu", nullptr);
  user.join();
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), 3u);
  EXPECT_EQ(documents_.Files().size(), 3u);
}

// The password handed over is in no window text, no saved file, and no
// debug log.
TEST_F(BugReportWindow, ThePasswordShowsNowhere) {
  // The debug log of this run in a folder of its own; its first line shows
  // that the file read below is the one the log writes.
  TempFolder log_folder;
  SetDebugLogPath(log_folder.file("DebugLog.txt"));
  DebugLogPending = true;
  constexpr const char* kFirstLine = "bug report with the upload account handed over";
  WriteDebugLog("%s", kFirstLine);
  GameWindow game;
  Seen seen;
  std::thread user([&] { DriveReport(seen, "Check the account."); });
  library_.BugReport("hlpmenu", game.get());
  user.join();
  ASSERT_FALSE(seen.texts.empty());
  for (const std::string& text : seen.texts) EXPECT_EQ(text.find(kPassword), std::string::npos) << text;
  std::vector<std::pair<std::string, std::string>> files = documents_.Files();
  EXPECT_EQ(files.size(), 2u) << "the report and its picture";
  for (const auto& file : files) EXPECT_EQ(file.second.find(kPassword), std::string::npos) << file.first;
  const std::string log = test_shell::ReadFileBytes(DebugLogPath());
  SetDebugLogPath("");
  ASSERT_NE(log.find(kFirstLine), std::string::npos) << "not the log's file: " << log;
  EXPECT_EQ(log.find(kPassword), std::string::npos) << log;
}

// What a timer of the caller saw while the report was open.
struct CallerTimer {
  static std::atomic<int> ticks;
  static std::atomic<bool> nested_returned;
  static std::atomic<bool> owner_disabled;
  static const SupportLibrary* library;
  static void CALLBACK Tick(HWND w, UINT, UINT_PTR, DWORD) {
    if (++ticks == 3) {
      owner_disabled = IsWindowEnabled(w) == FALSE;
      library->BugReport("nested", nullptr);  // returns at once
      nested_returned = true;
    }
  }
};
std::atomic<int> CallerTimer::ticks;
std::atomic<bool> CallerTimer::nested_returned;
std::atomic<bool> CallerTimer::owner_disabled;
const SupportLibrary* CallerTimer::library;

// The caller's timers and windows go on while the report is open; its
// owner cannot be used meanwhile and is back afterwards; a second request
// only shows the open window; a quit asked for meanwhile is passed on.
TEST_F(BugReportWindow, TheCallersLoopGoesOnMeanwhile) {
  HWND owner = CreateWindowExA(0, "STATIC", "Owner", WS_POPUP | WS_VISIBLE, 50, 50, 100, 60, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  SetActiveWindow(owner);
  using T = CallerTimer;
  T::ticks = 0;
  T::nested_returned = false;
  T::owner_disabled = false;
  T::library = &library_;
  SetTimer(owner, 7, 20, T::Tick);
  std::atomic<int>& ticks = T::ticks;
  std::atomic<bool>& nested_returned = T::nested_returned;
  std::atomic<bool>& owner_disabled = T::owner_disabled;
  std::atomic<bool> saw_window{false};
  std::thread user([&] {
    HWND w = WaitForReportWindow();
    saw_window = w != nullptr && GetWindow(w, GW_OWNER) == owner;
    DWORD start = GetTickCount();
    while (!nested_returned && GetTickCount() - start < 5000) Sleep(10);
    PostMessageA(w, WM_CLOSE, 0, 0);
  });
  library_.BugReport("hlpmenu", nullptr);
  user.join();
  KillTimer(owner, 7);
  EXPECT_TRUE(saw_window) << "owned by the active window";
  EXPECT_GE(ticks.load(), 3);
  EXPECT_TRUE(owner_disabled);
  EXPECT_TRUE(nested_returned);
  EXPECT_TRUE(IsWindowEnabled(owner));
  DestroyWindow(owner);

  std::thread quitter([] {
    HWND w = WaitForReportWindow();
    DWORD thread = GetWindowThreadProcessId(w, nullptr);
    PostThreadMessageA(thread, WM_QUIT, 42, 0);
  });
  library_.BugReport("hlpmenu", nullptr);
  quitter.join();
  EXPECT_EQ(FindWindowA(kBugReportWindowClass, kBugReportWindowTitle), nullptr);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit is passed on";
  EXPECT_EQ(msg.wParam, 42u);
}

// The program's hand-over at start-up: the sealed password of the
// installation file beside the program reaches the library beside the
// program in memory, and the file never holds it in the clear.
TEST(SupportHandover, ThePasswordComesSealedFromTheInstallation) {
  const std::string file = GetProgramFolder() + "\\Installation.ini";
  DeleteFileA(file.c_str());
  ASSERT_TRUE(StoreUploadPassword(file, kPassword));
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
  std::string stored = test_shell::ReadFileBytes(file);
  EXPECT_NE(stored.find("[UPLOAD]"), std::string::npos) << stored;
  EXPECT_EQ(stored.find(kPassword), std::string::npos) << "sealed, not in the clear";
  EXPECT_EQ(ReadUploadPassword(file), kPassword);

  HandOverSupportParams();
  SInitParams block{};
  ASSERT_TRUE(ProgramSupportLibrary().GetRegParams(&block));
  EXPECT_STREQ(block.Website, kWebsiteAddress);
  EXPECT_STREQ(block.Instructions, kInstructionsAddress);
  EXPECT_STREQ(block.WebsiteAgain, kWebsiteAddress);
  EXPECT_STREQ(block.UploadHost, kUploadHost);
  EXPECT_STREQ(block.UploadUser, kUploadUser);
  EXPECT_STREQ(block.UploadPassword, kPassword);
  EXPECT_EQ(block.Library[0], kRegParamsFieldCount);
  DeleteFileA(file.c_str());
}

TEST(SupportHandover, NoUsablePasswordIsNoPassword) {
  std::string file = InstallationFilePath();
  struct Case {
    const char* what;
    const char* bytes;
  };
  const Case cases[] = {
      {"no file", nullptr},
      {"no key", "[UPLOAD]\r\nOther=1\r\n"},
      {"in the clear", "[UPLOAD]\r\nPassword=Q7wz3Kp9Lm2Xv8R\r\n"},
      {"hex of the clear text", "[UPLOAD]\r\nPassword=5137777a334b70394c6d325876385200\r\n"},
      {"odd digits", "[UPLOAD]\r\nPassword=abc\r\n"},
      {"not hex", "[UPLOAD]\r\nPassword=zz\r\n"},
  };
  for (const Case& c : cases) {
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
    DeleteFileA(file.c_str());
    if (c.bytes != nullptr) {
      HANDLE h = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      DWORD n = 0;
      WriteFile(h, c.bytes, static_cast<DWORD>(std::strlen(c.bytes)), &n, nullptr);
      CloseHandle(h);
    }
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
    EXPECT_EQ(ReadUploadPassword(file), "") << c.what;
  }
  DeleteFileA(file.c_str());
  EXPECT_EQ(ReadUploadPassword(""), "");
  EXPECT_FALSE(StoreUploadPassword("", kPassword));
}

// A program path without a folder never sends the library or the
// installation's settings to the root of the drive.
TEST(SupportHandover, NoProgramFolderIsNoFileAtTheDrivesRoot) {
  EXPECT_EQ(SupportLibraryPathIn("C:\\Tool"), "C:\\Tool\\Register.dll");
  EXPECT_EQ(InstallationFilePathIn("C:\\Tool"), "C:\\Tool\\Installation.ini");
  EXPECT_EQ(SupportLibraryPathIn(""), "");
  EXPECT_EQ(InstallationFilePathIn(""), "");
  EXPECT_EQ(InstallationFilePathIn("C:\\" + std::string(250, 'f')), "") << "would not fit in 260";
}

}  // namespace
