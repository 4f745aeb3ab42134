// The harness is real: a window painted in a known colour is read back from
// the screen, and a synthesised click arrives at that window.
#include <windows.h>

#include <gtest/gtest.h>

#include "base/gdi_holders.h"
#include "base/geometry.h"
#include "base/window_helpers.h"
#include "tests/base/pump_until.h"

namespace {

constexpr COLORREF kPaint = RGB(0x12, 0x9A, 0x5C);

struct Received {
  bool button_down = false;
  POINT client{-1, -1};
  int posted = 0;
};
Received g_received;

LRESULT CALLBACK TestWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      PaintDC dc(w);
      RECT rc;
      GetClientRect(w, &rc);
      GdiBrush brush(CreateSolidBrush(kPaint));
      FillRect(dc, &rc, brush);
      return 0;
    }
    case WM_LBUTTONDOWN:
      g_received.button_down = true;
      g_received.client = POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
      return 0;
    case WM_APP:
      ++g_received.posted;
      return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

class RealWindow : public ::testing::Test {
 protected:
  static constexpr int kLeft = 100, kTop = 100, kWidth = 201, kHeight = 101;

  void SetUp() override {
    g_received = Received();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = TestWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "TarrowinSmokeWindow";
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassA(&wc);
    window_ = CreateWindowExA(WS_EX_TOPMOST, "TarrowinSmokeWindow", "smoke", WS_POPUP | WS_VISIBLE,
                              kLeft, kTop, kWidth, kHeight, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(window_, nullptr);
    child_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, window_,
                             nullptr, wc.hInstance, nullptr);
    grandchild_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 1, 1, 10, 10, child_,
                                  nullptr, wc.hInstance, nullptr);
    SetForegroundWindow(window_);
    UpdateWindow(window_);
    WaitPumping(200);
  }
  void TearDown() override {
    if (window_) DestroyWindow(window_);
  }

  HWND window_ = nullptr;
  HWND child_ = nullptr;
  HWND grandchild_ = nullptr;
};

TEST_F(RealWindow, ScreenCaptureReadsThePaintedColour) {
  RECT r;
  GetWindowRect(window_, &r);
  ClientDC screen(nullptr);
  MemoryDC mem(screen);
  GdiBitmap bmp(CreateCompatibleBitmap(screen, 20, 20));
  Selection selected(mem, bmp);
  ASSERT_TRUE(BitBlt(mem, 0, 0, 20, 20, screen, r.left + 50, r.top + 40, SRCCOPY));
  EXPECT_EQ(GetPixel(mem, 5, 5), kPaint);
  EXPECT_EQ(GetPixel(mem, 19, 19), kPaint);
}

TEST_F(RealWindow, SynthesisedClickArrivesAtTheClientPoint) {
  POINT target = WindowPointToScreen(window_, 57, 33);
  // The move rounds up, so that the system floors it back onto the pixel;
  // the press and release carry the point as well, as the program's do.
  INPUT in[3] = {MouseRecordAt(target), MouseRecordAt(target, MOUSEEVENTF_LEFTDOWN),
                 MouseRecordAt(target, MOUSEEVENTF_LEFTUP)};
  ASSERT_EQ(SendInput(3, in, sizeof(INPUT)), 3u);
  ASSERT_TRUE(PumpUntil([] { return g_received.button_down; })) << "no WM_LBUTTONDOWN arrived";
  POINT expected{57, 33};
  ClientPointToWindow(window_, expected);  // popup: client and window origins agree
  EXPECT_EQ(g_received.client.x, 57);
  EXPECT_EQ(g_received.client.y, 33);
  EXPECT_TRUE(PointsEqual(expected, POINT{57, 33}));
}

TEST_F(RealWindow, MouseButtonStateFollowsSynthesisedPresses) {
  POINT target = WindowPointToScreen(window_, 20, 80);
  SetCursorPos(target.x, target.y);
  INPUT down = {};
  down.type = INPUT_MOUSE;
  down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  ASSERT_EQ(SendInput(1, &down, sizeof(INPUT)), 1u);
  EXPECT_TRUE(PumpUntil([] { return IsMouseButtonDown(0); }));
  EXPECT_FALSE(IsMouseButtonDown(1));
  INPUT up = down;
  up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
  ASSERT_EQ(SendInput(1, &up, sizeof(INPUT)), 1u);
  EXPECT_TRUE(PumpUntil([] { return !IsMouseButtonDown(0); }));
}

TEST_F(RealWindow, WindowPointsAreInclusiveOfTheLastColumnAndRow) {
  // The window rectangle is (100, 100) to (301, 201): 201 x 101 pixels.
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {
      {0, 0, true},   {200, 100, true}, {201, 100, true}, {201, 101, true},
      {-1, 0, false}, {202, 0, false},  {0, 102, false},  {0, -1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPointInWindow(window_, c.x, c.y), c.inside) << c.x << "," << c.y;
  }
  POINT p = WindowPointToScreen(window_, 5, 7);
  EXPECT_EQ(p.x, kLeft + 5);
  EXPECT_EQ(p.y, kTop + 7);
  POINT back = ScreenPointToWindow(p.x, p.y, window_);
  EXPECT_TRUE(PointsEqual(back, POINT{5, 7}));
}

TEST_F(RealWindow, TopLevelWindowOfChildren) {
  EXPECT_EQ(GetTopLevelWindow(nullptr), nullptr);
  EXPECT_EQ(GetTopLevelWindow(window_), window_);
  EXPECT_EQ(GetTopLevelWindow(child_), window_);
  EXPECT_EQ(GetTopLevelWindow(grandchild_), window_);
  EXPECT_EQ(GetTopLevelWindow(GetDesktopWindow()), GetDesktopWindow());
}

TEST_F(RealWindow, WaitPumpingDispatchesWhileItWaits) {
  PostMessageA(window_, WM_APP, 0, 0);
  WaitPumping(0);
  EXPECT_EQ(g_received.posted, 0) << "a wait of 0 must not pump";
  DWORD start = GetTickCount();
  WaitPumping(50);
  EXPECT_GE(GetTickCount() - start, 50u);
  EXPECT_EQ(g_received.posted, 1);
}

TEST(ExeFolder, EndsWithABackslash) {
  std::string folder = GetExeFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  EXPECT_EQ(std::string(path).rfind(folder, 0), 0u);
}

}  // namespace
