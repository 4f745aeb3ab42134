// The support library's pure parts: the saved report's text and file name,
// and which addresses it lets the shell open.
#include <gtest/gtest.h>

#include <string>

#include "support/bug_report_text.h"
#include "support/web_pages.h"

namespace {

BugReportFacts SomeFacts() {
  BugReportFacts f;
  f.time = "2026-12-15 21:02:49";
  f.source = "hlpmenu";
  f.program = "tarrowin.exe";
  f.system = "Windows 10.0 build 19045";
  f.screen_width = 1280;
  f.screen_height = 1024;
  f.has_game_window = true;
  f.game_class = "Chrome_WidgetWin_1";
  f.game_title = "Solitaire - Browser";
  f.game_left = 10;
  f.game_top = 20;
  f.game_right = 858;
  f.game_bottom = 700;
  f.website = "https://www.tarrowin.example/";
  f.description = "It stopped.\nThen it clicked twice.";
  f.contact = "player@mail.example";
  f.picture_file = "BugReport-20261215-210249.bmp";
  return f;
}

TEST(BugReportText, HoldsEveryFactOnItsOwnLine) {
  std::string text = BuildBugReport(SomeFacts());
  const char* lines[] = {
      "Tarrowin bug report\r\n",
      "Time: 2026-12-15 21:02:49\r\n",
      "Asked from: hlpmenu\r\n",
      "Program: tarrowin.exe\r\n",
      "System: Windows 10.0 build 19045\r\n",
      "Screen: 1280 x 1024\r\n",
      "Game window: \"Solitaire - Browser\" of class Chrome_WidgetWin_1\r\n",
      "Game window at: 10,20 to 858,700\r\n",
      "Website: https://www.tarrowin.example/\r\n",
      "Reply to: player@mail.example\r\n",
      "Picture: BugReport-20261215-210249.bmp\r\n",
      "What happened:\r\nIt stopped.\r\nThen it clicked twice.\r\n",
  };
  for (const char* line : lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST(BugReportText, SaysWhatIsMissing) {
  BugReportFacts f = SomeFacts();
  f.has_game_window = false;
  f.contact.clear();
  f.picture_file.clear();
  f.description.clear();
  std::string text = BuildBugReport(f);
  EXPECT_NE(text.find("Game window: none found\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Game window at"), std::string::npos) << text;
  EXPECT_NE(text.find("Reply to: (no address given)\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Picture: (none)\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("What happened:\r\n(nothing written)\r\n"), std::string::npos) << text;
}

// A window title or address with line ends cannot forge a line of its own;
// the description keeps its lines whatever line ends it came with.
TEST(BugReportText, LineEndsCannotForgeFields) {
  BugReportFacts f = SomeFacts();
  f.game_title = "Evil\r\nProgram: other.exe";
  f.contact = "a@b.example\nSystem: none";
  f.description = "one\r\ntwo\rthree\nfour\x01\x1b[0m";
  std::string text = BuildBugReport(f);
  EXPECT_EQ(text.find("\r\nProgram: other.exe"), std::string::npos) << text;
  EXPECT_EQ(text.find("\r\nSystem: none"), std::string::npos) << text;
  EXPECT_NE(text.find("one\r\ntwo\r\nthree\r\nfour[0m\r\n"), std::string::npos) << text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line end at " << i;
    }
  }
}

TEST(BugReportText, FileNamesFromTheTimeNeverRepeat) {
  EXPECT_EQ(BugReportBaseName(2026, 12, 5, 9, 2, 3, 1), "BugReport-20261205-090203");
  EXPECT_EQ(BugReportBaseName(2026, 12, 5, 9, 2, 3, 2), "BugReport-20261205-090203-2");
  EXPECT_EQ(BugReportBaseName(2026, 12, 5, 9, 2, 3, 17), "BugReport-20261205-090203-17");
}

TEST(WebPages, PagesOnTheWebsite) {
  EXPECT_EQ(PageOnWebsite("https://www.tarrowin.example/", kFeatureRequestPage),
            "https://www.tarrowin.example/request-a-feature.php");
  EXPECT_EQ(PageOnWebsite("https://www.tarrowin.example", kReferralPage),
            "https://www.tarrowin.example/refer-a-friend.php");
  EXPECT_EQ(PageOnWebsite(nullptr, kReferralPage), "");
  EXPECT_EQ(PageOnWebsite("", kReferralPage), "");
}

TEST(WebPages, OnlyWebAddressesGoToTheShell) {
  struct Case {
    std::string text;
    bool opens;
  };
  const Case cases[] = {
      {"https://www.tarrowin.example/", true},
      {"http://www.tarrowin.example/instructions.php", true},
      {"HTTPS://WWW.TARROWIN.EXAMPLE/", true},
      {"https://www.tarrowin.example/page?tab=teens", true},
      {"https://", false},
      {"", false},
      {"www.tarrowin.example", false},
      {"C:\\Windows\\system32\\calc.exe", false},
      {"file:///C:/Windows/notepad.exe", false},
      {"cmd.exe /c del x", false},
      {"javascript:alert(1)", false},
      {"https://a.example/ \"C:\\x.exe\"", false},
      {"https://a.example/\"x", false},
      {"https://a.example/\tx", false},
      {"https://a.example/\nx", false},
      {"https://a.example/" + std::string(3000, 'a'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.text), c.opens) << c.text;
}

}  // namespace
