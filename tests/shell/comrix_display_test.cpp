// The status display in the skinned dialog, painted for real under Wine:
// the element capture, the board thumbnail, the hint markers at their
// points and the paints after which they vanish.
#include <windows.h>

#include <gtest/gtest.h>

#include "base/geometry.h"
#include "model/shared_values.h"
#include "shell/buffer_dc.h"
#include "tests/shell/shell_ui_testing.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kMarkerRed = RGB(0xE0, 0x24, 0x24);
constexpr COLORREF kMarkerEdge = RGB(0x8C, 0x0F, 0x0F);

Picture Solid(int w, int h, COLORREF c) {
  Picture p(w, h);
  p.Fill(c);
  return p;
}

// A screen-flags text of 19 characters with "X" at the positions given.
std::string Flags(std::initializer_list<int> xs) {
  std::string s(19, '.');
  for (int j : xs) s[static_cast<size_t>(j)] = 'X';
  return s;
}

class Display : public SkinnedWindow {
 protected:
  void SetUp() override {
    for (CTransBmp& c : ElementCaptures) c.Clear();
    BoardThumbnail.Clear();
    BoardThumbnailRect = RECT{0, 0, 0, 0};
    HintBlinkPhase = 0;
    HintPaintCount = 0;
    for (POINT& p : LastHintPoints) p = POINT{0, 0};
    MoveFrom = POINT{-1, -1};
    MoveTo = POINT{-1, -1};
    SkinnedWindow::SetUp();
    display_ = dialog_.GetDlgItem(IDC_STATUS_DISPLAY);
    // The board as the screen reader captures it: 734 x 474, four coloured
    // quarters, the lower right one white (transparent).
    Picture board(734, 474);
    for (int y = 0; y < 474; ++y) {
      for (int x = 0; x < 734; ++x) {
        COLORREF c = y < 237 ? (x < 367 ? RGB(200, 40, 40) : RGB(40, 40, 200))
                             : (x < 367 ? RGB(230, 200, 40) : kWhite);
        board.SetPixel(x, y, c);
      }
    }
    board_ = board;
  }
  void TearDown() override {
    SkinnedWindow::TearDown();
    for (CTransBmp& c : ElementCaptures) c.Clear();
    BoardThumbnail.Clear();
  }

  // One paint of the display, and its pixels.
  Picture PaintOnce() {
    Repaint(display_);
    return ClientPixels(display_);
  }
  // The skin's pixel under a point of the display.
  COLORREF SkinAt(int x, int y) const { return skin_.GetPixel(x + 8, y + 11); }
  // A marker points at (x, y): its tip there and its body just above.
  static bool MarkerAt(const Picture& p, POINT at) {
    return p.GetPixel(at.x, at.y - 4) == kMarkerRed && p.GetPixel(at.x, at.y - 8) == kMarkerRed;
  }

  HWND display_ = nullptr;
  Picture board_;
};

TEST_F(Display, WithoutAStateShowsItsBackgroundAndMovesNoCounter) {
  MoveFrom = POINT{100, 100};
  BoardThumbnailRect = RECT{0, 0, 733, 473};
  dialog_.Display.SetHint(ActionList{kActionPlayMove});
  const Picture p = PaintOnce();
  EXPECT_EQ(p.GetPixel(5, 5), SkinAt(5, 5));
  EXPECT_EQ(p.GetPixel(150, 120), SkinAt(150, 120));
  EXPECT_EQ(HintPaintCount, 0);
  EXPECT_EQ(dialog_.Display.CountHintPoints(), 1) << "points are kept until a paint with a state";
}

TEST_F(Display, ShowsTheCaptureOfTheFirstElementFound) {
  ElementCaptures[3].Attach(Solid(30, 20, RGB(10, 120, 220)));
  ElementCaptures[9].Attach(Solid(30, 20, RGB(220, 120, 10)));
  ElementCaptures[10].Attach(Solid(30, 20, RGB(120, 220, 10)));
  BoardThumbnailRect = RECT{0, 0, 733, 473};
  BoardThumbnail.Attach(board_);
  struct Case {
    std::string flags;
    POINT at;          // where a capture shows, (-1,-1) for the thumbnail
    COLORREF colour;
  } cases[] = {
      {Flags({3, 9}), {60, 80}, RGB(10, 120, 220)},  // element 3 only
      {Flags({9}), {60, 60}, RGB(220, 120, 10)},     // a deal has ended
      {Flags({10}), {-1, -1}, 0},                    // 10 needs the hint at its mark
      {Flags({}), {-1, -1}, 0},
  };
  for (const Case& c : cases) {
    dialog_.Display.SetState(c.flags);
    const Picture p = PaintOnce();
    if (c.at.x >= 0) {
      EXPECT_EQ(p.GetPixel(c.at.x + 15, c.at.y + 10), c.colour) << c.flags;
      EXPECT_EQ(p.GetPixel(c.at.x - 2, c.at.y - 2), SkinAt(c.at.x - 2, c.at.y - 2)) << c.flags;
    } else {
      EXPECT_EQ(p.GetPixel(30, 30), RGB(200, 40, 40)) << c.flags << ": the thumbnail";
    }
  }
  // After a give-up hint, element 10's capture shows at (60, 61).
  dialog_.Display.SetHint(ActionList{kActionGiveUp});
  EXPECT_TRUE(PointsEqual(dialog_.Display.hint_point(0), POINT{60, 61}));
  dialog_.Display.SetState(Flags({10}));
  const Picture p = PaintOnce();
  EXPECT_EQ(p.GetPixel(60 + 15, 61 + 15), RGB(120, 220, 10));
}

TEST_F(Display, ShowsTheBoardThumbnailScaledAndTransparent) {
  BoardThumbnailRect = RECT{100, 50, 833, 523};  // 734 x 474, inclusive
  BoardThumbnail.Attach(board_);
  dialog_.Display.SetState(Flags({}));
  const Picture p = PaintOnce();
  // 210 x 160 at (1, 6): quarters of 105 x 80.
  EXPECT_EQ(p.GetPixel(1 + 50, 6 + 40), RGB(200, 40, 40));
  EXPECT_EQ(p.GetPixel(1 + 160, 6 + 40), RGB(40, 40, 200));
  EXPECT_EQ(p.GetPixel(1 + 50, 6 + 120), RGB(230, 200, 40));
  EXPECT_EQ(p.GetPixel(1 + 160, 6 + 120), SkinAt(1 + 160, 6 + 120)) << "white is transparent";
  EXPECT_EQ(p.GetPixel(1 + 210, 6 + 40), SkinAt(1 + 210, 6 + 40)) << "nothing right of 210";
  EXPECT_EQ(p.GetPixel(1 + 50, 6 + 160), SkinAt(1 + 50, 6 + 160)) << "nothing below 160";
  EXPECT_EQ(p.GetPixel(0, 3), SkinAt(0, 3));
}

TEST_F(Display, MarkersPointAtTheMovesCardsOnTheThumbnail) {
  BoardThumbnailRect = RECT{100, 50, 833, 523};
  BoardThumbnail.Attach(board_);
  struct Case {
    POINT from, to;
    std::vector<POINT> expected;
  } cases[] = {
      // The rectangle's corner is the thumbnail's origin; scale 210/734, 160/474.
      {{100, 50}, {-1, -1}, {{1, 6}}},
      {{467, 287}, {200, 150}, {{1 + 105, 6 + 80}, {1 + 28, 6 + 33}}},
  };
  for (const Case& c : cases) {
    MoveFrom = c.from;
    MoveTo = c.to;
    dialog_.Display.SetHint(ActionList{kActionPlayMove});
    ASSERT_EQ(dialog_.Display.CountHintPoints(), static_cast<int>(c.expected.size()));
    for (size_t k = 0; k < c.expected.size(); ++k) {
      EXPECT_TRUE(PointsEqual(dialog_.Display.hint_point(static_cast<int>(k)), c.expected[k]))
          << dialog_.Display.hint_point(static_cast<int>(k)).x << ","
          << dialog_.Display.hint_point(static_cast<int>(k)).y;
    }
    dialog_.Display.SetState(Flags({}));
    const Picture p = PaintOnce();
    for (const POINT& at : c.expected) {
      if (at.y >= 8) {
        EXPECT_TRUE(MarkerAt(p, at)) << at.x << "," << at.y;
      }
      EXPECT_EQ(p.GetPixel(at.x, at.y), kMarkerEdge) << "the tip touches the point";
    }
  }
}

TEST_F(Display, AnElementHintPointsAtItsMark) {
  ElementCaptures[4].Attach(Solid(30, 20, RGB(10, 120, 220)));
  dialog_.Display.SetHint(ActionList{4});
  ASSERT_TRUE(PointsEqual(dialog_.Display.hint_point(0), POINT{60, 80}));
  dialog_.Display.SetState(Flags({4}));
  EXPECT_TRUE(MarkerAt(PaintOnce(), POINT{60, 80}));
  dialog_.Display.SetHint(ActionList{});
  EXPECT_EQ(dialog_.Display.CountHintPoints(), 0) << "an empty list points nowhere";
}

TEST_F(Display, MarkersVanishAfterTheirPaints) {
  BoardThumbnailRect = RECT{0, 0, 733, 473};
  const POINT from{300, 300};
  const POINT at{1 + 300 * 210 / 734, 6 + 300 * 160 / 474};
  MoveFrom = from;
  struct Case {
    bool always_hint;
    std::vector<bool> shown;  // paint by paint
  } cases[] = {
      {false, {true, false, false}},  // drawn once, dropped in that paint
      {true, {true, false, true, false, true, false, true, false, false}},  // blinks, dropped in the 7th
  };
  for (const Case& c : cases) {
    dialog_.always_hint = c.always_hint;
    dialog_.Display.SetState(Flags({}));
    dialog_.Display.SetHint(ActionList{kActionPlayMove});
    for (size_t paint = 0; paint < c.shown.size(); ++paint) {
      EXPECT_EQ(MarkerAt(PaintOnce(), at), c.shown[paint])
          << "always hint " << c.always_hint << ", paint " << paint + 1;
    }
    EXPECT_EQ(dialog_.Display.CountHintPoints(), 0);
    // A new hint shows at once, whatever the blink phase was.
    HintBlinkPhase = 1;
    MoveFrom = POINT{from.x + 50, from.y};
    dialog_.Display.SetHint(ActionList{kActionPlayMove});
    EXPECT_EQ(HintBlinkPhase, 0);
    PaintOnce();
    MoveFrom = from;
  }
}

TEST_F(Display, ARenewedHintKeepsBlinking) {
  dialog_.always_hint = true;
  BoardThumbnailRect = RECT{0, 0, 733, 473};
  MoveFrom = POINT{300, 300};
  const POINT at{1 + 300 * 210 / 734, 6 + 300 * 160 / 474};
  dialog_.Display.SetState(Flags({}));
  // The monitor renews the same hint before every paint: it stays and
  // blinks, drawn in every second paint, well past seven paints.
  std::vector<bool> shown;
  for (int paint = 0; paint < 10; ++paint) {
    dialog_.Display.SetHint(ActionList{kActionPlayMove});
    shown.push_back(MarkerAt(PaintOnce(), at));
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true, false, true, false, true, false}));
}

TEST(BufferDC, WithoutAWindowDrawsNothingAndReleasesNothing) {
  CBufferDC dc(nullptr);
  EXPECT_FALSE(dc.buffered());
  EXPECT_EQ(dc.get(), nullptr);
  dc.CopyToPaintDC();
  EXPECT_EQ(dc.SetBoundsRect(nullptr, DCB_ENABLE), 0u);
  EXPECT_FALSE(dc.RestoreDC(-1));
}

}  // namespace
