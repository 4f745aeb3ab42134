#include "tests/screen/input/logging_window.h"

#include <chrono>

namespace {

constexpr UINT kToFront = WM_APP + 1;
const char* const kClassName = "TarrowinLoggingWindow";

std::string At(const char* what, LPARAM lp) {
  return std::string(what) + " " + std::to_string(static_cast<short>(LOWORD(lp))) + "," +
         std::to_string(static_cast<short>(HIWORD(lp)));
}

LRESULT CALLBACK LogProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  auto* log = reinterpret_cast<LoggingWindow*>(GetWindowLongPtrA(w, GWLP_USERDATA));
  if (log == nullptr) return DefWindowProcA(w, msg, wp, lp);
  switch (msg) {
    case WM_MOUSEMOVE: log->AppendMove(At("move", lp)); return 0;
    case WM_LBUTTONDOWN: log->Append(At("ldown", lp)); return 0;
    case WM_LBUTTONUP: log->Append(At("lup", lp)); return 0;
    case WM_LBUTTONDBLCLK: log->Append(At("ldbl", lp)); return 0;
    case WM_RBUTTONDOWN: log->Append(At("rdown", lp)); return 0;
    case WM_RBUTTONUP: log->Append(At("rup", lp)); return 0;
    case WM_RBUTTONDBLCLK: log->Append(At("rdbl", lp)); return 0;
    case WM_MBUTTONDOWN: log->Append(At("mdown", lp)); return 0;
    case WM_MBUTTONUP: log->Append(At("mup", lp)); return 0;
    case WM_MBUTTONDBLCLK: log->Append(At("mdbl", lp)); return 0;
    case WM_KEYDOWN:
    case WM_KEYUP: {
      std::string line = "key ";
      line += static_cast<char>(wp);
      line += msg == WM_KEYDOWN ? " down" : " up";
      log->Append(line);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w, &ps);
      FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      EndPaint(w, &ps);
      return 0;
    }
  }
  return DefWindowProcA(w, msg, wp, lp);
}

}  // namespace

LoggingWindow::LoggingWindow(int left, int top, int width, int height) {
  std::unique_lock<std::mutex> lock(mutex_);
  thread_ = std::thread([=] { Run(left, top, width, height); });
  changed_.wait(lock, [this] { return handle_ != nullptr; });
}

LoggingWindow::~LoggingWindow() {
  PostThreadMessageA(thread_id_, WM_QUIT, 0, 0);
  thread_.join();
}

void LoggingWindow::Run(int left, int top, int width, int height) {
  WNDCLASSA wc = {};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = LogProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kClassName;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  RegisterClassA(&wc);  // a second window finds the class registered
  HWND w = CreateWindowExA(WS_EX_TOPMOST, kClassName, "log", WS_POPUP, left, top, width, height,
                           nullptr, nullptr, wc.hInstance, nullptr);
  SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ShowWindow(w, SW_SHOW);
  SetForegroundWindow(w);
  UpdateWindow(w);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    handle_ = w;
    thread_id_ = GetCurrentThreadId();
  }
  changed_.notify_all();
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (msg.hwnd == nullptr && msg.message == kToFront) {
      SetForegroundWindow(w);
      SetFocus(w);
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  DestroyWindow(w);
}

void LoggingWindow::Append(const std::string& line) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(line);
  }
  changed_.notify_all();
}

void LoggingWindow::AppendMove(const std::string& line) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (line == last_move_) return;
    last_move_ = line;
    lines_.push_back(line);
  }
  changed_.notify_all();
}

std::vector<std::string> LoggingWindow::Take(size_t count, DWORD limit_ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait_for(lock, std::chrono::milliseconds(limit_ms),
                    [&] { return lines_.size() >= count; });
  lock.unlock();
  Sleep(60);
  lock.lock();
  std::vector<std::string> out;
  out.swap(lines_);
  last_move_.clear();
  return out;
}

void LoggingWindow::ToFront() {
  PostThreadMessageA(thread_id_, kToFront, 0, 0);
  DWORD start = GetTickCount();
  while (GetForegroundWindow() != handle_ && GetTickCount() - start < 2000) Sleep(5);
}
