// The ticker's thread: the download, the window over the status control and
// its message loop with the scroll and rebuild timers.
#include <windows.h>
#include <urlmon.h>
#include <wininet.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/gdi_holders.h"
#include "shell/status_bar_ticker.h"

namespace {

constexpr const char* kTickerFile = "ticker.txt";
constexpr const char* kTickerClass = "MyStatusBarClass";
constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT_PTR kRebuildTimer = 2;
constexpr UINT kScrollPeriodMs = 150;
constexpr UINT kRebuildPeriodMs = 1000;

DWORD Fail(StatusBarTicker* ticker, const char* error) {
  ticker->LastError = error;
  return 1;
}

// The downloaded file's text, up to its first NUL byte and at most
// kMaxTickerFileBytes; the file is deleted. False when it cannot be opened.
bool ReadAndDelete(const char* name, std::string& text) {
  FILE* f = std::fopen(name, "rb");
  if (f == nullptr) return false;
  std::vector<char> buffer(kMaxTickerFileBytes);
  const size_t n = std::fread(buffer.data(), 1, buffer.size(), f);
  std::fclose(f);
  DeleteFileA(name);
  text.assign(buffer.data(), n);
  text = text.substr(0, text.find('\0'));
  return true;
}

// What the loop keeps between messages.
struct TickerView {
  std::string text;
  int scroll_offset = 0;
};

void Paint(HWND window, TickerView& view, COLORREF color) {
  RECT client;
  GetClientRect(window, &client);
  PaintDC dc(window);
  SetBkMode(dc, TRANSPARENT);
  const int length = static_cast<int>(view.text.size());
  int fit = 0;
  SIZE extent;
  GetTextExtentExPointA(dc, view.text.c_str(), length, client.right, &fit, nullptr, &extent);
  const std::string shown = ScrollTickerText(view.text, fit, view.scroll_offset);
  SetTextColor(dc, color);
  DrawTextA(dc, shown.c_str(), -1, &client, DT_SINGLELINE | DT_VCENTER);
}

}  // namespace

void StatusBarTicker::Start() {
  HANDLE thread = CreateThread(nullptr, 0, ThreadProc, this, 0, nullptr);
  if (thread != nullptr) CloseHandle(thread);
}

LRESULT CALLBACK StatusBarTicker::WndProc(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

DWORD WINAPI StatusBarTicker::ThreadProc(void* parameter) {
  auto* ticker = static_cast<StatusBarTicker*>(parameter);
  if (ticker == nullptr) return 1;

  DeleteUrlCacheEntryA(ticker->TickerUrl.c_str());
  if (URLDownloadToFileA(nullptr, ticker->TickerUrl.c_str(), kTickerFile, 0, nullptr) != S_OK) {
    return Fail(ticker, "Failed to download ticker file");
  }
  std::string text;
  if (!ReadAndDelete(kTickerFile, text)) return Fail(ticker, "Failed to open ticker file");
  std::vector<TickerItem> items;
  ParseTickerFile(text, items);
  if (items.empty()) return Fail(ticker, "Ticker file is empty");

  HWND control = GetDlgItem(ticker->ParentWindow, ticker->StatusControlId);
  if (control == nullptr) return Fail(ticker, "Wrong resource ID or window handle");
  RECT r;
  if (!GetWindowRect(control, &r)) return Fail(ticker, "Failed to get size of the status bar");
  POINT top_left{r.left, r.top};
  POINT bottom_right{r.right, r.bottom};
  ScreenToClient(ticker->ParentWindow, &top_left);
  ScreenToClient(ticker->ParentWindow, &bottom_right);

  // The class outlives the ticker: its brush is made once, for the first
  // ticker's colour, as registering again fails harmlessly.
  WNDCLASSA wc{};
  wc.lpfnWndProc = WndProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = CreateSolidBrush(ticker->BackColor);
  wc.lpszClassName = kTickerClass;
  if (!RegisterClassA(&wc)) DeleteObject(wc.hbrBackground);

  HWND window = CreateWindowExA(0, kTickerClass, "", WS_CHILD, top_left.x, top_left.y,
                                bottom_right.x - top_left.x, bottom_right.y - top_left.y,
                                ticker->ParentWindow, nullptr, wc.hInstance, nullptr);
  if (window == nullptr) return Fail(ticker, "Failed to create ticker window");

  TickerView view;
  ticker->BuildText(items, 0, view.text);
  if (!view.text.empty()) {
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    InvalidateRect(window, nullptr, TRUE);
  }
  const UINT_PTR scroll = SetTimer(window, kScrollTimer, kScrollPeriodMs, nullptr);
  const UINT_PTR rebuild = SetTimer(window, kRebuildTimer, kRebuildPeriodMs, nullptr);
  if (scroll == 0 || rebuild == 0) return 1;

  int text_ticks = 0;
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (msg.hwnd == window && msg.message == WM_TIMER && msg.wParam == kScrollTimer) {
      InvalidateRect(window, nullptr, TRUE);
    } else if (msg.hwnd == window && msg.message == WM_TIMER && msg.wParam == kRebuildTimer) {
      view.text.clear();
      ticker->BuildText(items, text_ticks, view.text);
      if (view.text.empty()) DestroyWindow(window);
      ++text_ticks;
    } else if (msg.hwnd == window && msg.message == WM_PAINT) {
      Paint(window, view, ticker->TextColor);
    } else {
      DispatchMessageA(&msg);
    }
  }
  KillTimer(window, scroll);
  KillTimer(window, rebuild);
  return 0;
}
