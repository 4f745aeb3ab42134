// The game window finder on real top-level windows under Wine: which
// windows are candidates, the choice of the game window with the remembered
// window and the point test, and the finders by class and title.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "screen/game_screen.h"
#include "screen/game_window_finder.h"
#include "tests/screen/screen_testing.h"
#include "tests/screen/test_windows.h"

namespace {

using test_windows::TestWindow;
using test_windows::WindowSpec;

bool IsCandidate(HWND w) {
  std::vector<HWND> list;
  FindCandidateWindows(list);
  return std::find(list.begin(), list.end(), w) != list.end();
}

WindowSpec Spec(const std::string& class_name, const std::string& title, int width, int height) {
  WindowSpec s;
  s.class_name = class_name;
  s.title = title;
  s.width = width;
  s.height = height;
  return s;
}

class FinderTest : public ::testing::Test {
 protected:
  void SetUp() override { screen_testing::ResetScreenState(); }
  void TearDown() override { screen_testing::ResetScreenState(); }
  GameScreen screen;
};

TEST_F(FinderTest, CandidatesAreLargeTitledVisibleWindowsOfOtherClasses) {
  struct Case {
    const char* what;
    WindowSpec spec;
    bool candidate;
  } cases[] = {
      {"451 x 401", Spec("Chrome_WidgetWin_1", "Game", 451, 401), true},
      {"450 wide", Spec("Chrome_WidgetWin_1", "Game", 450, 600), false},
      {"400 high", Spec("Chrome_WidgetWin_1", "Game", 800, 400), false},
      {"store alone", Spec("Chrome_WidgetWin_1", "Microsoft Store", 800, 600), false},
      {"store after", Spec("Chrome_WidgetWin_1", "Games - Microsoft Store", 800, 600), false},
      {"store before", Spec("TwPlain", "Microsoft Store: Solitaire", 800, 600), false},
      {"store, other case", Spec("TwPlain", "microsoft store", 800, 600), true},
      {"Button inside a class", Spec("TwButtonHost", "Game", 800, 600), false},
      {"button, other case", Spec("TwLowerbuttonHost", "Game", 800, 600), true},
      {"the messenger", Spec("tSkMainForm", "Messenger", 800, 600), false},
      {"tooltip", Spec("tooltips_class32", "Tip", 800, 600), false},
      {"no title", Spec("Chrome_WidgetWin_1", "", 800, 600), false},
  };
  for (const Case& c : cases) {
    TestWindow w(c.spec);
    EXPECT_EQ(IsCandidate(w.get()), c.candidate) << c.what;
  }
  WindowSpec hidden = Spec("Chrome_WidgetWin_1", "Game", 800, 600);
  hidden.visible = false;
  TestWindow h(hidden);
  EXPECT_FALSE(IsCandidate(h.get())) << "hidden";
  WindowSpec minimised = hidden;
  minimised.visible = true;
  minimised.minimised = true;
  TestWindow m(minimised);
  EXPECT_TRUE(IsIconic(m.get()));
  EXPECT_FALSE(IsCandidate(m.get())) << "minimised";
}

TEST_F(FinderTest, TopCandidateTakenPastOwnMainWindowAndTheDesktop) {
  TestWindow game(Spec("Chrome_WidgetWin_1", "Game", 800, 600));
  TestWindow main(Spec("TwMainDialog", "Tarrowin", 600, 500));
  MainDialogWnd = main.get();
  RememberedGameWindow = GetDesktopWindow();
  ASSERT_TRUE(IsCandidate(main.get()));
  EXPECT_TRUE(screen.FindGameWindow());
  EXPECT_EQ(screen.GameWindow, game.get());
  EXPECT_TRUE(screen.HasWindow());
  // No origin known: nothing is confirmed or dropped.
  EXPECT_EQ(RememberedGameWindow, GetDesktopWindow());
}

TEST_F(FinderTest, NoCandidateNoGameWindow) {
  TestWindow small(Spec("Chrome_WidgetWin_1", "Game", 300, 300));
  screen.GameWindow = small.get();
  EXPECT_FALSE(screen.FindGameWindow());
  EXPECT_EQ(screen.GameWindow, nullptr);
}

TEST_F(FinderTest, PointTestAtAKnownOriginRemembersTheGameWindow) {
  TestWindow game(Spec("Chrome_WidgetWin_1", "Game", 800, 600));
  screen.GameOrigin = POINT{100, 500};
  EXPECT_TRUE(screen.FindGameWindow());
  EXPECT_EQ(RememberedGameWindow, game.get());

  // Remembered, it stays the game window under another candidate that
  // covers it, without any enumeration.
  WindowSpec cover = Spec("Chrome_WidgetWin_1", "Other", 900, 700);
  cover.left = 0;
  cover.top = 0;
  TestWindow other(cover);
  EXPECT_TRUE(screen.FindGameWindow());
  EXPECT_EQ(screen.GameWindow, game.get());
}

// A large window that is no candidate lies over the game's reference point:
// our own main window, or a dialog box. The call that finds it refuses the
// game; the location step then forgets the origin, and the call after takes
// the top candidate again.
TEST_F(FinderTest, ReferencePointCoveredRefusedOnceThenTopCandidateAgain) {
  for (int kind = 0; kind < 2; ++kind) {
    screen_testing::ResetScreenState();
    TestWindow game(Spec("Chrome_WidgetWin_1", "Game", 800, 600));
    screen.GameOrigin = POINT{100, 500};
    WindowSpec cover = Spec(kind == 0 ? "TwMainDialog" : "#32770", "Over the game", 500, 450);
    cover.left = 100;
    cover.top = 400;
    std::unique_ptr<TestWindow> main;
    HWND over = nullptr;
    if (kind == 0) {
      main = std::make_unique<TestWindow>(cover);
      MainDialogWnd = main->get();
      over = main->get();
    } else {
      over = CreateWindowExA(0, "#32770", "Over the game", WS_POPUP | WS_VISIBLE, 100, 400, 500,
                             450, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
      ASSERT_NE(over, nullptr);
      SetWindowPos(over, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      test_windows::Pump(20);
    }
    const char* what = kind == 0 ? "own main window" : "dialog box";
    // Our main window is a candidate the choice passes over; a dialog box
    // is none.
    EXPECT_EQ(IsCandidate(over), kind == 0) << what;
    EXPECT_FALSE(screen.FindGame()) << what;
    EXPECT_EQ(screen.GameWindow, nullptr) << what;
    EXPECT_EQ(RememberedGameWindow, nullptr) << what;
    EXPECT_EQ(screen.GameOrigin.x, 0) << what;
    EXPECT_TRUE(screen.FindGameWindow()) << what;
    EXPECT_EQ(screen.GameWindow, game.get()) << what;
    if (kind == 1) DestroyWindow(over);
  }
}

TEST_F(FinderTest, RememberedWindowMinimisedOrGoneIsDroppedAtAKnownOrigin) {
  for (int kind = 0; kind < 2; ++kind) {
    screen_testing::ResetScreenState();
    TestWindow other(Spec("Chrome_WidgetWin_1", "Other", 800, 600));
    TestWindow game(Spec("Chrome_WidgetWin_1", "Game", 800, 600));
    screen.GameOrigin = POINT{100, 500};
    ASSERT_TRUE(screen.FindGameWindow());
    ASSERT_EQ(RememberedGameWindow, game.get());
    const char* what = kind == 0 ? "minimised" : "gone";
    if (kind == 0) {
      ShowWindow(game.get(), SW_MINIMIZE);
      test_windows::Pump(20);
    } else {
      game.Destroy();
    }
    EXPECT_FALSE(screen.FindGameWindow()) << what;
    EXPECT_EQ(RememberedGameWindow, nullptr) << what;
    EXPECT_EQ(screen.GameWindow, nullptr) << what;
    // Without an origin the top candidate is taken.
    screen.GameOrigin = POINT{0, 0};
    EXPECT_TRUE(screen.FindGameWindow()) << what;
    EXPECT_EQ(screen.GameWindow, other.get()) << what;
  }
}

TEST_F(FinderTest, ChildFindersByClassAndTitle) {
  TestWindow parent(Spec("TwParent", "Parent", 600, 500));
  auto child = [](HWND p, const char* cls, const char* title) {
    WNDCLASSA c = {};
    c.lpfnWndProc = DefWindowProcA;
    c.hInstance = GetModuleHandleA(nullptr);
    c.lpszClassName = cls;
    RegisterClassA(&c);
    return CreateWindowExA(0, cls, title, WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, p, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  };
  HWND toolbar = child(parent.get(), "TwToolbar", "Toolbar");
  HWND untitled = child(parent.get(), "TwPanel", "");
  HWND render = child(untitled, "Chrome_RenderWidgetHostHWND", "Page");
  struct Case {
    const char* what;
    HWND found;
    HWND expected;
  } cases[] = {
      {"class, any case", FindChildWindowByClass(parent.get(), "chrome_renderwidgethosthwnd", false),
       render},
      {"class, case-sensitive", FindChildWindowByClass(parent.get(), "chrome_renderwidgethosthwnd", true),
       nullptr},
      {"class, a grandchild", FindChildWindowByClass(parent.get(), "RenderWidget", true), render},
      {"class words", FindChildWindow(parent.get(), {"Tw"}, {"Toolbar"}, true), untitled},
      {"class words, all", FindChildWindow(parent.get(), {"Chrome", "Host"}, {"Legacy"}, true),
       render},
      {"class words, excluded", FindChildWindow(parent.get(), {"Chrome"}, {"Render"}, true),
       nullptr},
      {"title, any case", FindChildWindowByTitle(parent.get(), "TOOL", false), toolbar},
      {"title words", FindChildWindowTitled(parent.get(), {"a"}, {"Tool"}, true), render},
      {"no such title", FindChildWindowByTitle(parent.get(), "Menu", false), nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.what;
}

TEST_F(FinderTest, TopLevelFindersByTitle) {
  TestWindow lower(Spec("TwPlain", "Alpha Delta", 300, 200));
  TestWindow upper(Spec("TwPlain", "Alpha Beta Gamma", 300, 200));
  TestWindow thumbnail(Spec("TwThumbnailClass", "Alpha Beta Gamma Delta", 300, 200));
  WindowSpec minimised = Spec("TwPlain", "Epsilon", 300, 200);
  minimised.minimised = true;
  TestWindow iconic(minimised);
  upper.ToFront();
  struct Case {
    const char* what;
    HWND found;
    HWND expected;
  } cases[] = {
      {"three words", FindTopLevelWindowByTitle("Alpha", "Beta", "Gamma", false, false, true),
       upper.get()},
      {"three and an exclusion",
       FindTopLevelWindowByTitle("Alpha", "Beta", "Gamma", "Delta", false, false, true),
       upper.get()},
      {"two words", FindTopLevelWindowByTitle("alpha", "delta", false, false, false),
       lower.get()},
      {"case-sensitive", FindTopLevelWindowByTitle("alpha", false, false, true), nullptr},
      {"words", FindTopLevelWindow({"Alpha"}, {"Gamma"}, false, false, true), lower.get()},
      {"minimised", FindTopLevelWindowByTitle("Epsilon", false, false, true), iconic.get()},
      {"minimised skipped", FindTopLevelWindowByTitle("Epsilon", false, true, true), nullptr},
      {"in front", FindTopLevelWindowByTitle("Alpha", true, false, true), upper.get()},
      {"not in front", FindTopLevelWindowByTitle("Delta", true, false, true), nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.what;

  // The exclusion decides between two windows with the three words: the
  // one on top has the excluded word too, so the one below it is found.
  TestWindow excluded(Spec("TwPlain", "Alpha Beta Gamma Delta", 300, 200));
  ASSERT_EQ(FindTopLevelWindowByTitle("Alpha", "Beta", "Gamma", false, false, true),
            excluded.get())
      << "on top of the other";
  EXPECT_EQ(FindTopLevelWindowByTitle("Alpha", "Beta", "Gamma", "Delta", false, false, true),
            upper.get());
  EXPECT_EQ(FindTopLevelWindow({"Beta"}, {"Epsilon", "Delta"}, false, false, true), upper.get())
      << "any one of the excluded words";
}

}  // namespace
