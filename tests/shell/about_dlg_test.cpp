// The About box run modally for real: its texts, the two links it paints
// itself, the hand cursor over them and the pages a click opens through the
// shell.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "res/resource.h"
#include "shell/about_dlg.h"
#include "shell/site_addresses.h"
#include "tests/shell/dialog_testing.h"
#include "tests/support/shell_redirects.h"

namespace {

using namespace dialog_test;

// The texts of the dialog's children, in template order.
std::vector<std::string> ChildTexts(HWND w) {
  std::vector<std::string> texts;
  for (HWND c = GetWindow(w, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) texts.push_back(Text(c));
  return texts;
}

// Nothing of the window or its children waits to be painted.
bool NothingToPaint(HWND w) {
  if (GetUpdateRect(w, nullptr, FALSE)) return false;
  for (HWND c = GetWindow(w, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
    if (GetUpdateRect(c, nullptr, FALSE)) return false;
  }
  return true;
}

// A point of the dialog in screen coordinates from client coordinates.
POINT ScreenPoint(HWND w, int x, int y) {
  POINT p{x, y};
  ClientToScreen(w, &p);
  return p;
}

TEST(AboutBox, ShowsTheProgramItsNoticesAndNothingElse) {
  CAboutDlg dialog;
  std::string title;
  std::vector<std::string> texts;
  HICON icon = nullptr;
  bool links_hidden = false;
  HFONT first_font = nullptr, second_font = nullptr, dialog_font = nullptr;
  std::string first, second;
  LOGFONTA small = {};
  INT_PTR result = RunModal(dialog, [&](HWND w) {
    UpdateWindow(w);
    PumpDialog();
    title = Text(w);
    texts = ChildTexts(w);
    icon = reinterpret_cast<HICON>(SendMessageA(GetWindow(w, GW_CHILD), STM_GETICON, 0, 0));
    links_hidden = !IsWindowVisible(GetDlgItem(w, IDC_ABOUT_WEBSITE_LINK)) &&
                   !IsWindowVisible(GetDlgItem(w, IDC_ABOUT_CONTACT_LINK));
    first_font = reinterpret_cast<HFONT>(SendMessageA(GetDlgItem(w, IDC_ABOUT_FIRST_NOTICE), WM_GETFONT, 0, 0));
    second_font = reinterpret_cast<HFONT>(SendMessageA(GetDlgItem(w, IDC_ABOUT_SECOND_NOTICE), WM_GETFONT, 0, 0));
    dialog_font = reinterpret_cast<HFONT>(SendMessageA(w, WM_GETFONT, 0, 0));
    first = Text(GetDlgItem(w, IDC_ABOUT_FIRST_NOTICE));
    second = Text(GetDlgItem(w, IDC_ABOUT_SECOND_NOTICE));
    GetObjectA(first_font, sizeof small, &small);
    Click(GetDlgItem(w, IDOK));
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(title, "About Tarrowin");
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_EQ(texts[1], "Tarrowin 6.2 - Pogo version");
  EXPECT_NE(texts[2].find("Copyright"), std::string::npos) << texts[2];
  EXPECT_NE(texts[2].find('\n'), std::string::npos) << "two lines";
  EXPECT_EQ(texts[3], "OK");
  EXPECT_EQ(texts[4], "Contact");
  EXPECT_EQ(texts[5], "Website");
  EXPECT_NE(icon, nullptr) << "the program's icon";
  EXPECT_TRUE(links_hidden);

  EXPECT_EQ(first, CAboutDlg::kCopyrightWarning);
  EXPECT_EQ(second, CAboutDlg::kTrademarkNotice);
  EXPECT_NE(first.find("copyright"), std::string::npos);
  EXPECT_NE(second.find("trademark"), std::string::npos);
  EXPECT_NEAR(static_cast<double>(first.size()), 246, 25);
  EXPECT_NEAR(static_cast<double>(second.size()), 372, 25);
  EXPECT_NE(first_font, nullptr);
  EXPECT_EQ(first_font, second_font);
  EXPECT_NE(first_font, dialog_font) << "small print, not the dialog's font";
  EXPECT_EQ(small.lfHeight, 11);
  EXPECT_EQ(small.lfWidth, 5);
  EXPECT_EQ(small.lfWeight, 200);
}

// The links are painted in blue inside their areas, and every repaint keeps
// the notices in small print.
TEST(AboutBox, PaintsItsLinksAndKeepsTheSmallPrint) {
  CAboutDlg dialog;
  int website_blue = 0, contact_blue = 0, elsewhere_blue = -1;
  std::vector<bool> small_after_repaint;
  RunModal(dialog, [&](HWND w) {
    SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    UpdateWindow(w);
    PumpDialogUntil([&] {
      ClientPixels pixels(w);
      return pixels.Count(ChildRect(GetDlgItem(w, IDC_ABOUT_WEBSITE_LINK)), RGB(0, 0, 255)) > 0;
    });
    ClientPixels pixels(w);
    const COLORREF blue = RGB(0, 0, 255);
    RECT website = ChildRect(GetDlgItem(w, IDC_ABOUT_WEBSITE_LINK));
    RECT contact = ChildRect(GetDlgItem(w, IDC_ABOUT_CONTACT_LINK));
    website_blue = pixels.Count(website, blue);
    contact_blue = pixels.Count(contact, blue);
    RECT client;
    GetClientRect(w, &client);
    elsewhere_blue = pixels.Count(client, blue) - website_blue - contact_blue;

    // Another window over the box and away, then plain repaints.
    HWND cover = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE | SS_BLACKRECT, 0, 0, 4000,
                                 4000, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    EXPECT_TRUE(PumpDialogUntil([&] { return NothingToPaint(cover); })) << "the cover never painted";
    DestroyWindow(cover);
    EXPECT_TRUE(PumpDialogUntil([&] { return NothingToPaint(w); })) << "the box never repainted what it uncovered";
    for (int i = 0; i < 3; ++i) {
      RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
      for (int id : {IDC_ABOUT_FIRST_NOTICE, IDC_ABOUT_SECOND_NOTICE}) {
        HFONT f = reinterpret_cast<HFONT>(SendMessageA(GetDlgItem(w, id), WM_GETFONT, 0, 0));
        small_after_repaint.push_back(f == dialog.small_print_font() && f != nullptr);
      }
    }
    Click(GetDlgItem(w, IDOK));
  });
  EXPECT_GT(website_blue, 20) << "the website link is painted in blue";
  EXPECT_GT(contact_blue, 20) << "the contact link is painted in blue";
  EXPECT_EQ(elsewhere_blue, 0) << "no blue outside the link areas";
  EXPECT_EQ(small_after_repaint, std::vector<bool>(6, true));
}

TEST(AboutBox, TheHandShowsOnlyOverTheLinks) {
  CAboutDlg dialog;
  const HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
  struct Spot {
    const char* where;
    bool hand;
    HCURSOR seen = nullptr;
  };
  std::vector<Spot> spots = {{"website", true}, {"contact", true}, {"blank area", false},
                             {"notice", false}, {"website again", true}};
  RunModal(dialog, [&](HWND w) {
    const POINT points[] = {
        CentreOf(GetDlgItem(w, IDC_ABOUT_WEBSITE_LINK)),
        CentreOf(GetDlgItem(w, IDC_ABOUT_CONTACT_LINK)),
        ScreenPoint(w, 4, ChildRect(GetDlgItem(w, IDC_ABOUT_CONTACT_LINK)).top - 20),
        CentreOf(GetDlgItem(w, IDC_ABOUT_SECOND_NOTICE)),
        CentreOf(GetDlgItem(w, IDC_ABOUT_WEBSITE_LINK)),
    };
    for (std::size_t i = 0; i < spots.size(); ++i) {
      MouseTo(POINT{points[i].x + 1, points[i].y});
      MouseTo(points[i]);
      spots[i].seen = GetCursor();
    }
    Click(GetDlgItem(w, IDOK));
  });
  for (const Spot& s : spots) EXPECT_EQ(s.seen == hand, s.hand) << s.where;
}

// A click on a link opens exactly its page; a click elsewhere opens none.
TEST(AboutBox, AClickOnALinkOpensItsPage) {
  test_shell::PageRecording recording(test_shell::WinePath(TW_PAGE_RECORDER));
  CAboutDlg dialog;
  std::vector<std::string> after_blank, after_website, after_contact;
  RunModal(dialog, [&](HWND w) {
    ClickAt(ScreenPoint(w, 4, ChildRect(GetDlgItem(w, IDC_ABOUT_CONTACT_LINK)).top - 20));
    ClickAt(CentreOf(GetDlgItem(w, IDC_ABOUT_FIRST_NOTICE)));
    after_blank = recording.PagesOpened();
    ClickAt(CentreOf(GetDlgItem(w, IDC_ABOUT_WEBSITE_LINK)));
    after_website = recording.PagesOpened();
    ClickAt(CentreOf(GetDlgItem(w, IDC_ABOUT_CONTACT_LINK)));
    after_contact = recording.PagesOpened();
    Key(VK_ESCAPE);
  });
  const std::string website = "https://www.tarrowin.example/";
  const std::string contact = "https://www.tarrowin.example/contact-support.php";
  EXPECT_TRUE(after_blank.empty());
  EXPECT_EQ(after_website, std::vector<std::string>{website});
  EXPECT_EQ(after_contact, (std::vector<std::string>{website, contact}));
}

// The click's own point decides, not where the cursor is by the time the
// press is handled.
TEST(AboutBox, AClickOpensTheLinkItWasMadeOnWhereverTheCursorIsNow) {
  test_shell::PageRecording recording(test_shell::WinePath(TW_PAGE_RECORDER));
  CAboutDlg dialog;
  std::vector<std::string> pages;
  RunModal(dialog, [&](HWND w) {
    MouseTo(CentreOf(GetDlgItem(w, IDC_ABOUT_FIRST_NOTICE)));
    POINT link = CentreOf(GetDlgItem(w, IDC_ABOUT_CONTACT_LINK));
    ScreenToClient(w, &link);
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(link.x, link.y));
    SendMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM(link.x, link.y));
    pages = recording.PagesOpened();
    Key(VK_ESCAPE);
  });
  EXPECT_EQ(pages, std::vector<std::string>{kContactAddress});
}

TEST(AboutBox, EscapeClosesIt) {
  CAboutDlg dialog;
  INT_PTR result = RunModal(dialog, [&](HWND) { Key(VK_ESCAPE); });
  EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
