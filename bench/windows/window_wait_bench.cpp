// The cost of one scan of the windows over the game, as the play loop asks
// for it on every quiet AutoPlay tick and at the end of Play Hint, with ten
// windows on the desktop: four over the game and six beside it, above a
// game window of 864 x 700 whose card board lies at (35, 155)-(779, 678).
// Printed: a scan whose kept verdict stands (the geometry as before), a
// scan that judges afresh, the window walk alone, and for scale one point
// probe (LandingAt) of the kind a scan no longer makes. Windows build, run
// under Wine, on one line:
//
//   scripts/with-wine build/windows scripts/wine-run
//     build/windows/bench/window_wait_bench.exe
//
// It prints figures and never fails for a time.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "screen/input/input_device.h"
#include "screen/input/mouse_input.h"
#include "screen/window_wait.h"

namespace {

const char* const kClass = "TarrowinBenchWindow";

HWND MakeWindow(int left, int top, int width, int height) {
  HWND w = CreateWindowExA(0, kClass, "bench", WS_POPUP | WS_BORDER, left, top, width, height,
                           nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ShowWindow(w, SW_SHOWNOACTIVATE);
  SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return w;
}

void Pump() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

class BenchGame : public PlayedGame {
 public:
  explicit BenchGame(HWND w) : window_(w) {}
  bool IsValid() override { return true; }
  bool IsActive() override { return GetForegroundWindow() == window_; }
  HWND Window() override { return window_; }
  int State() override { return 4; }
  RECT ElementRect(int) override { return RECT{0, 0, 0, 0}; }
  RECT Area() override { return RECT{35, 155, 779, 678}; }

 private:
  HWND window_;
};

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Microseconds per call: the best of five runs of `count` calls each.
double Time(int count, const std::function<void()>& call) {
  double best = 1e30;
  for (int run = 0; run < 5; ++run) {
    const double start = Now();
    for (int i = 0; i < count; ++i) call();
    best = std::min(best, (Now() - start) * 1e6 / count);
  }
  return best;
}

}  // namespace

int main() {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kClass;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  RegisterClassA(&wc);

  HWND game_window = MakeWindow(200, 100, 864, 700);
  SetForegroundWindow(game_window);
  const RECT others[10] = {
      {300, 300, 200, 150},  {600, 500, 250, 200}, {950, 700, 300, 200}, {220, 700, 100, 100},
      {1100, 50, 150, 150},  {1080, 300, 180, 120}, {20, 20, 150, 60},   {20, 860, 300, 120},
      {1100, 860, 160, 100}, {600, 880, 200, 100},
  };
  std::vector<HWND> windows;
  for (const RECT& r : others) windows.push_back(MakeWindow(r.left, r.top, r.right, r.bottom));
  Pump();

  BenchGame game(game_window);
  InputDevice& device = InputDeviceInUse();
  const WindowStack stack = device.StackAbove(game_window);
  WindowWaits kept;
  const PlayWait seen = kept.Seen(game);
  // The ten are this program's own windows, so they read as Tarrowin's.
  std::printf("windows above the game: %zu; the wait seen: %s\n", stack.above.size(),
              seen == PlayWait::kOwnWindow ? "own window, as it should" : "NOT the own window");

  const double scan = Time(2000, [&] { kept.Seen(game); });
  const double fresh = Time(2000, [&] {
    WindowWaits judge;
    judge.Seen(game);
  });
  const double walk = Time(2000, [&] { device.StackAbove(game_window); });
  const double probe = Time(2000, [&] { LandingAt(game_window, POINT{400, 400}); });
  std::printf("one scan, kept verdict:     %8.1f us\n", scan);
  std::printf("one scan, judged afresh:    %8.1f us\n", fresh);
  std::printf("the window walk alone:      %8.1f us\n", walk);
  std::printf("one point probe, for scale: %8.1f us (a 16 px grid over the board: %d probes)\n",
              probe, ((779 - 35) / 16 + 2) * ((678 - 155) / 16 + 2));

  for (HWND w : windows) DestroyWindow(w);
  DestroyWindow(game_window);
  return 0;
}
