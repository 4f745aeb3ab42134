// The candidate test of the game window finder on what a window tells of
// itself: the classes that are never the game, and the sizes, states and
// titles a candidate must have.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "screen/game_window_finder.h"

namespace {

WindowFacts Browser() {
  WindowFacts w;
  w.visible = true;
  w.minimised = false;
  w.title = "Solitaire - Browser";
  w.class_name = "Chrome_WidgetWin_1";
  w.rect = RECT{100, 50, 100 + 900, 50 + 700};
  return w;
}

WindowFacts OfClass(const std::string& class_name) {
  WindowFacts w = Browser();
  w.class_name = class_name;
  return w;
}

std::string SwappedCase(std::string s) {
  for (char& c : s) {
    const unsigned char u = static_cast<unsigned char>(c);
    c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
  }
  return s;
}

// Written out here, not taken from the finder's list, so that a word
// misspelt there shows.
const char* const kNeverTheGame[] = {
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",
    "libBRDlg",
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "tSkMainForm",
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};

TEST(CandidateWindow, EveryWordOfTheSkippedClassesAnywhereInTheClassName) {
  static_assert(sizeof(kNeverTheGame) / sizeof(kNeverTheGame[0]) == kSkippedWindowClassCount,
                "forty words");
  ASSERT_TRUE(IsCandidateWindow(Browser()));
  for (const char* word : kNeverTheGame) {
    const std::string w = word;
    EXPECT_FALSE(IsCandidateWindow(OfClass(w))) << w;
    EXPECT_FALSE(IsCandidateWindow(OfClass("Tw" + w + "32"))) << "inside: " << w;
    // A part of the word is not the word: the whole of it must occur.
    EXPECT_TRUE(IsCandidateWindow(OfClass(w.substr(1)))) << "without its first: " << w;
    EXPECT_TRUE(IsCandidateWindow(OfClass(w.substr(0, w.size() - 1)))) << "without its last: " << w;
    // The test minds case.
    const std::string swapped = SwappedCase(w);
    if (swapped != w) {
      EXPECT_TRUE(IsCandidateWindow(OfClass(swapped))) << "case: " << w;
    }
  }
}

TEST(CandidateWindow, MoreThan450WideAndMoreThan400High) {
  struct Case {
    RECT rect;
    bool candidate;
  } cases[] = {
      {{0, 0, 451, 401}, true},
      {{0, 0, 450, 401}, false},
      {{0, 0, 451, 400}, false},
      {{0, 0, 450, 600}, false},
      {{0, 0, 800, 400}, false},
      {{-1000, -800, -549, -399}, true},   // 451 x 401 left of and above the screen
      {{-1000, -800, -550, -399}, false},
      {{2000, 1500, 2451, 1901}, true},
      {{2000, 1500, 2451, 1900}, false},
      {{500, 400, 0, 0}, false},          // turned round: no size
  };
  for (const Case& c : cases) {
    WindowFacts w = Browser();
    w.rect = c.rect;
    EXPECT_EQ(IsCandidateWindow(w), c.candidate)
        << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
  }
}

TEST(CandidateWindow, VisibleNotMinimisedTitledAndNoStore) {
  struct Case {
    const char* what;
    bool visible;
    bool minimised;
    const char* title;
    bool candidate;
  } cases[] = {
      {"a browser", true, false, "Solitaire - Browser", true},
      {"hidden", false, false, "Solitaire - Browser", false},
      {"minimised", true, true, "Solitaire - Browser", false},
      {"no title", true, false, "", false},
      {"store", true, false, "Microsoft Store", false},
      {"store inside", true, false, "Apps - Microsoft Store - Games", false},
      {"store, other case", true, false, "microsoft store", true},
      {"part of the store's name", true, false, "Microsoft Stor", true},
  };
  for (const Case& c : cases) {
    WindowFacts w = Browser();
    w.visible = c.visible;
    w.minimised = c.minimised;
    w.title = c.title;
    EXPECT_EQ(IsCandidateWindow(w), c.candidate) << c.what;
  }
}

}  // namespace
