// The suit reader by templates and the number readers on rendered practice
// frames: the frame is the window capture and the game origin is where the
// location step finds it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "practice/element_templates.h"
#include "practice/practice_board.h"
#include "practice/scenarios.h"
#include "practice/truth.h"
#include "screen/game_screen.h"
#include "screen/image/bitmap_tools.h"
#include "screen/image/capture.h"
#include "screen/image/color_match.h"
#include "screen/image/color_regions.h"
#include "screen/reading_tools.h"

namespace {

struct Placement {
  int ox, oy, noise;
};
const Placement kPlacements[] = {
    {practice::kDefaultOriginX, practice::kDefaultOriginY, 0},
    {practice::kMinOriginX, practice::kMinOriginY, 3},
    {practice::kMaxOriginX, practice::kMaxOriginY, 3},
    {23, 561, 0},
};

practice::PracticeOptions Options(const Placement& at, uint32_t seed) {
  practice::PracticeOptions o;
  o.seed = seed;
  o.origin_x = at.ox;
  o.origin_y = at.oy;
  o.noise = at.noise;
  o.noise_seed = seed * 31u + 7u;
  return o;
}

class RenderedReading : public testing::Test {
 protected:
  void SetUp() override { screen.GameWindow = reinterpret_cast<HWND>(static_cast<intptr_t>(1)); }
  void TearDown() override {
    WindowCapture = Picture();
    ColorTolerance = 0;
  }
  // Shows the board as the window capture, the game origin where its marker is.
  void Show(const practice::PracticeBoard& b) {
    WindowCapture = b.Render();
    screen.GameOrigin = practice::TruthOf(b).origin;
  }
  GameScreen screen;
};

TEST_F(RenderedReading, SuitByTemplatesOnEveryCardThatShowsASuitPicture) {
  int read = 0;
  for (const Placement& at : kPlacements) {
    for (int look = 0; look < practice::kBoardLooks; ++look) {
      for (int rotation = 0; rotation < 4; ++rotation) {
        practice::PracticeOptions o = Options(at, 5u + rotation);
        o.looks.board = look;
        practice::PracticeBoard b(o);
        practice::Klondike k = practice::SuitTemplatePosition(rotation);
        b.SetPosition(k);
        Show(b);
        // Each card's suit, read in a rectangle a little larger than its
        // picture: foundation aces by their small suit and centre pip,
        // exposed court cards by their pip.
        for (const practice::ShownTemplate& t : practice::ShownSuitTemplates(b)) {
          practice::Box box = practice::TemplateBox(t);
          RECT r{box.left - 3, box.top - 3, box.right + 3, box.bottom + 3};
          char want = 'X';
          for (int f = 0; f < 4; ++f) {
            POINT m = practice::FoundationMarker(b.origin(), f);
            if (box.left > m.x - 40 && box.right < m.x + 40 && box.top > m.y && box.bottom < m.y + 95)
              want = k.foundations[f].back().suit;
          }
          for (int c = 0; c < 7; ++c) {
            POINT m = practice::TableauCardMarker(b.origin(), k, c, 0);
            if (box.left > m.x - 40 && box.right < m.x + 40 && box.top > m.y && box.bottom < m.y + 95)
              want = k.columns[c].face_up.back().suit;
          }
          ASSERT_NE(want, 'X') << t.id;
          EXPECT_EQ(screen.ReadSuitByTemplates(r), want)
              << "template " << t.id << " look " << look << " rotation " << rotation
              << " noise " << at.noise;
          EXPECT_EQ(ColorTolerance, 0);
          ++read;
        }
        // The felt beside the foundations shows no suit.
        POINT f0 = practice::FoundationMarker(b.origin(), 0);
        EXPECT_EQ(screen.ReadSuitByTemplates(RECT{f0.x - 90, f0.y, f0.x - 60, f0.y + 30}), 'X');
      }
    }
  }
  EXPECT_GT(read, 0);
}

// Numbers drawn on the end screens: every digit in every place, numbers
// that end in the digits that once split in two (0, 6, 9), and the widest.
const int kNumbers[] = {0,    5,    10,   60,   99,   100,  606,  909,  1234,
                        5678, 9024, 6813, 8642, 7531, 4090, 96960, 12345, 99999};

TEST_F(RenderedReading, RightNumberReadsTheScoreOnBothEndScreensInEveryLook) {
  int read = 0;
  // The default origin without noise and a far corner with noise.
  for (const Placement& at : {kPlacements[0], kPlacements[2]}) {
    for (practice::Scenario& s : practice::ScreenScenarios(Options(at, 11u))) {
      const practice::Screen shown = s.board.screen();
      if (shown != practice::Screen::kScorePanel && shown != practice::Screen::kResults) continue;
      // The deal's own score and moves as play left them, then the table.
      std::vector<std::pair<int, int>> numbers = {{s.board.final_score(), s.board.final_moves()}};
      for (int n : kNumbers) numbers.push_back({n, n / 3});
      for (const auto& [score, moves] : numbers) {
        s.board.SetEndNumbers(score, moves);
        Show(s.board);
        EXPECT_EQ(screen.ReadRightNumber(), score)
            << s.name << " noise " << at.noise << " origin " << at.ox << "," << at.oy;
        ++read;
      }
    }
  }
  EXPECT_GT(read, 0);
}

// No practice screen shows the upper and lower left numbers: their digits
// are cut from the score strip, where the right reader reads them, and put
// in their boxes on a black capture that reaches past the boxes on every
// side. Each box holds a number of its own, in its middle or with one black
// column between the digits and its left or right side, which a box one
// column narrower would cut; a white row runs just above and just below it,
// which a box one row taller would take in.
TEST_F(RenderedReading, LeftNumbersReadTheDigitsInTheirBoxes) {
  practice::Scenario panel{"", practice::PracticeBoard(Options(kPlacements[0], 11u))};
  for (practice::Scenario& s : practice::ScreenScenarios(Options(kPlacements[0], 11u))) {
    if (s.board.screen() == practice::Screen::kScorePanel) panel = s;
  }
  ASSERT_EQ(panel.board.screen(), practice::Screen::kScorePanel);
  // The number's white digits with a black column and row around them.
  auto digits = [&](int n) {
    panel.board.SetEndNumbers(n, 0);
    const Picture frame = panel.board.Render();
    const POINT o = practice::TruthOf(panel.board).origin;
    Picture strip;
    CropBitmap(frame, o.x + kRightNumber.left, o.y + kRightNumber.top, o.x + kRightNumber.right,
               o.y + kRightNumber.bottom, strip);
    RECT ink{};
    EXPECT_TRUE(ColorBoundingBox(strip, RGB(255, 255, 255), 25, ink, 0)) << n;
    return CropBitmapHandle(ink.left - 1, ink.top - 1, ink.right + 1, ink.bottom + 1, strip);
  };
  // The boxes as offsets from the game origin, inclusive.
  const RECT upper_box{-184, -169, -107, -151};
  const RECT lower_box{-181, -147, -108, -124};
  const POINT origin{300, 260};
  enum Align { kLeft, kMiddle, kRight };
  auto put = [&](Picture& capture, const Picture& number, RECT box, Align align) {
    const int width = box.right - box.left + 1, height = box.bottom - box.top + 1;
    ASSERT_LE(number.width(), width);
    ASSERT_LE(number.height(), height);
    // The number's picture has its black column on either side.
    const int room = width - number.width();
    const int x = origin.x + box.left + (align == kLeft ? 0 : align == kRight ? room : room / 2);
    const int y = origin.y + box.top + (height - number.height()) / 2;
    PasteBitmap(x, y, x + number.width() - 1, y + number.height() - 1, number, capture);
    for (int fx = box.left - 2; fx <= box.right + 2; ++fx) {
      capture.SetPixel(origin.x + fx, origin.y + box.top - 1, RGB(255, 255, 255));
      capture.SetPixel(origin.x + fx, origin.y + box.bottom + 1, RGB(255, 255, 255));
    }
  };
  struct Case {
    int upper, lower;
    Align align;
  } cases[] = {{4090, 1234, kMiddle}, {606, 99999, kLeft}, {0, 5678, kRight},
               {96960, 7, kLeft},     {12345, 909, kRight}};
  for (const Case& c : cases) {
    Picture capture(2 * origin.x, 2 * origin.y);
    put(capture, digits(c.upper), upper_box, c.align);
    put(capture, digits(c.lower), lower_box, c.align);
    WindowCapture = capture;
    screen.GameOrigin = origin;
    EXPECT_EQ(screen.ReadUpperLeftNumber(), c.upper);
    EXPECT_EQ(screen.ReadLowerLeftNumber(), c.lower);
  }
}

}  // namespace
