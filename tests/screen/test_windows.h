// Real top-level windows for the finder and location tests under Wine: of
// any class, title, size and state, painting pictures where a test puts
// them, and recording the keys that reach them. Windows build only.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "screen/image/picture.h"

namespace test_windows {

struct WindowSpec {
  std::string class_name = "TwTestWindow";
  std::string title = "Test window";
  int left = 40;
  int top = 40;
  int width = 700;   // outer size, right minus left
  int height = 600;
  bool visible = true;
  bool minimised = false;
  // A Chrome-like window: a caption and frame, and a child of class
  // render_class below a toolbar strip, following the window's size; the
  // child's size is render_width x render_height at start.
  bool chrome = false;
  std::string render_class = "Chrome_RenderWidgetHostHWND";
  int render_width = 0;
  int render_height = 0;
};

constexpr int kToolbar = 80;

// A window, destroyed with its holder.
class TestWindow {
 public:
  explicit TestWindow(const WindowSpec& spec);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND get() const { return window_; }
  HWND render() const { return render_; }
  // Paints the picture with its centre at (x, y) of the window (outer
  // coordinates, like game-window points), over a plain background.
  void Show(const Picture& p, POINT centre);
  void ClearPictures();
  // Brings it on top of every window, in front, with the keyboard focus.
  void ToFront();
  // Destroys the window now.
  void Destroy();
  RECT Rect() const;
  RECT RenderRect() const;

  // Key messages that reached the window: WM_KEYDOWN or WM_KEYUP and the
  // key, in order.
  struct Key {
    UINT message;
    WPARAM key;
  };
  std::vector<Key> keys;

 private:
  static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
  void Paint(HWND w);

  struct Shown {
    Picture picture;
    POINT centre;
  };
  std::vector<Shown> shown_;
  HWND window_ = nullptr;
  HWND render_ = nullptr;
};

// Dispatches the thread's messages for about ms milliseconds, or until
// done() holds.
template <class Done>
void PumpUntil(Done done, int ms) {
  DWORD start = GetTickCount();
  do {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    if (done()) return;
    Sleep(1);
  } while (static_cast<int>(GetTickCount() - start) < ms);
}
void Pump(int ms);

}  // namespace test_windows
