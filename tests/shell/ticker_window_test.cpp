// The ticker's thread under Wine: downloads from an HTTP server on this
// machine's loopback address that the test runs itself, and from file
// addresses; the window over the status control; every failure text.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "shell/status_bar_ticker.h"
#include "tests/base/temp_folder.h"

namespace {

constexpr int kStatusId = 1009;

// Serves each request with one answer, on 127.0.0.1 and a port the system
// picks, until it is destroyed.
class LoopbackServer {
 public:
  LoopbackServer(int status, std::string body) : status_(status), body_(std::move(body)) {
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(listener_, 4);
    int len = sizeof a;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    closesocket(listener_);
    thread_.join();
    WSACleanup();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void Serve() {
    while (!stop_) {
      SOCKET c = accept(listener_, nullptr, nullptr);
      if (c == INVALID_SOCKET) return;
      char request[2048];
      recv(c, request, sizeof request, 0);
      const std::string reason = status_ == 200 ? "OK" : "Not Found";
      std::string answer = "HTTP/1.0 " + std::to_string(status_) + " " + reason +
                           "\r\nContent-Type: text/plain\r\nContent-Length: " +
                           std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
      send(c, answer.data(), static_cast<int>(answer.size()), 0);
      shutdown(c, SD_SEND);
      closesocket(c);
    }
  }
  int status_;
  std::string body_;
  SOCKET listener_;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// "month/day/year hour:minute" of a local time.
std::string TimeLine(std::time_t t) {
  std::tm tm = *std::localtime(&t);
  char s[64];
  std::snprintf(s, sizeof s, "%d/%d/%d %d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                tm.tm_hour, tm.tm_min);
  return s;
}

std::string Item(const std::string& key, const std::string& message, int seconds) {
  const std::time_t now = std::time(nullptr);
  return TimeLine(now - 3600) + "\r\n" + TimeLine(now + 3600) + "\r\n" + std::to_string(seconds) +
         "\r\n" + key + "\r\n" + message + "\r\n";
}

// A dialog-like parent with a status control, and the ticker thread run to
// its end while this thread pumps the parent's messages.
class TickerWindow : public testing::Test {
 protected:
  void SetUp() override {
    previous_folder_ = std::filesystem::current_path();
    std::filesystem::current_path(temp.folder());
    parent_ = CreateWindowExA(0, "STATIC", "parent", WS_POPUP | WS_VISIBLE, 40, 40, 300, 200,
                              nullptr, nullptr, nullptr, nullptr);
    CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 150, 280, 20, parent_,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusId)), nullptr, nullptr);
    ticker.ParentWindow = parent_;
    ticker.StatusControlId = kStatusId;
    ticker.WantedKeys = {"news"};
    ticker.TextColor = RGB(255, 255, 255);
    ticker.BackColor = RGB(0, 0, 128);
  }
  void TearDown() override {
    DestroyWindow(parent_);
    std::filesystem::current_path(previous_folder_);
  }

  // Runs the thread; records whether the ticker window showed. Bounded:
  // a thread still running after 20 s fails the test.
  DWORD Run() {
    DWORD result = 99;
    HANDLE thread = CreateThread(nullptr, 0, StatusBarTicker::ThreadProc, &ticker, 0, nullptr);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 20000) {
      if (MsgWaitForMultipleObjects(1, &thread, FALSE, 50, QS_ALLINPUT) == WAIT_OBJECT_0) break;
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      HWND w = FindWindowExA(parent_, nullptr, "MyStatusBarClass", nullptr);
      if (w != nullptr) {
        window_seen_ = true;
        if (IsWindowVisible(w)) window_shown_ = true;
      }
    }
    GetExitCodeThread(thread, &result);
    CloseHandle(thread);
    EXPECT_NE(result, STILL_ACTIVE) << "the ticker thread did not end";
    return result;
  }

  TempFolder temp;
  StatusBarTicker ticker;
  bool window_seen_ = false;
  bool window_shown_ = false;
  HWND parent_ = nullptr;
  std::filesystem::path previous_folder_;
};

TEST_F(TickerWindow, ShowsTheWantedItemsFromTheLoopbackServerThenCloses) {
  LoopbackServer server(200, Item("news", "Tarrowin news", 2) + Item("other", "hidden", 9));
  ticker.TickerUrl = server.Url("/ticker.txt");
  EXPECT_EQ(Run(), 0u);
  EXPECT_TRUE(window_shown_);
  EXPECT_EQ(ticker.LastError, "");
  EXPECT_FALSE(temp.Exists("ticker.txt"));  // read and deleted
  EXPECT_EQ(FindWindowExA(parent_, nullptr, "MyStatusBarClass", nullptr), nullptr);
}

TEST_F(TickerWindow, ItemsOfOtherKeysMakeAWindowThatNeverShows) {
  LoopbackServer server(200, Item("other", "hidden", 9));
  ticker.TickerUrl = server.Url("/ticker.txt");
  EXPECT_EQ(Run(), 0u);
  EXPECT_FALSE(window_shown_);
}

TEST_F(TickerWindow, FileAddressesWithADrive) {
  temp.Write("feed.txt", Item("news", "from a file", 1));
  const std::string file = temp.file("feed.txt");
  for (const std::string& url : {file, "file:///" + file}) {
    window_shown_ = false;
    ticker.TickerUrl = url;
    EXPECT_EQ(Run(), 0u) << url;
    EXPECT_TRUE(window_shown_) << url;
  }
}

TEST_F(TickerWindow, FailuresAreNamedAndEndTheThread) {
  struct Case {
    int status;
    std::string body;
    int control;
    const char* error;
  } cases[] = {
      {200, "", kStatusId, "Ticker file is empty"},
      {200, "1/1/2024 1:00\n1/1/2030 1:00\n9\nnews\n", kStatusId, "Ticker file is empty"},
      {200, "1/1/2024\n", kStatusId, "Ticker file is empty"},  // a bad date line
      // An error page counts as a download: its HTML is only text.
      {404, "<html><body>Not Found</body></html>\n", kStatusId, "Ticker file is empty"},
      {200, Item("news", "m", 9), 4242, "Wrong resource ID or window handle"},
  };
  for (const Case& c : cases) {
    LoopbackServer server(c.status, c.body);
    ticker.TickerUrl = server.Url("/t.txt");
    ticker.StatusControlId = c.control;
    ticker.LastError = "old";
    EXPECT_EQ(Run(), 1u) << c.error;
    EXPECT_EQ(ticker.LastError, c.error);
    EXPECT_FALSE(window_seen_);
  }
}

TEST_F(TickerWindow, AServerThatIsNotThereFailsTheDownload) {
  int port;
  {
    LoopbackServer gone(200, "");
    port = std::stoi(gone.Url("").substr(std::string("http://127.0.0.1:").size()));
  }
  ticker.TickerUrl = "http://127.0.0.1:" + std::to_string(port) + "/ticker.txt";
  EXPECT_EQ(Run(), 1u);
  EXPECT_EQ(ticker.LastError, "Failed to download ticker file");
}

TEST(TickerThread, ANullTickerEndsAtOnce) { EXPECT_EQ(StatusBarTicker::ThreadProc(nullptr), 1u); }

}  // namespace
