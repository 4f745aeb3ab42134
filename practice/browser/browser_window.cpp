#include "practice/browser/browser_window.h"

#include <windowsx.h>

#include <algorithm>

#include "base/gdi_holders.h"
#include "practice/browser/frame_text.h"
#include "practice/browser/page_view.h"

namespace practice {

namespace {

constexpr DWORD kTopStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The furniture's colours: a light theme.
constexpr COLORREF kTabStrip = RGB(222, 225, 230);
constexpr COLORREF kToolbar = RGB(255, 255, 255);
constexpr COLORREF kOmnibox = RGB(241, 243, 244);
constexpr COLORREF kFurnitureText = RGB(60, 64, 67);
constexpr COLORREF kFurnitureLine = RGB(200, 204, 210);

void FillSolid(HDC dc, RECT r, COLORREF c) {
  GdiBrush brush(CreateSolidBrush(c));
  FillRect(dc, &r, brush);
}

void RoundBox(HDC dc, RECT r, int radius, COLORREF fill, COLORREF edge) {
  GdiBrush brush(CreateSolidBrush(fill));
  GdiPen pen(CreatePen(PS_SOLID, 1, edge));
  Selection b(dc, brush), p(dc, pen);
  RoundRect(dc, r.left, r.top, r.right, r.bottom, radius, radius);
}

void Text(HDC dc, RECT r, const std::string& s, UINT format) {
  DrawTextA(dc, s.c_str(), static_cast<int>(s.size()), &r, format | DT_NOPREFIX);
}

bool WriteAll(HANDLE f, const std::string& s) {
  DWORD written = 0;
  return WriteFile(f, s.data(), static_cast<DWORD>(s.size()), &written, nullptr) &&
         written == s.size();
}

// A truth that could not be written is tried again after this long.
constexpr UINT_PTR kTruthRetryTimer = 1;
constexpr UINT kTruthRetryMs = 20;
// With a paint delay, the page is painted when this fires; while a press
// on the page is held it looks again this much later.
constexpr UINT_PTR kLatePaintTimer = 2;
constexpr UINT kLatePaintRetryMs = 20;

// Rewrites a file whole: the text goes into a file beside it, which then
// replaces the old one, so a reader never sees half a truth. False when the
// file was not replaced, as while a reader holds it open without letting it
// be deleted.
bool ReplaceFile(const std::string& path, const std::string& text) {
  std::string temp = path + ".new";
  HANDLE f = CreateFileA(temp.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                         nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  bool ok = WriteAll(f, text);
  CloseHandle(f);
  if (!ok || !MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileA(temp.c_str());
    return false;
  }
  return true;
}

BrowserWindow* Bound(HWND w, UINT msg, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* self = static_cast<BrowserWindow*>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams);
    SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    return self;
  }
  return reinterpret_cast<BrowserWindow*>(GetWindowLongPtrA(w, GWLP_USERDATA));
}

}  // namespace

BrowserWindow::BrowserWindow(const BrowserOptions& options)
    : options_(options),
      board_(options.board),
      zoom_(options.zoom),
      render_width_(options.render_width),
      render_height_(options.render_height) {}

BrowserWindow::~BrowserWindow() {
  if (log_file_ != INVALID_HANDLE_VALUE) CloseHandle(log_file_);
}

bool BrowserWindow::Create(HINSTANCE instance, std::string* error) {
  if (!options_.log_path.empty()) {
    log_file_ = CreateFileA(options_.log_path.c_str(), GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log_file_ == INVALID_HANDLE_VALUE) {
      *error = "cannot write the move log " + options_.log_path;
      return false;
    }
  }
  WNDCLASSA top = {};
  top.lpfnWndProc = TopProc;
  top.hInstance = instance;
  top.hCursor = LoadCursor(nullptr, IDC_ARROW);
  top.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  top.lpszClassName = options_.window_class.c_str();
  WNDCLASSA page = {};
  page.style = CS_DBLCLKS;
  page.lpfnWndProc = PageProc;
  page.hInstance = instance;
  page.hCursor = LoadCursor(nullptr, IDC_ARROW);
  page.lpszClassName = options_.render_class.c_str();
  if (!RegisterClassA(&top) || !RegisterClassA(&page)) {
    *error = "cannot register the window classes";
    return false;
  }
  RECT r = {0, 0, render_width_, render_height_ + kToolbarHeight};
  AdjustWindowRectEx(&r, kTopStyle, FALSE, 0);
  top_ = CreateWindowExA(0, options_.window_class.c_str(), options_.title.c_str(), kTopStyle,
                         options_.left, options_.top, r.right - r.left, r.bottom - r.top, nullptr,
                         nullptr, instance, this);
  if (top_ == nullptr) {
    *error = "cannot create the window";
    return false;
  }
  page_ = CreateWindowExA(0, options_.render_class.c_str(), "", WS_CHILD | WS_VISIBLE, 0,
                          kToolbarHeight, render_width_, render_height_, top_, nullptr, instance,
                          this);
  if (page_ == nullptr) {
    *error = "cannot create the page window";
    return false;
  }
  ShowWindow(top_, SW_SHOWNORMAL);
  SetForegroundWindow(top_);
  SetFocus(page_);
  UpdateWindow(top_);
  Refresh();
  return true;
}

LRESULT CALLBACK BrowserWindow::TopProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  BrowserWindow* self = Bound(w, msg, lp);
  return self != nullptr ? self->OnTop(w, msg, wp, lp) : DefWindowProcA(w, msg, wp, lp);
}

LRESULT CALLBACK BrowserWindow::PageProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  BrowserWindow* self = Bound(w, msg, lp);
  return self != nullptr ? self->OnPage(w, msg, wp, lp) : DefWindowProcA(w, msg, wp, lp);
}

LRESULT BrowserWindow::OnTop(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SIZE:
      if (page_ != nullptr && wp != SIZE_MINIMIZED) {
        int width = LOWORD(lp), height = HIWORD(lp);
        MoveWindow(page_, 0, kToolbarHeight, width, std::max(0, height - kToolbarHeight), TRUE);
      }
      return 0;
    case WM_SETFOCUS:
      if (page_ != nullptr) SetFocus(page_);
      return 0;
    case WM_PAINT: {
      PaintDC dc(w);
      PaintFurniture(dc);
      return 0;
    }
    case kWriteTruthMessage:
      Refresh(true);
      return 0;
    case WM_TIMER:
      if (wp == kTruthRetryTimer) {
        KillTimer(w, kTruthRetryTimer);
        WriteTruth(false);
        return 0;
      }
      if (wp == kLatePaintTimer) {
        KillTimer(w, kLatePaintTimer);
        if (button_down_) {
          SetTimer(w, kLatePaintTimer, kLatePaintRetryMs, nullptr);
          return 0;
        }
        paint_pending_ = false;
        if (page_ != nullptr) InvalidateRect(page_, nullptr, FALSE);
        return 0;
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

LRESULT BrowserWindow::OnPage(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SIZE:
      render_width_ = LOWORD(lp);
      render_height_ = HIWORD(lp);
      Refresh();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintDC dc(w);
      PaintPage(dc);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetFocus(w);
      button_down_ = true;
      SetCapture(w);
      OnMouse(msg, lp);
      return 0;
    case WM_MOUSEMOVE:
      OnMouse(msg, lp);
      return 0;
    case WM_LBUTTONUP:
      button_down_ = false;
      if (GetCapture() == w) ReleaseCapture();
      OnMouse(msg, lp);
      return 0;
    case WM_CAPTURECHANGED:
      // Another window took the mouse during a press: the press ends where
      // the mouse was last seen, as a release there would end it.
      if (button_down_) {
        button_down_ = false;
        OnMouse(WM_LBUTTONUP, last_mouse_);
      }
      return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

bool BrowserWindow::TakeAccelerator(const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
  if (msg.hwnd != top_ && !IsChild(top_, msg.hwnd)) return false;
  return OnKey(msg.wParam);
}

bool BrowserWindow::OnKey(WPARAM key) {
  bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  if (ctrl && (key == '0' || key == VK_NUMPAD0)) {
    zoom_ = 100;
  } else if (key == VK_F5) {
    board_.Reload();
  } else {
    return false;
  }
  Refresh();
  return true;
}

void BrowserWindow::OnMouse(UINT msg, LPARAM lp) {
  last_mouse_ = lp;
  POINT p = ViewToPage(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, zoom_);
  switch (msg) {
    case WM_LBUTTONDOWN: board_.MouseDown(p.x, p.y); break;
    case WM_LBUTTONDBLCLK: board_.DoubleClick(p.x, p.y); break;
    case WM_MOUSEMOVE: board_.MouseMove(p.x, p.y); break;
    case WM_LBUTTONUP: board_.MouseUp(p.x, p.y); break;
  }
  Refresh();
}

void BrowserWindow::PaintFurniture(HDC dc) {
  RECT client;
  GetClientRect(top_, &client);
  int width = client.right;
  FillSolid(dc, RECT{0, 0, width, kTabStripHeight}, kTabStrip);
  FillSolid(dc, RECT{0, kTabStripHeight, width, kToolbarHeight}, kToolbar);
  FillSolid(dc, RECT{0, kToolbarHeight - 1, width, kToolbarHeight}, kFurnitureLine);
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  Selection f(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kFurnitureText);
  // The page's tab, and the new-tab button beside it.
  RECT tab = {8, 6, std::min(8 + 240, width - 40), kTabStripHeight + 8};
  RoundBox(dc, tab, 10, kToolbar, kToolbar);
  RECT tab_text = {tab.left + 14, 8, tab.right - 26, kTabStripHeight};
  Text(dc, tab_text, options_.title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  Text(dc, RECT{tab.right - 22, 8, tab.right - 6, kTabStripHeight}, "x",
       DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  Text(dc, RECT{tab.right + 6, 6, tab.right + 30, kTabStripHeight}, "+",
       DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // Back, forward and reload, the address box and the zoom shown in it.
  int y0 = kTabStripHeight + 6, y1 = kToolbarHeight - 8;
  const char* buttons[] = {"<", ">", "C"};
  for (int i = 0; i < 3; ++i) {
    Text(dc, RECT{10 + 30 * i, y0, 34 + 30 * i, y1}, buttons[i],
         DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  RECT address = {104, y0, std::max(110, width - 50), y1};
  RoundBox(dc, address, 28, kOmnibox, kOmnibox);
  RECT address_text = {address.left + 16, y0, address.right - 70, y1};
  Text(dc, address_text, "practice-games.example/klondike",
       DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  if (zoom_ != 100) {
    Text(dc, RECT{address.right - 66, y0, address.right - 10, y1},
         std::to_string(zoom_) + "%", DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  }
  Text(dc, RECT{width - 40, y0, width - 10, y1}, ":", DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void BrowserWindow::PaintPage(HDC dc) {
  if (view_.empty()) return;
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = view_.width();
  bmi.bmiHeader.biHeight = -view_.height();  // top-down, as the picture's rows lie
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 24;
  bmi.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, 0, 0, view_.width(), view_.height(), 0, 0, 0, view_.height(),
                    view_.row(0), &bmi, DIB_RGB_COLORS);
}

void BrowserWindow::Refresh(bool force_truth) {
  WriteLogLines();
  const DragState& d = board_.drag();
  Drawn now;
  now.log_size = board_.log().size();
  now.dragging = d.active;
  now.dx = d.active ? d.dx : 0;
  now.dy = d.active ? d.dy : 0;
  now.zoom = zoom_;
  now.width = render_width_;
  now.height = render_height_;
  if (!(now == drawn_)) {
    bool zoom_changed = now.zoom != drawn_.zoom;
    drawn_ = now;
    view_ = ComposeView(board_.Render(), render_width_, render_height_, zoom_);
    if (options_.paint_delay > 0 && top_ != nullptr) {
      // The first change since the last paint sets the time; the paint
      // shows the page as it is by then, and waits for a held press to end,
      // as a busy browser that catches up with its input before it paints.
      if (!paint_pending_) {
        SetTimer(top_, kLatePaintTimer, static_cast<UINT>(options_.paint_delay), nullptr);
      }
      paint_pending_ = true;
    } else if (page_ != nullptr) {
      InvalidateRect(page_, nullptr, FALSE);
    }
    if (zoom_changed && top_ != nullptr) {
      RECT band = {0, 0, 1 << 15, kToolbarHeight};
      InvalidateRect(top_, &band, FALSE);
    }
  }
  WriteTruth(force_truth);
}

void BrowserWindow::WriteLogLines() {
  const std::vector<LogEntry>& log = board_.log();
  for (; logged_ < log.size(); ++logged_) {
    if (log_file_ != INVALID_HANDLE_VALUE) WriteAll(log_file_, LogLine(log[logged_]) + "\n");
  }
}

void BrowserWindow::WriteTruth(bool force) {
  if (options_.truth_path.empty() || top_ == nullptr || page_ == nullptr) return;
  RECT outer, inner;
  GetWindowRect(top_, &outer);
  GetWindowRect(page_, &inner);
  FrameFacts facts;
  facts.frame = truth_frames_;
  facts.zoom = zoom_;
  facts.render_width = render_width_;
  facts.render_height = render_height_;
  facts.page = POINT{inner.left - outer.left, inner.top - outer.top};
  std::string text = TruthText(board_, facts);
  std::string body = text.substr(text.find('\n') + 1);
  force = force || truth_unwritten_;
  if (!force && body == last_truth_) return;
  // A truth the file did not take is not lost: it, or a newer one, is
  // written at the next try, and its frame number counts only once written.
  truth_unwritten_ = !ReplaceFile(options_.truth_path, text);
  if (truth_unwritten_) {
    SetTimer(top_, kTruthRetryTimer, kTruthRetryMs, nullptr);
    return;
  }
  last_truth_ = body;
  ++truth_frames_;
}

}  // namespace practice
