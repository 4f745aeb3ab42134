// player_hand: the player's hand for scripts that run the assistant against
// the practice board. It finds a top-level window by its title and works
// it the way a player does: real mouse input (SendInput) onto a control or
// a point of the window, holding the button, closing the window. It also
// tells which look the AutoPlay button shows, from its pixels on the
// screen.
//
//   player_hand wait TITLE MS            exit 0 once the window exists
//   player_hand click TITLE ID           click the centre of control ID
//   player_hand click-at TITLE X Y       click a point of the window (from
//                                        its outer top-left corner)
//   player_hand hold TITLE X Y MS        press there, hold MS, release
//   player_hand hold-on TITLE ID MS      press the centre of control ID, hold
//                                        MS, print the look the AutoPlay
//                                        button shows then and Tarrowin's
//                                        own button records during the
//                                        hold, release
//   player_hand stop-at TITLE WHEN MS    wait up to MS for a moment of
//                                        Tarrowin's own input (WHEN:
//                                        after-click, between, during-drag;
//                                        stop_moment.h), click the centre
//                                        of the AutoPlay button then, and
//                                        print what it did
//   player_hand autoplay TITLE           print "on" (STOP shows), "off"
//                                        (AUTOPLAY shows) or "unknown"
//   player_hand responds TITLE MS        exit 0 when the window answers a
//                                        message within MS
//   player_hand answers TITLE MS         asks the window every 20 ms for MS
//                                        and prints how often it answered
//                                        and its longest answer time
//   player_hand close TITLE              ask the window to close (WM_CLOSE)
//   player_hand on-top TITLE             keep the window above all others,
//                                        as an always-on-top setting does
//   player_hand move TITLE X Y           move the window's top-left corner
//                                        to screen point (X, Y), as a
//                                        player drags it
//
// Exit code 0 on success, 1 when the window or control is not there or the
// wait ran out, 2 for a bad command line. Windows build, run under Wine.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/window_helpers.h"
#include "practice/hand/own_input_witness.h"
#include "practice/hand/stop_moment.h"
#include "res/resource.h"
#include "screen/image/picture.h"
#include "screen/image/resource_bitmap.h"
#include "screen/image/screen_copy.h"

namespace {

HWND FindTitled(const char* title) { return FindWindowA(nullptr, title); }

POINT ControlCentre(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT WindowPoint(HWND w, int x, int y) {
  RECT r;
  GetWindowRect(w, &r);
  return POINT{r.left + x, r.top + y};
}

// Which face the AutoPlay button shows, by its screen pixels.
const char* AutoPlayLook(HWND button) {
  RECT r;
  GetWindowRect(button, &r);
  Picture shown;
  if (!CaptureScreenRect(GetDesktopWindow(), r.left, r.top, r.right - 1, r.bottom - 1, shown,
                         false)) {
    return "unknown";
  }
  const struct {
    int face;
    const char* look;
  } faces[] = {{IDB_STOP_NORMAL, "on"},     {IDB_STOP_HOVER, "on"},
               {IDB_STOP_PRESSED, "on"},    {IDB_STOP_DISABLED, "on"},
               {IDB_AUTOPLAY_NORMAL, "off"}, {IDB_AUTOPLAY_HOVER, "off"},
               {IDB_AUTOPLAY_PRESSED, "off"}, {IDB_AUTOPLAY_DISABLED, "off"}};
  for (const auto& f : faces) {
    if (LoadBitmapResource(f.face) == shown) return f.look;
  }
  return "unknown";
}

// A click the moment it is asked for: the move onto the point and the
// press in one record, then a click's hold and the release.
void ClickNow(POINT at) {
  SendMouseAt(at, MOUSEEVENTF_LEFTDOWN);
  Sleep(60);
  SendMouseAt(at, MOUSEEVENTF_LEFTUP);
}

// Clicks STOP at the moment asked for and prints one line of what it did;
// 1 when the moment did not come within limit_ms.
int StopAt(HWND w, const char* when, StopMoment moment, DWORD limit_ms) {
  HWND button = GetDlgItem(w, IDC_AUTOPLAY_BUTTON);
  if (button == nullptr) return 1;
  MomentSeen seen;
  if (!WaitForStopMoment(moment, limit_ms, &seen)) {
    std::printf("%s: no such moment within %lu ms (%u presses of ours seen)\n", when,
                static_cast<unsigned long>(limit_ms), seen.presses);
    return 1;
  }
  const DWORD after = GetTickCount() - seen.last_record;
  ClickNow(ControlCentre(button));
  switch (moment) {
    case StopMoment::kAfterClick:
      std::printf("%s: STOP pressed %lu ms after a release of ours that ended a %lu ms click\n",
                  when, static_cast<unsigned long>(after), static_cast<unsigned long>(seen.held));
      break;
    case StopMoment::kBetween:
      std::printf("%s: STOP pressed %lu ms after a release of ours, no press of ours since\n",
                  when, static_cast<unsigned long>(after));
      break;
    case StopMoment::kDuringDrag:
      std::printf("%s: STOP pressed %lu ms after a press of ours that is still held\n", when,
                  static_cast<unsigned long>(after));
      break;
  }
  return 0;
}

// "2 presses, the first 40 ms in".
void PrintCount(unsigned count, const char* one, const char* many, DWORD first_ms) {
  std::printf("%u %s", count, count == 1 ? one : many);
  if (count != 0) std::printf(", the first %lu ms in", static_cast<unsigned long>(first_ms));
}

// Holds the primary button on the centre of control `id` for hold_ms and
// prints one line: the look of the AutoPlay button before the release, and
// Tarrowin's own button records that came during the hold (they work the
// one button the player holds). A release of ours before any press of ours
// ended a press that was down as the hold began.
int HoldOn(HWND w, int id, DWORD hold_ms) {
  HWND control = GetDlgItem(w, id);
  HWND button = GetDlgItem(w, IDC_AUTOPLAY_BUTTON);
  if (control == nullptr || button == nullptr) return 1;
  OwnInputWitness witness;
  const bool watched = witness.Start();
  const POINT at = ControlCentre(control);
  SendMouseAt(at);
  Sleep(60);
  SendMouseAt(at, MOUSEEVENTF_LEFTDOWN);
  const DWORD pressed = GetTickCount();
  const OwnRecords began = witness.Seen();
  // When the first press and the first release of ours came during the
  // hold, if any did.
  DWORD first_press = 0, first_release = 0;
  while (GetTickCount() - pressed < hold_ms) {
    Sleep(1);
    const OwnRecords now = witness.Seen();
    const DWORD in = GetTickCount() - pressed;
    if (first_press == 0 && now.presses != began.presses) first_press = in;
    if (first_release == 0 && now.releases != began.releases) first_release = in;
  }
  const char* look = AutoPlayLook(button);
  const OwnRecords ended = witness.Seen();
  SendMouseAt(at, MOUSEEVENTF_LEFTUP);
  witness.Stop();
  std::printf("held %lu ms on control %d; the AutoPlay button read %s before the release",
              static_cast<unsigned long>(hold_ms), id, look);
  if (watched) {
    std::printf("; ours during it: ");
    PrintCount(ended.releases - began.releases, "release", "releases", first_release);
    std::printf("; ");
    PrintCount(ended.presses - began.presses, "press", "presses", first_press);
  }
  std::printf("\n");
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: player_hand wait|click|click-at|hold|hold-on|stop-at|autoplay|responds|"
               "answers|move|on-top|close TITLE ...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  const char* title = argv[2];
  auto number = [&](int k) { return k < argc ? std::atoi(argv[k]) : -1; };

  if (command == "wait") {
    if (argc != 4) return Usage();
    const DWORD limit = static_cast<DWORD>(number(3)), start = GetTickCount();
    while (FindTitled(title) == nullptr) {
      if (GetTickCount() - start >= limit) return 1;
      Sleep(50);
    }
    return 0;
  }

  HWND w = FindTitled(title);
  if (w == nullptr) {
    std::fprintf(stderr, "player_hand: no window titled \"%s\"\n", title);
    return 1;
  }
  if (command == "click" && argc == 4) {
    HWND control = GetDlgItem(w, number(3));
    if (control == nullptr) return 1;
    PressAt(ControlCentre(control), 60);
    return 0;
  }
  if (command == "click-at" && argc == 5) {
    PressAt(WindowPoint(w, number(3), number(4)), 60);
    return 0;
  }
  if (command == "hold" && argc == 6) {
    PressAt(WindowPoint(w, number(3), number(4)), static_cast<DWORD>(number(5)));
    return 0;
  }
  if (command == "hold-on" && argc == 5) {
    return HoldOn(w, number(3), static_cast<DWORD>(number(4)));
  }
  if (command == "stop-at" && argc == 5) {
    StopMoment moment;
    if (!ParseStopMoment(argv[3], &moment)) return Usage();
    return StopAt(w, argv[3], moment, static_cast<DWORD>(number(4)));
  }
  if (command == "autoplay" && argc == 3) {
    HWND button = GetDlgItem(w, IDC_AUTOPLAY_BUTTON);
    if (button == nullptr) return 1;
    std::printf("%s\n", AutoPlayLook(button));
    return 0;
  }
  if (command == "responds" && argc == 4) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, static_cast<UINT>(number(3)),
                               &result) != 0
               ? 0
               : 1;
  }
  if (command == "answers" && argc == 4) {
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    auto ms_since = [&](const LARGE_INTEGER& t) {
      QueryPerformanceCounter(&now);
      return 1000.0 * static_cast<double>(now.QuadPart - t.QuadPart) /
             static_cast<double>(frequency.QuadPart);
    };
    double longest = 0;
    int answers = 0, unanswered = 0;
    QueryPerformanceCounter(&start);
    while (ms_since(start) < number(3)) {
      LARGE_INTEGER asked;
      QueryPerformanceCounter(&asked);
      DWORD_PTR result = 0;
      // Ten seconds: a slow answer is measured, not cut off.
      if (SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result) != 0) {
        ++answers;
      } else {
        ++unanswered;
      }
      const double took = ms_since(asked);
      if (took > longest) longest = took;
      Sleep(20);
    }
    std::printf("answers %d unanswered %d longest %.1f ms\n", answers, unanswered, longest);
    return 0;
  }
  if (command == "move" && argc == 5) {
    return SetWindowPos(w, nullptr, number(3), number(4), 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) != 0
               ? 0
               : 1;
  }
  if (command == "on-top" && argc == 3) {
    return SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) != 0
               ? 0
               : 1;
  }
  if (command == "close" && argc == 3) {
    PostMessageA(w, WM_CLOSE, 0, 0);
    return 0;
  }
  return Usage();
}
