// The practice browser window under Wine: the program started as the
// assistant meets it, its windows, classes and sizes, the page it paints
// (read back from the screen), and real input sent with SendInput: Ctrl+0,
// F5, clicks, a double click and a drag on the page, each checked in the
// move log and the truth file it writes.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "base/window_helpers.h"
#include "practice/browser/page_view.h"
#include "practice/browser/browser_window.h"
#include "practice/deal.h"
#include "practice/klondike.h"
#include "practice/practice_board.h"
#include "screen/image/capture.h"
#include "tests/wine/wine_process.h"

namespace {

using namespace practice;

std::string WindowsPath(std::string unix_path) {
  for (char& c : unix_path) {
    if (c == '/') c = '\\';
  }
  return "Z:" + unix_path;
}

std::string TempFile(const char* name) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  return std::string(folder) + "tarrowin_browser_" + std::to_string(GetCurrentProcessId()) + "_" +
         name;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Waits for the condition, dispatching this thread's messages; true when it
// held within the time.
template <typename Cond>
bool WaitFor(Cond cond, DWORD limit_ms = 5000) {
  DWORD start = GetTickCount();
  while (!cond()) {
    if (GetTickCount() - start > limit_ms) return cond();
    PumpMessages();
    Sleep(10);
  }
  return true;
}

// The value after "key " on the truth's line of that key.
std::string TruthValue(const std::string& truth, const std::string& key) {
  for (const std::string& l : Lines(truth)) {
    if (l.rfind(key + " ", 0) == 0) return l.substr(key.size() + 1);
  }
  return "";
}

class Browser {
 public:
  Browser(const std::string& args, const std::string& window_class, const std::string& title)
      : log_(TempFile("log.txt")), truth_(TempFile("truth.txt")) {
    DeleteFileA(log_.c_str());
    DeleteFileA(truth_.c_str());
    std::string command = "\"" + WindowsPath(TW_PRACTICE_BROWSER) + "\" " + args + " --log \"" +
                          log_ + "\" --truth \"" + truth_ + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    std::vector<char> line(command.begin(), command.end());
    line.push_back('\0');
    started_ = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &si, &process_) != 0;
    if (!started_) return;
    WaitFor([&] {
      HWND w = FindWindowA(window_class.c_str(), title.c_str());
      DWORD pid = 0;
      if (w != nullptr) GetWindowThreadProcessId(w, &pid);
      if (pid == process_.dwProcessId) top_ = w;
      return top_ != nullptr;
    }, 15000);
    WaitFor([&] { return !Truth().empty(); });
  }
  ~Browser() {
    if (!started_) return;
    if (top_ != nullptr) PostMessageA(top_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) {
      TerminateProcess(process_.hProcess, 1);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    DeleteFileA(log_.c_str());
    DeleteFileA(truth_.c_str());
  }

  HWND top() const { return top_; }
  const std::string& truth_path() const { return truth_; }
  std::string Truth() const { return wine_process::ReadSharedFile(truth_); }
  std::vector<std::string> Log() const { return Lines(wine_process::ReadSharedFile(log_)); }
  bool LogHas(const std::string& line) const {
    for (const std::string& l : Log()) {
      if (l == line) return true;
    }
    return false;
  }
  // Where page pixel (0, 0) lies on the screen.
  POINT PageOnScreen() const {
    std::string page = TruthValue(Truth(), "page");
    POINT p{0, 0};
    std::istringstream(page) >> p.x >> p.y;
    return WindowPointToScreen(top_, p.x, p.y);
  }

 private:
  std::string log_;
  std::string truth_;
  PROCESS_INFORMATION process_ = {};
  bool started_ = false;
  HWND top_ = nullptr;
};

// The move log, a line for each move, to show where a wait failed.
std::string LogText(const Browser& b) {
  std::string text;
  for (const std::string& l : b.Log()) text += l + "\n";
  return text;
}

void Key(WORD vk, bool up) {
  INPUT in = {};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &in, sizeof(INPUT));
}

// A press or release where the mouse is meant to be. Wine's display driver
// reports the pointer positions of earlier moves late, and under load one
// can come between a move and a button record without a position, which
// then lands where the mouse was before.
void Button(POINT screen, bool up) {
  SendMouseAt(screen, up ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN);
}

POINT Plus(POINT a, int dx, int dy) { return POINT{a.x + dx, a.y + dy}; }

void ClickAt(POINT screen) {
  SendMouseAt(screen);
  Button(screen, false);
  Sleep(10);
  Button(screen, true);
}

// The screen pixels of the page child.
Picture PagePixels(HWND top) {
  HWND page = FindWindowExA(top, nullptr, "Chrome_RenderWidgetHostHWND", nullptr);
  Picture p;
  CaptureWindow(page, p);
  return p;
}

bool SamePixels(const Picture& screen, const Picture& expected) {
  if (screen.width() < expected.width() || screen.height() < expected.height()) return false;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if (screen.GetPixel(x, y) != expected.GetPixel(x, y)) return false;
    }
  }
  return true;
}

class BrowserWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    browser_ = new Browser("--seed 7", "Chrome_WidgetWin_1", "Klondike Solitaire - Practice Games");
  }
  static void TearDownTestSuite() {
    delete browser_;
    browser_ = nullptr;
  }
  void SetUp() override { ASSERT_NE(browser_->top(), nullptr) << "the window did not show"; }

  static Browser* browser_;
};
Browser* BrowserWindowTest::browser_ = nullptr;

// The tests of this suite run in order on one window.

TEST_F(BrowserWindowTest, StartsAsABrowserWindowWithAPageChildOf900By620) {
  HWND top = browser_->top();
  char name[128];
  GetClassNameA(top, name, sizeof(name));
  EXPECT_STREQ(name, "Chrome_WidgetWin_1");
  GetWindowTextA(top, name, sizeof(name));
  EXPECT_STREQ(name, "Klondike Solitaire - Practice Games");
  LONG style = GetWindowLongA(top, GWL_STYLE);
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  EXPECT_EQ(style & WS_THICKFRAME, WS_THICKFRAME);
  EXPECT_EQ(GetParent(top), nullptr);
  HWND page = FindWindowExA(top, nullptr, "Chrome_RenderWidgetHostHWND", nullptr);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(GetWindowLongA(page, GWL_STYLE) & WS_CHILD);
  RECT outer, inner;
  GetWindowRect(top, &outer);
  GetWindowRect(page, &inner);
  EXPECT_EQ(inner.right - inner.left, 900);
  EXPECT_EQ(inner.bottom - inner.top, 620);
  // Game-window coordinates and page coordinates differ by the frame and
  // the browser's furniture.
  int dx = inner.left - outer.left, dy = inner.top - outer.top;
  EXPECT_GT(dx, 0);
  EXPECT_GT(dy, kToolbarHeight);
  std::string truth = browser_->Truth();
  EXPECT_EQ(TruthValue(truth, "page"), std::to_string(dx) + " " + std::to_string(dy));
  EXPECT_EQ(TruthValue(truth, "render"), "900 620");
  EXPECT_EQ(TruthValue(truth, "screen"), "4");
  EXPECT_EQ(TruthValue(truth, "deal"), "0 dealt 0 moves 0");
  EXPECT_EQ(TruthValue(truth, "flags"), "............X......");
}

TEST_F(BrowserWindowTest, StartsZoomedAndCtrl0Restores100) {
  HWND top = browser_->top();
  EXPECT_EQ(TruthValue(browser_->Truth(), "zoom"), "125");
  PracticeOptions options;
  options.seed = 7;
  Picture page = PracticeBoard(options).Render();
  ASSERT_TRUE(WaitFor([&] { return SamePixels(PagePixels(top), ComposeView(page, 900, 620, 125)); }))
      << "the page is drawn at 125 %";
  SetForegroundWindow(top);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == top; }));
  // As the assistant sends it: four separate one-record calls.
  Key(VK_CONTROL, false);
  Key('0', false);
  Key('0', true);
  Key(VK_CONTROL, true);
  ASSERT_TRUE(WaitFor([&] { return TruthValue(browser_->Truth(), "zoom") == "100"; }));
  EXPECT_TRUE(WaitFor([&] { return SamePixels(PagePixels(top), ComposeView(page, 900, 620, 100)); }))
      << "the page is drawn at 100 %";
  EXPECT_TRUE(browser_->Log().empty()) << "a zoom change is no move";
}

TEST_F(BrowserWindowTest, ClicksDealAndTurnTheStockAndADragAndADoubleClickArrive) {
  POINT page = browser_->PageOnScreen();
  POINT o{kDefaultOriginX, kDefaultOriginY};
  // The undealt deck, 15 px above its tab, where the assistant clicks it.
  ClickAt(Plus(page, o.x + kDealTabTemplate.dx, o.y + kDealTabTemplate.dy - 15));
  ASSERT_TRUE(WaitFor([&] { return browser_->LogHas("deal 0 taken deal deal 0"); }));
  // The stock, 15 px above its DRAW tab.
  ClickAt(Plus(page, o.x + kDrawTabTemplate.dx, o.y + kDrawTabTemplate.dy - 15));
  ASSERT_TRUE(WaitFor([&] { return browser_->LogHas("deal 0 taken stock turn the stock"); }));
  EXPECT_TRUE(WaitFor([&] {
    std::string waste = TruthValue(browser_->Truth(), "waste");
    return std::count(waste.begin(), waste.end(), '@') == 3;
  })) << "three cards turned; the waste: " << TruthValue(browser_->Truth(), "waste")
       << "\nthe log:\n" << LogText(*browser_);

  Klondike k = DealKlondike(MixSeed(7, 0));
  PracticeBoard shown;
  shown.SetPosition(k);
  // A drag of column 0's card onto the felt, which the board returns.
  POINT m = TableauCardMarker(o, k, 0, 0);
  POINT from = Plus(page, m.x - 24, m.y + 8), to = Plus(page, o.x + 5, o.y - 440);
  SendMouseAt(from);
  Button(from, false);
  SendMouseAt(Plus(from, (to.x - from.x) / 2, (to.y - from.y) / 2));
  SendMouseAt(to);
  Button(to, true);
  ASSERT_TRUE(WaitFor([&] {
    return browser_->LogHas("deal 0 refused drag drag 1 from column 0 to nowhere");
  }));
  // A double click on column 6's exposed card.
  m = TableauCardMarker(o, k, 6, 0);
  Card c = k.columns[6].face_up.back();
  std::string card = std::string(1, RankLetter(c.rank)) + c.suit;
  POINT at = Plus(page, m.x - 24, m.y + 8);
  SendMouseAt(at);
  Button(at, false);
  Button(at, true);
  Button(at, false);
  Button(at, true);
  ASSERT_TRUE(WaitFor([&] {
    for (const std::string& l : browser_->Log()) {
      if (l.find("double-click double click on column 6 (" + card + ")") != std::string::npos) {
        return true;
      }
    }
    return false;
  })) << "the second press arrives as a double click; the log:\n" << LogText(*browser_);
}

TEST_F(BrowserWindowTest, F5ReloadsAndTheDealIsGivenUp) {
  HWND top = browser_->top();
  SetForegroundWindow(top);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == top; }));
  Key(VK_F5, false);
  Key(VK_F5, true);
  ASSERT_TRUE(WaitFor([&] { return browser_->LogHas("deal 0 taken reload reload"); }));
  std::vector<std::string> log = browser_->Log();
  EXPECT_EQ(log.back().rfind("deal 0 end given up moves ", 0), 0u) << log.back();
  EXPECT_TRUE(WaitFor([&] { return TruthValue(browser_->Truth(), "deal") == "1 dealt 0 moves 0"; }));
  EXPECT_EQ(TruthValue(browser_->Truth(), "flags"), "............X......");
}

// With no window of the browser holding the focus, keys come to the
// top-level window as system keys; the browser takes them all the same.
TEST_F(BrowserWindowTest, F5AsASystemKeyToTheTopLevelWindowReloadsToo) {
  PostMessageA(browser_->top(), WM_SYSKEYDOWN, VK_F5, 1);
  PostMessageA(browser_->top(), WM_SYSKEYUP, VK_F5, 0xC0000001);
  EXPECT_TRUE(WaitFor([&] { return browser_->LogHas("deal 1 taken reload reload"); }))
      << "the reload of deal 1; the log:\n" << LogText(*browser_);
}

// A reader that holds the truth file open without letting it be replaced
// only delays the truth: once the file is let go, it is written.
TEST_F(BrowserWindowTest, ATruthTheFileRefusedIsWrittenOnceTheReaderLetsGo) {
  HWND top = browser_->top();
  std::string frame = TruthValue(browser_->Truth(), "frame");
  HANDLE held = CreateFileA(browser_->truth_path().c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  DWORD_PTR result = 0;
  // Sent, so the browser has tried the write before the file is let go.
  EXPECT_NE(SendMessageTimeoutA(top, kWriteTruthMessage, 0, 0, SMTO_NORMAL, 5000, &result), 0)
      << "the browser answers the request for its truth";
  EXPECT_EQ(TruthValue(browser_->Truth(), "frame"), frame) << "the held file was not replaced";
  CloseHandle(held);
  EXPECT_TRUE(WaitFor([&] { return TruthValue(browser_->Truth(), "frame") != frame; }))
      << "a truth newer than frame " << frame;
}

TEST_F(BrowserWindowTest, ResizingTheWindowResizesThePageAndTheTruthCanBeAskedFor) {
  HWND top = browser_->top();
  RECT r;
  GetWindowRect(top, &r);
  ASSERT_TRUE(SetWindowPos(top, nullptr, 0, 0, r.right - r.left - 57, r.bottom - r.top - 20,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER));
  HWND page = FindWindowExA(top, nullptr, "Chrome_RenderWidgetHostHWND", nullptr);
  RECT inner;
  GetWindowRect(page, &inner);
  EXPECT_EQ(inner.right - inner.left, 843);
  EXPECT_EQ(inner.bottom - inner.top, 600);
  EXPECT_TRUE(WaitFor([&] { return TruthValue(browser_->Truth(), "render") == "843 600"; }));
  std::string frame = TruthValue(browser_->Truth(), "frame");
  PostMessageA(top, kWriteTruthMessage, 0, 0);
  EXPECT_TRUE(WaitFor([&] { return TruthValue(browser_->Truth(), "frame") != frame; }));
}

// Another start: the class, title, position and size from the command line,
// and no zoom.
TEST(BrowserWindowOptionsTest, ClassTitlePositionSizeAndZoomFromTheCommandLine) {
  Browser b("--class Finder_Test_Class --title \"Some Page\" --pos 200,150 --size 848x600 "
            "--zoom 100 --seed 3 --first-deal 3",
            "Finder_Test_Class", "Some Page");
  ASSERT_NE(b.top(), nullptr);
  RECT outer;
  GetWindowRect(b.top(), &outer);
  EXPECT_EQ(outer.left, 200);
  EXPECT_EQ(outer.top, 150);
  std::string truth = b.Truth();
  EXPECT_EQ(TruthValue(truth, "zoom"), "100");
  EXPECT_EQ(TruthValue(truth, "render"), "848 600");
  EXPECT_EQ(TruthValue(truth, "screen"), "9") << "the site page comes before deal 3";
  PracticeOptions options;
  options.seed = 3;
  options.first_deal = 3;
  Picture page = PracticeBoard(options).Render();
  EXPECT_TRUE(WaitFor([&] { return SamePixels(PagePixels(b.top()), page); }));
}

}  // namespace
