#include "tests/screen/test_windows.h"

#include <set>

#include "base/gdi_holders.h"
#include "screen/image/gdi_picture.h"

namespace test_windows {

namespace {

constexpr COLORREF kBackground = RGB(90, 20, 140);

void RegisterOnce(const std::string& name, WNDPROC proc) {
  static std::set<std::string> registered;
  if (!registered.insert(name).second) return;
  WNDCLASSA c = {};
  c.lpfnWndProc = proc;
  c.hInstance = GetModuleHandleA(nullptr);
  c.hCursor = LoadCursor(nullptr, IDC_ARROW);
  c.lpszClassName = registered.find(name)->c_str();
  RegisterClassA(&c);
}

TestWindow* Bound(HWND w) {
  return reinterpret_cast<TestWindow*>(GetWindowLongPtrA(w, GWLP_USERDATA));
}

}  // namespace

TestWindow::TestWindow(const WindowSpec& spec) {
  RegisterOnce(spec.class_name, Proc);
  const DWORD style = spec.chrome ? WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN : WS_POPUP;
  int width = spec.width;
  int height = spec.height;
  if (spec.chrome) {
    RECT r = {0, 0, spec.render_width, spec.render_height + kToolbar};
    AdjustWindowRectEx(&r, style, FALSE, 0);
    width = r.right - r.left;
    height = r.bottom - r.top;
  }
  window_ = CreateWindowExA(0, spec.class_name.c_str(), spec.title.c_str(), style, spec.left,
                            spec.top, width, height, nullptr, nullptr, GetModuleHandleA(nullptr),
                            nullptr);
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  if (spec.chrome) {
    RegisterOnce(spec.render_class, Proc);
    RECT client;
    GetClientRect(window_, &client);
    render_ = CreateWindowExA(0, spec.render_class.c_str(), "", WS_CHILD | WS_VISIBLE, 0,
                              kToolbar, client.right, client.bottom - kToolbar, window_, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(render_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  if (spec.visible) {
    ShowWindow(window_, spec.minimised ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    UpdateWindow(window_);
  }
  Pump(20);
}

TestWindow::~TestWindow() { Destroy(); }

void TestWindow::Destroy() {
  if (window_ != nullptr) {
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    if (render_ != nullptr) SetWindowLongPtrA(render_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  window_ = nullptr;
  render_ = nullptr;
  Pump(10);
}

void TestWindow::Show(const Picture& p, POINT centre) {
  shown_.push_back(Shown{p, centre});
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME |
                                               RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump(20);
}

void TestWindow::ClearPictures() {
  shown_.clear();
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump(20);
}

void TestWindow::ToFront() {
  SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(window_);
  SetFocus(window_);
  Pump(20);
}

RECT TestWindow::Rect() const {
  RECT r = {0, 0, 0, 0};
  GetWindowRect(window_, &r);
  return r;
}

RECT TestWindow::RenderRect() const {
  RECT r = {0, 0, 0, 0};
  GetWindowRect(render_, &r);
  return r;
}

void TestWindow::Paint(HWND w) {
  PaintDC dc(w);
  RECT client;
  GetClientRect(w, &client);
  GdiBrush background(CreateSolidBrush(kBackground));
  FillRect(dc, &client, background);
  // Pictures are placed in the top-level window's outer coordinates.
  RECT outer;
  GetWindowRect(window_, &outer);
  POINT origin = {0, 0};
  ClientToScreen(w, &origin);
  for (const Shown& s : shown_) {
    GdiBitmap bitmap = BitmapFromPicture(s.picture);
    MemoryDC memory(dc);
    Selection into(memory, bitmap.get());
    const int x = s.centre.x - s.picture.width() / 2 - (origin.x - outer.left);
    const int y = s.centre.y - s.picture.height() / 2 - (origin.y - outer.top);
    BitBlt(dc, x, y, s.picture.width(), s.picture.height(), memory, 0, 0, SRCCOPY);
  }
}

LRESULT CALLBACK TestWindow::Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  TestWindow* self = Bound(w);
  if (self != nullptr) {
    switch (msg) {
      case WM_PAINT:
        self->Paint(w);
        return 0;
      case WM_ERASEBKGND:
        return 1;
      case WM_KEYDOWN:
      case WM_KEYUP:
        self->keys.push_back(Key{msg, wp});
        return 0;
      case WM_SIZE:
        if (w == self->window_ && self->render_ != nullptr) {
          MoveWindow(self->render_, 0, kToolbar, LOWORD(lp), HIWORD(lp) - kToolbar, TRUE);
        }
        break;
      default:
        break;
    }
  }
  return DefWindowProcA(w, msg, wp, lp);
}

void Pump(int ms) {
  PumpUntil([] { return false; }, ms);
}

}  // namespace test_windows
