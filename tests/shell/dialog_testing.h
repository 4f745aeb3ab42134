// Running a real modal dialog in a test: steps that run on this thread
// inside the dialog's own modal loop once its window is up, real mouse and
// keyboard input, and pixels read back from the window. Windows build.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/gdi_holders.h"
#include "base/window_helpers.h"
#include "framework/dialog.h"
#include "tests/base/input_arrival.h"
#include "tests/base/pump_until.h"

namespace dialog_test {

// The steps for the dialog being run, the thread timer that starts them
// from inside its modal loop, and the dialog a late timer ends should the
// steps not have ended it.
inline std::function<void()>& PendingSteps() {
  static std::function<void()> steps;
  return steps;
}
inline CDialog*& Running() {
  static CDialog* dialog = nullptr;
  return dialog;
}
// Dispatches every pending message as the modal loop would, keyboard
// navigation of the running dialog included (Escape, Enter, Tab).
inline void PumpDialog() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    HWND dialog = Running() != nullptr ? Running()->hwnd() : nullptr;
    if (dialog != nullptr && IsDialogMessageA(dialog, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
// Pumps the dialog until the condition holds or the time is up; returns the
// condition.
template <typename Cond>
bool PumpDialogUntil(Cond cond, DWORD limit_ms = 3000) {
  return PumpUntilWith(PumpDialog, cond, limit_ms);
}

inline void CALLBACK RunSteps(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  std::function<void()> steps = std::move(PendingSteps());
  PendingSteps() = nullptr;
  if (steps) steps();
}
inline void CALLBACK EndLeftOpen(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (Running() != nullptr && Running()->hwnd() != nullptr) Running()->EndDialog(-2);
}

// DoModal with steps run inside its loop once the window is shown. The
// steps end the dialog (OK, Cancel); should they not, it is ended with -2
// soon after, so that a test never hangs.
inline INT_PTR RunModal(CDialog& dialog, std::function<void(HWND)> steps) {
  UINT_PTR safety = 0;
  PendingSteps() = [&dialog, &safety, steps] {
    HWND w = dialog.hwnd();
    if (w != nullptr) {
      SetForegroundWindow(w);
      PumpDialog();
      steps(w);
    }
    safety = SetTimer(nullptr, 0, 1000, EndLeftOpen);
  };
  Running() = &dialog;
  UINT_PTR start = SetTimer(nullptr, 0, 30, RunSteps);
  INT_PTR result = dialog.DoModal();
  KillTimer(nullptr, start);
  if (safety != 0) KillTimer(nullptr, safety);
  Running() = nullptr;
  return result;
}

inline POINT CentreOf(HWND w) {
  RECT r;
  GetWindowRect(w, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline std::string PointText(POINT p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// Sends a mouse record and pumps the dialog until the input has been taken
// and handled; fails the test, naming the input, when it never came
// (another window took it).
inline void MouseInput(POINT screen, DWORD buttons, std::initializer_list<UINT> messages, const std::string& what) {
  if (!SendMouseAndWait(PumpDialog, screen, buttons, messages)) {
    ADD_FAILURE() << what << " at " << PointText(screen) << " never reached the dialog within "
                  << kInputArrivalLimitMs << " ms";
  }
}

// Real mouse input: the pointer to the point.
inline void MouseTo(POINT screen) {
  if (!MoveMouseAndWait(PumpDialog, screen)) {
    ADD_FAILURE() << "the move to " << PointText(screen) << " never reached the dialog within "
                  << kInputArrivalLimitMs << " ms";
  }
}

// A press (down) or a release of the primary button at the point. The
// record carries the point: under Wine a late report of an earlier pointer
// position can come between the move and a button record without one,
// which would then land there.
inline void ButtonAt(POINT screen, bool down) {
  if (down) {
    MouseInput(screen, MOUSEEVENTF_LEFTDOWN, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}, "the press");
  } else {
    MouseInput(screen, MOUSEEVENTF_LEFTUP, {WM_LBUTTONUP}, "the release");
  }
}

// A click: the pointer there, then the press and the release; done once
// the release has been handled.
inline void ClickAt(POINT screen) {
  MouseTo(screen);
  ButtonAt(screen, true);
  ButtonAt(screen, false);
}

// A click on the middle of a control.
inline void Click(HWND control) { ClickAt(CentreOf(control)); }

// A key pressed and let go, to the window that has the focus, each half
// taken before the next is sent; done once the release has been handled.
// Fails the test when it never came (the dialog had not the keyboard).
inline void Key(WORD vk) {
  for (bool up : {false, true}) {
    if (!SendKeyAndWait(PumpDialog, vk, up)) {
      ADD_FAILURE() << (up ? "the release" : "the press") << " of key " << vk << " never reached the dialog within "
                    << kInputArrivalLimitMs << " ms";
      return;
    }
  }
}

inline std::string Text(HWND w) { return WindowGetText(w); }
inline bool Checked(HWND w) { return SendMessageA(w, BM_GETCHECK, 0, 0) == BST_CHECKED; }
inline bool Enabled(HWND w) { return IsWindowEnabled(w) != FALSE; }

// The client area's pixels as painted, row by row, as COLORREF values.
class ClientPixels {
 public:
  explicit ClientPixels(HWND w) {
    RECT c;
    GetClientRect(w, &c);
    width_ = c.right;
    height_ = c.bottom;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    ClientDC dc(w);
    GdiBitmap bitmap(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    MemoryDC memory(dc);
    {
      Selection into(memory, bitmap);
      BitBlt(memory, 0, 0, width_, height_, dc, 0, 0, SRCCOPY);
    }
    GdiFlush();
    const DWORD* p = static_cast<const DWORD*>(bits);
    pixels_.assign(p, p + static_cast<std::size_t>(width_) * height_);
  }
  COLORREF At(int x, int y) const {
    DWORD v = pixels_[static_cast<std::size_t>(y) * width_ + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }
  int Count(const RECT& r, COLORREF colour) const {
    int n = 0;
    for (int y = r.top; y < r.bottom && y < height_; ++y) {
      for (int x = r.left; x < r.right && x < width_; ++x) n += At(x, y) == colour ? 1 : 0;
    }
    return n;
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<DWORD> pixels_;
};

// A child's window rectangle in its parent's client coordinates.
inline RECT ChildRect(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

}  // namespace dialog_test
