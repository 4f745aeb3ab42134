// The real tarrowin.exe under Wine, started as a player starts it and
// watched from outside: its window, its status line read from the screen,
// finding the practice game once the browser's zoom is reset, and closing
// it in the middle of its work.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/window_helpers.h"
#include "res/resource.h"
#include "screen/image/resource_bitmap.h"
#include "tests/shell/tarrowin_process.h"
#include "tests/wine/practice_browser_process.h"

namespace {

using practice_process::PracticeBrowser;

const char kFastSettings[] = "[SPEED]\r\nPlaySpeed:=1\r\n[GENERAL]\r\nAlwaysHint:=0\r\n";

std::vector<std::string> BrowserAt(const char* zoom) {
  return {"--seed", "45", "--size", "848x600", "--zoom", zoom, "--pos", "300,0"};
}

TEST(TarrowinExe, ComesUpWithItsSkinAndFindsNoGame) {
  TarrowinProcess tarrowin("");
  ASSERT_TRUE(tarrowin.ok()) << "the main dialog did not come up";
  char class_name[16] = {};
  GetClassNameA(tarrowin.window(), class_name, sizeof class_name);
  EXPECT_STREQ(class_name, "#32770");
  RECT client;
  GetClientRect(tarrowin.window(), &client);
  const Picture skin = LoadBitmapResource(IDB_SKIN);
  EXPECT_EQ(client.right, skin.width());
  EXPECT_EQ(client.bottom, skin.height());
  for (int id : {IDC_AUTOPLAY_BUTTON, IDC_SHOW_HINT_BUTTON, IDC_PLAY_HINT_BUTTON, IDC_COLLAPSE_BUTTON}) {
    EXPECT_TRUE(IsWindowVisible(tarrowin.control(id))) << id;
  }
  EXPECT_TRUE(WaitFor([&] { return tarrowin.StatusShows("Game Not Found"); }, 20000));
  EXPECT_FALSE(tarrowin.StatusShows("Monitoring game...")) << "the status check tells texts apart";
  EXPECT_FALSE(tarrowin.AutoPlayShowsStop());
  // Without the game the AutoPlay button changes nothing.
  tarrowin.Click(IDC_AUTOPLAY_BUTTON);
  Sleep(300);
  EXPECT_FALSE(tarrowin.AutoPlayShowsStop());
  EXPECT_TRUE(tarrowin.Responds(5000));
  EXPECT_EQ(tarrowin.Close(10000), 0);
}

TEST(TarrowinExe, FindsThePracticeGameOnceTheBrowsersZoomIsReset) {
  PracticeBrowser browser(BrowserAt("125"));
  ASSERT_TRUE(browser.ok());
  TarrowinProcess tarrowin(kFastSettings);
  ASSERT_TRUE(tarrowin.ok());
  // The new window waits for its zoom reset, which needs it in front.
  EXPECT_TRUE(WaitFor([&] { return tarrowin.StatusShows("searching for game area"); }, 20000));
  // The player clicks the browser's tab strip, which brings it to the front
  // (a SetForegroundWindow from this process is not always granted).
  RECT frame;
  GetWindowRect(browser.window(), &frame);
  PressAt(POINT{frame.left + 300, frame.top + 45}, 60);
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == browser.window(); }, 5000));
  EXPECT_TRUE(WaitFor([&] { return browser.ReadTruth().zoom == 100; }, 32000)) << "no Ctrl+0 came";
  EXPECT_TRUE(WaitFor([&] { return tarrowin.StatusShows("Monitoring game..."); }, 20000));
  EXPECT_EQ(tarrowin.Close(10000), 0);
}

TEST(TarrowinExe, ClosingInTheMiddleOfItsWorkEndsItCleanly) {
  // Closed while a hint is being worked out, and at moments of AutoPlay
  // (a decision, a move being played, the wait between moves).
  const struct {
    int button;
    DWORD after_ms;
  } cases[] = {{IDC_SHOW_HINT_BUTTON, 0}, {IDC_AUTOPLAY_BUTTON, 1500}, {IDC_AUTOPLAY_BUTTON, 2300},
               {IDC_AUTOPLAY_BUTTON, 3100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after_ms);
    PracticeBrowser browser(BrowserAt("100"));
    ASSERT_TRUE(browser.ok());
    TarrowinProcess tarrowin(kFastSettings);
    ASSERT_TRUE(tarrowin.ok());
    ASSERT_TRUE(WaitFor([&] { return tarrowin.StatusShows("Monitoring game..."); }, 32000));
    if (c.button == IDC_SHOW_HINT_BUTTON) {
      tarrowin.Click(IDC_PLAY_HINT_BUTTON);  // deals, so the hint needs a solve
      ASSERT_TRUE(WaitFor([&] { return browser.ReadTruth().dealt; }, 20000));
      Sleep(700);
    }
    tarrowin.Click(c.button);
    Sleep(c.after_ms);
    const DWORD start = GetTickCount();
    EXPECT_EQ(tarrowin.Close(15000), 0);
    EXPECT_LT(GetTickCount() - start, 5000u) << "the end waits for nothing long";
    const size_t lines = browser.LogLines().size();
    Sleep(500);
    EXPECT_EQ(browser.LogLines().size(), lines) << "nothing is played after the end";
  }
}

}  // namespace
