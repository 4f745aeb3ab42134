// tarrowin.exe on AutoPlay against the practice browser window for whole
// deals at the fastest play speed, started and stopped by real clicks and
// checked against the practice board's move log: every deal it began ends,
// won or given up, no move is dropped nowhere, none is refused although the
// page paints late, and the program still answers at the end and exits
// cleanly. The shipped 32-bit build runs it for one deal.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "res/resource.h"
#include "tests/shell/tarrowin_process.h"
#include "tests/wine/practice_browser_process.h"

namespace {

using practice_process::PracticeBrowser;

constexpr int kDeals = sizeof(void*) == 4 ? 1 : 2;
// A deal of the practice board takes about a minute at the fastest speed;
// under the 32-bit build's emulation many times that.
constexpr DWORD kDealLimitMs = sizeof(void*) == 4 ? 1500000 : 240000;

int CountWith(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
  return n;
}

TEST(TarrowinSoak, TheMainDialogComesUp) {
  TarrowinProcess tarrowin("");
  ASSERT_TRUE(tarrowin.ok()) << "the main dialog did not come up";
  EXPECT_TRUE(tarrowin.Responds(30000));
  EXPECT_EQ(tarrowin.Close(60000), 0);
}

TEST(TarrowinSoak, AutoPlayPlaysDealsToTheirEnd) {
  // From the third deal on, so that the site page which hides the game
  // before every third deal comes between the two deals played; neither
  // has a move the game refuses. The page shows a change twice the
  // AutoPlay period at this speed late, so the read after a move still
  // shows the board it was chosen from.
  PracticeBrowser browser({"--seed", "1", "--first-deal", "2", "--size", "848x600", "--zoom", "100",
                           "--pos", "300,0", "--paint-delay", "600"});
  ASSERT_TRUE(browser.ok());
  TarrowinProcess tarrowin("[SPEED]\r\nPlaySpeed:=1\r\n");
  ASSERT_TRUE(tarrowin.ok());
  // A click counts once the game is found.
  ASSERT_TRUE(WaitFor([&] {
    if (!tarrowin.AutoPlayShowsStop()) tarrowin.Click(IDC_AUTOPLAY_BUTTON);
    Sleep(1000);
    return tarrowin.AutoPlayShowsStop();
  }, 60000)) << "AutoPlay did not start";

  // A refused move ends the wait: the lines below name it.
  auto refused = [&] { return CountWith(browser.LogLines(), " refused ") > 0; };
  for (int deal = 1; deal <= kDeals && !refused(); ++deal) {
    EXPECT_TRUE(WaitFor([&] { return refused() || CountWith(browser.LogLines(), " end ") >= deal; },
                        kDealLimitMs))
        << "deal " << deal << " did not end";
    ASSERT_TRUE(tarrowin.Running());
  }
  EXPECT_TRUE(tarrowin.Responds(10000));
  tarrowin.Click(IDC_AUTOPLAY_BUTTON);
  EXPECT_TRUE(WaitFor([&] { return !tarrowin.AutoPlayShowsStop(); }, 10000)) << "AutoPlay did not stop";

  const std::vector<std::string> lines = browser.LogLines();
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find(" to nowhere"), std::string::npos) << l;
    EXPECT_EQ(l.find(" refused "), std::string::npos) << "a move the game refused: " << l;
  }
  // Every deal that was played has ended but perhaps the one under way.
  const int ended = CountWith(lines, " end ");
  for (int d = 2; d < 2 + ended; ++d) {
    EXPECT_EQ(CountWith(lines, "deal " + std::to_string(d) + " end "), 1) << "deal " << d;
  }
  EXPECT_EQ(tarrowin.Close(30000), 0);
}

}  // namespace
