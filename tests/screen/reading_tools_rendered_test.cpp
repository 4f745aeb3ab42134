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
#include "screen/image/capture.h"
#include "screen/image/color_match.h"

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

}  // namespace
