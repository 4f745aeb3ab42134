// Why play waits, as the windows show it, on a recording device: the
// verdicts and their order over the located game's rectangle, and the kept
// verdict made again whenever a window's rectangle, the z-order, the game
// or the screen changed.
#include "screen/window_wait.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/screen/fake_game.h"
#include "tests/screen/input/recording_device.h"

namespace {

// The game window lies at (200, 100) on the screen and is 864 x 700; its
// page is (4, 99)-(851, 698) and the game on it, the card board's frame,
// (35, 155)-(779, 678): on the screen (235, 255)-(979, 778).
constexpr int kLeft = 200, kTop = 100;
constexpr RECT kGame{35, 155, 779, 678};

struct Scene {
  RecordingDevice& d;
  HWND window;
  FakeGame& game;
  HWND Own(int left, int top, int w, int h) {
    HWND own = d.AddWindow(left, top, w, h);
    d.MakeOwn(own);
    d.PutOnTop(own);
    return own;
  }
  HWND Other(int left, int top, int w, int h) {
    HWND other = d.AddWindow(left, top, w, h);
    d.PutOnTop(other);
    return other;
  }
};

TEST(WindowWaits, TheWindowsTellWhyNothingMayBePlayed) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> arrange;
    PlayWait seen;
  } cases[] = {
      {"all in view", [](Scene&) {}, PlayWait::kNone},
      {"not located", [](Scene& s) { s.game.valid = false; }, PlayWait::kNotLocated},
      {"the game window gone", [](Scene& s) { s.d.RemoveWindow(s.window); },
       PlayWait::kNotLocated},
      {"the game's left column off the screen",
       [](Scene& s) { s.d.MoveWindowTo(s.window, -36, kTop); }, PlayWait::kOffScreen},
      {"the window's frame and page past the left edge, the game not",
       [](Scene& s) { s.d.MoveWindowTo(s.window, -35, kTop); }, PlayWait::kNone},
      {"the game's last row off the bottom",
       [](Scene& s) { s.d.MoveWindowTo(s.window, kLeft, 1080 - 678); }, PlayWait::kOffScreen},
      {"the game's last row on the bottom row",
       [](Scene& s) { s.d.MoveWindowTo(s.window, kLeft, 1079 - 678); }, PlayWait::kNone},
      {"off the screen and under Tarrowin's window: off the screen comes first",
       [](Scene& s) {
         s.d.MoveWindowTo(s.window, -36, kTop);
         s.Own(300, 300, 60, 60);
       },
       PlayWait::kOffScreen},
      {"Tarrowin's window over the stock", [](Scene& s) { s.Own(280, 280, 60, 60); },
       PlayWait::kOwnWindow},
      {"Tarrowin's window on the page beside the game", [](Scene& s) { s.Own(990, 300, 40, 40); },
       PlayWait::kNone},
      {"Tarrowin's window over the game's last pixel", [](Scene& s) { s.Own(979, 778, 1, 1); },
       PlayWait::kOwnWindow},
      {"Tarrowin's window just right of the game", [](Scene& s) { s.Own(980, 700, 5, 5); },
       PlayWait::kNone},
      {"Tarrowin's window just below the game", [](Scene& s) { s.Own(900, 779, 5, 5); },
       PlayWait::kNone},
      {"another window over a corner", [](Scene& s) { s.Other(970, 770, 100, 100); },
       PlayWait::kOtherWindow},
      {"a window of one pixel over the game", [](Scene& s) { s.Other(500, 500, 1, 1); },
       PlayWait::kOtherWindow},
      {"another window and Tarrowin's: Tarrowin's is named",
       [](Scene& s) {
         s.Other(235, 255, 30, 30);
         s.Own(900, 700, 40, 40);
       },
       PlayWait::kOwnWindow},
      {"Tarrowin's window named though another window lies above it elsewhere",
       [](Scene& s) {
         s.Own(300, 300, 50, 50);
         s.Other(290, 290, 40, 100);
       },
       PlayWait::kOwnWindow},
      {"Tarrowin's window hidden where it meets the game by another above it",
       [](Scene& s) {
         s.Own(300, 300, 50, 50);
         s.Other(290, 290, 100, 100);
       },
       PlayWait::kOtherWindow},
      {"a window below the game window does not cover it",
       [](Scene& s) { s.d.AddWindow(300, 300, 100, 100); }, PlayWait::kNone},
      {"another window in front, nothing over the game",
       [](Scene& s) { s.d.foreground = s.d.AddWindow(1300, 0, 100, 100); },
       PlayWait::kNotInFront},
      {"covered and not in front: the cover is named",
       [](Scene& s) {
         s.Other(500, 500, 10, 10);
         s.d.foreground = nullptr;
       },
       PlayWait::kOtherWindow},
      {"a game without a rectangle, covered, in front",
       [](Scene& s) {
         s.game.area = RECT{0, 0, -1, -1};
         s.Other(500, 500, 10, 10);
       },
       PlayWait::kNone},
      {"a game without a rectangle, not in front",
       [](Scene& s) {
         s.game.area = RECT{0, 0, -1, -1};
         s.d.foreground = nullptr;
       },
       PlayWait::kNotInFront},
  };
  for (const Case& c : cases) {
    RecordingDevice d;
    ScopedInputDevice use(d);
    HWND window = d.AddWindow(kLeft, kTop, 864, 700);
    FakeGame game(d, window);
    game.area = kGame;
    Scene scene{d, window, game};
    c.arrange(scene);
    WindowWaits waits;
    EXPECT_EQ(waits.Seen(game), c.seen) << c.name;
    EXPECT_TRUE(d.Sent().empty()) << c.name << ": looking sends nothing";
  }
}

// One judge asked after each change: a kept verdict that missed one would
// name the wait of the scene before.
TEST(WindowWaits, TheKeptVerdictFollowsEveryChangeOfTheGeometry) {
  RecordingDevice d;
  ScopedInputDevice use(d);
  HWND window = d.AddWindow(kLeft, kTop, 864, 700);
  FakeGame game(d, window);
  game.area = kGame;
  Scene s{d, window, game};
  WindowWaits waits;
  HWND other = nullptr;
  HWND own = nullptr;
  struct Step {
    const char* name;
    std::function<void()> change;
    PlayWait seen;
  } steps[] = {
      {"nothing over the game", [] {}, PlayWait::kNone},
      {"another window opens over it", [&] { other = s.Other(400, 400, 100, 100); },
       PlayWait::kOtherWindow},
      {"Tarrowin's window opens on it, on top", [&] { own = s.Own(400, 400, 100, 100); },
       PlayWait::kOwnWindow},
      {"the other window comes on top: only the order changed", [&] { d.PutOnTop(other); },
       PlayWait::kOtherWindow},
      {"Tarrowin's window moves out from under it, still over the game",
       [&] { d.MoveWindowTo(own, 450, 400); }, PlayWait::kOwnWindow},
      {"Tarrowin's window moves off the game", [&] { d.MoveWindowTo(own, 1000, 400); },
       PlayWait::kOtherWindow},
      {"the other window closes", [&] { d.RemoveWindow(other); }, PlayWait::kNone},
      {"the game window goes to the back", [&] { d.foreground = own; }, PlayWait::kNotInFront},
      {"it comes to the front again", [&] { d.foreground = window; }, PlayWait::kNone},
      {"the game moves in its window under Tarrowin's",
       [&] { game.area = RECT{kGame.left + 200, kGame.top, kGame.right + 200, kGame.bottom}; },
       PlayWait::kOwnWindow},
      {"the game moves back", [&] { game.area = kGame; }, PlayWait::kNone},
      {"the game window moves under Tarrowin's", [&] { d.MoveWindowTo(window, 400, kTop); },
       PlayWait::kOwnWindow},
      {"the game window moves back", [&] { d.MoveWindowTo(window, kLeft, kTop); },
       PlayWait::kNone},
      {"the screen shrinks below the game", [&] { d.screen_height = 768; },
       PlayWait::kOffScreen},
      {"the game moves up in its window, onto the screen",
       [&] { game.area = RECT{kGame.left, kGame.top - 20, kGame.right, kGame.bottom - 20}; },
       PlayWait::kNone},
      {"the game moves back down", [&] { game.area = kGame; }, PlayWait::kOffScreen},
      {"the screen grows again", [&] { d.screen_height = 1080; }, PlayWait::kNone},
      {"the game window closes", [&] { d.RemoveWindow(window); }, PlayWait::kNotLocated},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(waits.Seen(game), step.seen) << step.name;
    EXPECT_EQ(waits.Seen(game), step.seen) << step.name << ", asked again";
  }
}

}  // namespace
