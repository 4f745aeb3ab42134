// The skinned dialog on the main dialog's template, painted for real under
// Wine: the skin, the text slots, the AutoPlay and Collapse looks, the
// collapsed window.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/play_loop.h"
#include "tests/shell/shell_ui_testing.h"

namespace {

// Pixels of a picture that differ from the skin's, over a rectangle of the
// client area; the skin read from row `skin_row` for client row 0.
int DiffersFromSkin(const Picture& client, const Picture& skin, RECT r, int skin_row = 0) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (client.GetPixel(x, y) != skin.GetPixel(x, y + skin_row)) ++n;
    }
  }
  return n;
}

// Pixels of exactly this colour in a rectangle.
int CountColour(const Picture& p, RECT r, COLORREF c) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) n += p.GetPixel(x, y) == c ? 1 : 0;
  }
  return n;
}

TEST_F(SkinnedWindow, TheClientAreaIsTheSkinsSize) {
  RECT c;
  GetClientRect(dialog_.hwnd(), &c);
  EXPECT_EQ(c.right, skin_.width());
  EXPECT_EQ(c.bottom, skin_.height());
}

TEST_F(SkinnedWindow, PaintsTheSkinWhereNoControlIs) {
  // Frame, stats strip and status strip: everything but the display, the
  // buttons and the text slots (all empty here) shows the skin.
  const RECT areas[] = {
      {0, 0, 227, 9},      // the frame above the display
      {0, 190, 227, 232},  // stats strip
      {0, 302, 227, 328},  // status strip
      {0, 232, 11, 302},   // the wells' left edge
      {104, 232, 123, 302},
  };
  for (const RECT& r : areas) {
    EXPECT_TRUE(PumpUntil([&] { return DiffersFromSkin(ClientPixels(dialog_.hwnd()), skin_, r) == 0; }))
        << r.left << "," << r.top << " " << DiffersFromSkin(ClientPixels(dialog_.hwnd()), skin_, r)
        << " pixels differ";
  }
  // The display with nothing to show paints the skin's display area too.
  RECT display = ChildRect(dialog_.GetDlgItem(IDC_STATUS_DISPLAY));
  EXPECT_EQ(display.left, 8);
  EXPECT_EQ(display.top, 11);
  EXPECT_TRUE(PumpUntil([&] { return DiffersFromSkin(ClientPixels(dialog_.hwnd()), skin_, display) == 0; }));
}

// The status line clips what does not fit: each text that says why play
// waits fits whole, in the line's font as this system draws it.
TEST_F(SkinnedWindow, EveryWaitTextFitsTheStatusLine) {
  ASSERT_TRUE(dialog_.SetText(kStatusSlot, "Monitoring game...", TRUE));
  ASSERT_TRUE(PumpUntil([&] { return dialog_.text_font() != nullptr; })) << "no paint made the font";
  std::vector<std::string> texts{kStatusMonitoring};
  for (PlayWait w : {PlayWait::kNotLocated, PlayWait::kNotInFront, PlayWait::kButtonDown,
                     PlayWait::kOffScreen, PlayWait::kOwnWindow, PlayWait::kOtherWindow,
                     PlayWait::kOutsideWindow}) {
    texts.push_back(WaitReason(w));
  }
  const RECT line = dialog_.text_rect(kStatusSlot);
  HDC dc = GetDC(dialog_.hwnd());
  HGDIOBJ before = SelectObject(dc, dialog_.text_font());
  for (const std::string& text : texts) {
    RECT r{0, 0, 0, 0};
    DrawTextA(dc, text.c_str(), -1, &r, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_LE(r.right, line.right - line.left) << "\"" << text << "\" is cut off";
  }
  SelectObject(dc, before);
  ReleaseDC(dialog_.hwnd(), dc);
}

TEST_F(SkinnedWindow, TextSlotsShowWhatSetTextWrote) {
  struct Case {
    unsigned slot;
    const char* text;
    COLORREF colour;
  } cases[] = {
      {0, "Reading the board", RGB(255, 255, 255)}, {1, "01:23", RGB(255, 255, 255)},
      {2, "Games: 12", RGB(0, 0, 0)},               {3, "Screen: 3:12,40", RGB(0, 0, 0)},
      {5, "Won: 7", RGB(0, 0, 0)},
  };
  for (const Case& c : cases) {
    const RECT r = dialog_.text_rect(c.slot);
    ASSERT_GT(r.right, r.left) << c.slot;
    EXPECT_EQ(CountColour(ClientPixels(dialog_.hwnd()), r, c.colour),
              CountColour(skin_, r, c.colour)) << "slot " << c.slot << " is empty at first";
    EXPECT_TRUE(dialog_.SetText(c.slot, c.text, TRUE));
    EXPECT_TRUE(PumpUntil([&] {
      return CountColour(ClientPixels(dialog_.hwnd()), r, c.colour) > CountColour(skin_, r, c.colour) + 20;
    })) << "slot " << c.slot << " shows its text in its colour";
  }
  // Emptied, a slot shows the skin again (slot 3 overlaps slot 2's right
  // end, so that part is left out).
  dialog_.SetText(2, "", TRUE);
  RECT slot2 = dialog_.text_rect(2);
  slot2.right = dialog_.text_rect(3).left;
  EXPECT_TRUE(PumpUntil([&] { return DiffersFromSkin(ClientPixels(dialog_.hwnd()), skin_, slot2) == 0; }));
}

TEST_F(SkinnedWindow, ASlotBeyondTheSixChangesNothing) {
  dialog_.SetText(5, "Won: 1", TRUE);
  UpdateWindow(dialog_.hwnd());
  const Picture before = ClientPixels(dialog_.hwnd());
  EXPECT_FALSE(dialog_.SetText(6, "Won: 2", TRUE));
  EXPECT_FALSE(dialog_.SetText(0xFFFFFFFFu, "x", TRUE));
  Repaint(dialog_.hwnd());
  WaitPumping(20);
  EXPECT_EQ(ClientPixels(dialog_.hwnd()), before);
}

TEST_F(SkinnedWindow, SlotsAreLaidOutFromTheBottomAndKeptWhenMinimised) {
  // The client area is 227 x 328: slot 0 lies on the status strip.
  const RECT r0 = dialog_.text_rect(0);
  EXPECT_EQ(r0.left, 9);
  EXPECT_EQ(r0.top, 308);
  EXPECT_EQ(r0.right, 152);
  EXPECT_EQ(r0.bottom, 325);
  const RECT r4 = dialog_.text_rect(4);
  EXPECT_EQ(r4.left, 112);
  EXPECT_EQ(r4.top, 210);
  SendMessageA(dialog_.hwnd(), WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0));
  EXPECT_EQ(dialog_.text_rect(0).top, 308);
  EXPECT_EQ(dialog_.text_rect(4).top, 210);
}

TEST_F(SkinnedWindow, TheTextFontIsThirteenPixelsHighArial) {
  ASSERT_NE(dialog_.text_font(), nullptr) << "the first paint makes it";
  LOGFONTA font = {};
  ASSERT_NE(GetObjectA(dialog_.text_font(), sizeof font, &font), 0);
  EXPECT_EQ(font.lfHeight, -13);
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
  EXPECT_STREQ(font.lfFaceName, "Arial");
}

TEST_F(SkinnedWindow, TheButtonsStartWithTheirFaces) {
  EXPECT_TRUE(ShowsFace(dialog_.autoplay(), IDB_AUTOPLAY_NORMAL));
  EXPECT_TRUE(ShowsFace(dialog_.show_hint(), IDB_SHOW_HINT_NORMAL))
      << "reloading the faces clears the default button's light";
  EXPECT_TRUE(ShowsFace(dialog_.play_hint(), IDB_PLAY_HINT_NORMAL));
  EXPECT_TRUE(ShowsFace(dialog_.collapse(), IDB_COLLAPSE_NORMAL));
}

TEST_F(SkinnedWindow, AutoPlayStateSwitchesFacesAndTheHintButtons) {
  dialog_.SetAutoPlayState(TRUE);
  EXPECT_TRUE(ShowsFace(dialog_.autoplay(), IDB_STOP_NORMAL));
  EXPECT_FALSE(IsWindowEnabled(dialog_.show_hint().hwnd()));
  EXPECT_FALSE(IsWindowEnabled(dialog_.play_hint().hwnd()));
  EXPECT_TRUE(ShowsFace(dialog_.show_hint(), IDB_SHOW_HINT_DISABLED));
  EXPECT_TRUE(ShowsFace(dialog_.play_hint(), IDB_PLAY_HINT_DISABLED));
  dialog_.SetAutoPlayState(FALSE);
  EXPECT_TRUE(ShowsFace(dialog_.autoplay(), IDB_AUTOPLAY_NORMAL));
  EXPECT_TRUE(IsWindowEnabled(dialog_.show_hint().hwnd()));
  EXPECT_TRUE(IsWindowEnabled(dialog_.play_hint().hwnd()));
  EXPECT_TRUE(ShowsFace(dialog_.show_hint(), IDB_SHOW_HINT_NORMAL));
}

TEST_F(SkinnedWindow, CollapsingShowsTheSkinFromRow232AndKeepsTheSlots) {
  RECT expanded;
  GetWindowRect(dialog_.hwnd(), &expanded);
  dialog_.SetText(0, "Ready", TRUE);
  dialog_.ToggleCollapse();
  RECT collapsed;
  GetWindowRect(dialog_.hwnd(), &collapsed);
  EXPECT_EQ(collapsed.bottom - collapsed.top, expanded.bottom - expanded.top - 232);
  EXPECT_EQ(collapsed.right - collapsed.left, expanded.right - expanded.left);
  RECT client;
  GetClientRect(dialog_.hwnd(), &client);
  ASSERT_EQ(client.bottom, 328 - 232);
  EXPECT_TRUE(ShowsFace(dialog_.collapse(), IDB_EXPAND_NORMAL));
  EXPECT_TRUE(ShowsFace(dialog_.autoplay(), IDB_AUTOPLAY_NORMAL));
  EXPECT_EQ(ChildRect(dialog_.autoplay().hwnd()).top, 235 - 232);
  // The frame between the wells and the status strip, drawn from row 232 on.
  const RECT frame[] = {{0, 0, 227, 3}, {104, 0, 123, 70}, {152, 70, 227, 96}};
  for (const RECT& r : frame) {
    EXPECT_TRUE(PumpUntil([&] { return DiffersFromSkin(ClientPixels(dialog_.hwnd()), skin_, r, 232) == 0; }))
        << r.left << "," << r.top;
  }
  // Slot 0 stays on the status strip, the same distance from the bottom.
  EXPECT_EQ(dialog_.text_rect(0).top, 96 - 20);
  const RECT slot0 = dialog_.text_rect(0);
  EXPECT_TRUE(PumpUntil([&] {
    return CountColour(ClientPixels(dialog_.hwnd()), slot0, RGB(255, 255, 255)) > 20;
  }));

  // Collapsed, AutoPlay's end keeps Show Hint disabled and enables Play Hint.
  dialog_.SetAutoPlayState(TRUE);
  dialog_.SetAutoPlayState(FALSE);
  EXPECT_FALSE(IsWindowEnabled(dialog_.show_hint().hwnd()));
  EXPECT_TRUE(IsWindowEnabled(dialog_.play_hint().hwnd()));

  dialog_.ToggleCollapse();
  RECT again;
  GetWindowRect(dialog_.hwnd(), &again);
  EXPECT_EQ(again.bottom - again.top, expanded.bottom - expanded.top);
  EXPECT_EQ(ChildRect(dialog_.autoplay().hwnd()).top, 235);
  EXPECT_TRUE(ShowsFace(dialog_.collapse(), IDB_COLLAPSE_NORMAL));
  EXPECT_TRUE(PumpUntil([&] { return DiffersFromSkin(ClientPixels(dialog_.hwnd()), skin_, RECT{0, 0, 227, 9}) == 0; }));
}

}  // namespace
