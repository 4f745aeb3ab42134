// The board reader reads every practice-board position exactly: the cards'
// letters, colours and points equal the board's truth.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model/shared_values.h"
#include "practice/klondike.h"
#include "practice/layout.h"
#include "practice/practice_board.h"
#include "practice/reading.h"
#include "practice/scenarios.h"
#include "practice/truth.h"

namespace {

std::string Describe(const card& c) {
  std::ostringstream s;
  s << c.rank << c.suit << "/" << c.color << "@" << c.x << "," << c.y;
  return s.str();
}

std::string Describe(const std::vector<card>& pile) {
  std::string out;
  for (const card& c : pile) out += Describe(c) + " ";
  return out;
}

// Letters, colours and points, pile by pile; the message names the pile.
void ExpectSameBoard(const mainType& truth, const mainType& read, const std::string& what) {
  auto same = [](const std::vector<card>& a, const std::vector<card>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i].rank != b[i].rank || a[i].suit != b[i].suit || a[i].color != b[i].color ||
          a[i].x != b[i].x || a[i].y != b[i].y) {
        return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(same(truth.waste, read.waste))
      << what << " waste\n truth " << Describe(truth.waste) << "\n read  " << Describe(read.waste);
  for (int f = 0; f < 4; ++f) {
    EXPECT_TRUE(same(truth.foundations[f], read.foundations[f]))
        << what << " foundation " << f << "\n truth " << Describe(truth.foundations[f])
        << "\n read  " << Describe(read.foundations[f]);
  }
  for (int c = 0; c < 7; ++c) {
    EXPECT_TRUE(same(truth.columns[c], read.columns[c]))
        << what << " column " << c << "\n truth " << Describe(truth.columns[c]) << "\n read  "
        << Describe(read.columns[c]);
  }
}

void ReadAndCompare(const practice::PracticeBoard& b, const std::string& what) {
  practice::BoardTruth truth = practice::ReadRenderedBoard(b);
  ExpectSameBoard(truth.board, ScreenBoard, what);
}

practice::PracticeOptions Options(int look, int ox, int oy, int noise, uint32_t seed) {
  practice::PracticeOptions o;
  o.seed = seed;
  o.origin_x = ox;
  o.origin_y = oy;
  o.looks.board = look;
  o.noise = noise;
  o.noise_seed = seed + 1000u;
  return o;
}

struct Placement {
  int look, ox, oy, noise;
};
const Placement kPlacements[] = {
    {0, practice::kDefaultOriginX, practice::kDefaultOriginY, 0},
    {1, practice::kMinOriginX, practice::kMinOriginY, 3},
    {0, practice::kMaxOriginX, practice::kMaxOriginY, 3},
    {1, 23, 561, 0},
};

TEST(BoardReader, ReadsPlayedPositionsExactly) {
  // 4 placements x 25 seeds x 5 lengths of play: 500 positions.
  int positions = 0;
  for (const Placement& p : kPlacements) {
    for (uint32_t seed = 1; seed <= 25; ++seed) {
      for (int moves : {0, 7, 25, 60, 140}) {
        practice::PracticeBoard b(Options(p.look, p.ox, p.oy, p.noise, seed));
        b.SetPosition(practice::PlayedPosition(seed * 31u + p.look, moves));
        std::ostringstream what;
        what << "seed " << seed << " moves " << moves << " look " << p.look << " origin " << p.ox
             << "," << p.oy << " noise " << p.noise;
        ReadAndCompare(b, what.str());
        ++positions;
        if (HasFailure()) return;  // one position's report is enough to go on
      }
    }
  }
  EXPECT_EQ(positions, 500);
}

// Positions built by hand for the rare places: all thirteen rows of a
// column, every card in every waste slot and on every foundation, empty
// columns and an empty waste.
practice::Klondike Crowded(int n, int fan) {
  practice::Card deck[52];
  practice::NewDeck(deck);
  auto at = [&](int i) { return deck[(n + i) % 52]; };
  practice::Klondike k;
  for (int i = 0; i < 3; ++i) k.waste.push_back(at(2 - i));
  k.fan = fan;
  for (int f = 0; f < 4; ++f) k.foundations[f].push_back(at(3 + 13 * f));
  for (int c = 0; c < 7; ++c) {
    if (c == n % 7) continue;  // one empty column
    for (int r = 0; r < 13; ++r) k.columns[c].face_up.push_back(at(5 + 7 * c + r));
  }
  return k;
}

TEST(BoardReader, ReadsEveryCardInEveryPlace) {
  for (const Placement& p : kPlacements) {
    for (int n = 0; n < 52; ++n) {
      practice::PracticeBoard b(Options(p.look, p.ox, p.oy, p.noise, 500u + n));
      b.SetPosition(Crowded(n, 1 + n % 3));
      ReadAndCompare(b, "crowded " + std::to_string(n) + " look " + std::to_string(p.look));
      if (HasFailure()) return;
    }
  }
}

TEST(BoardReader, AnEmptyBoardReadsEmpty) {
  practice::PracticeBoard b(Options(0, practice::kDefaultOriginX, practice::kDefaultOriginY, 0, 1));
  b.SetPosition(practice::Klondike());
  ReadAndCompare(b, "empty");
  EXPECT_EQ(ScreenBoard.CardCount(), 0);
}

TEST(BoardReader, AWonBoardShowsFourKings) {
  practice::PracticeBoard b(Options(1, practice::kDefaultOriginX, practice::kDefaultOriginY, 2, 1));
  b.SetPosition(practice::WonPosition());
  ReadAndCompare(b, "won");
  for (int f = 0; f < 4; ++f) {
    ASSERT_EQ(ScreenBoard.foundations[f].size(), 1u);
    EXPECT_EQ(ScreenBoard.foundations[f][0].rank, 'K');
  }
}

// The waste shows fewer than three cards when its marker stands within
// 5 px of the one- or two-card point, 5 px included. The frame is a fan of
// three moved so that its playable card's marker lies at offset (dx, dy)
// from one of those points: the cards under it stay where the reader would
// look for the other slots, so reading too many slots reads them as well.
TEST(BoardReader, WasteMarkerWithinFivePixelsOfACardCountPoint) {
  struct Case {
    int shown;   // the point the marker is moved near: 1 or 2 cards
    int dx, dy;  // the marker's offset from that point
    size_t read;
  } cases[] = {
      {1, 0, 0, 1}, {1, 5, 0, 1}, {1, -3, 4, 1}, {1, 0, 5, 1}, {1, 6, 0, 3}, {1, 4, 4, 3},
      {2, 0, 0, 2}, {2, -5, 0, 2}, {2, 4, 3, 2}, {2, 6, 0, 3}, {2, -4, 4, 3},
  };
  practice::PracticeBoard b(
      Options(0, practice::kDefaultOriginX, practice::kDefaultOriginY, 0, 1));
  practice::Klondike k;
  k.waste = {{9, 'C'}, {4, 'H'}, {12, 'S'}};
  k.fan = 3;
  b.SetPosition(k);
  const Picture fan = b.Render();
  const POINT o = b.origin();
  const int three = practice::kWasteMarkerX[2];
  // The fan's cards and the felt around them, clear of the stock and the
  // foundations.
  const int left = o.x + 170, right = o.x + 330, top = o.y - 515, bottom = o.y - 385;
  for (const Case& c : cases) {
    const int dx = practice::kWasteMarkerX[c.shown - 1] + c.dx - three;
    Picture frame = fan;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) frame.SetPixel(x + dx, y + c.dy, fan.GetPixel(x, y));
    }
    practice::ReadFrame(frame, o);
    const std::string what = std::to_string(c.shown) + " card point + (" +
                             std::to_string(c.dx) + "," + std::to_string(c.dy) + ")";
    ASSERT_EQ(ScreenBoard.waste.size(), c.read) << what;
    EXPECT_EQ(ScreenBoard.waste[0].rank, 'Q') << what;
    EXPECT_EQ(ScreenBoard.waste[0].suit, 'S') << what;
  }
}

}  // namespace
