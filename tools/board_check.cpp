// Renders a practice-board position, reads it with the board reader, and
// prints the truth and the reading side by side, pile by pile.
//
// Usage: board_check SEED MOVES [NOISE [ORIGIN_X ORIGIN_Y [LOOK]]]
// Exits 0 only when every pile reads as the truth (letters, colours and
// points).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/shared_values.h"
#include "practice/practice_board.h"
#include "practice/reading.h"
#include "practice/scenarios.h"
#include "practice/truth.h"

namespace {

std::string PileText(const std::vector<card>& pile) {
  std::string out;
  char buf[48];
  for (const card& c : pile) {
    std::snprintf(buf, sizeof buf, "%c%c/%d@%d,%d ", c.rank, c.suit, c.color, c.x, c.y);
    out += buf;
  }
  return out.empty() ? "-" : out;
}

bool Compare(const char* name, const std::vector<card>& truth, const std::vector<card>& read) {
  std::string t = PileText(truth);
  std::string r = PileText(read);
  bool same = t == r;
  std::printf("%-13s %s\n  truth: %s\n  read:  %s\n", name, same ? "ok" : "DIFFERS", t.c_str(),
              r.c_str());
  return same;
}

int Arg(int argc, char** argv, int i, int fallback) {
  return i < argc ? std::atoi(argv[i]) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: board_check SEED MOVES [NOISE [ORIGIN_X ORIGIN_Y [LOOK]]]\n");
    return 2;
  }
  practice::PracticeOptions o;
  o.seed = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
  int moves = Arg(argc, argv, 2, 0);
  o.noise = Arg(argc, argv, 3, 0);
  o.noise_seed = o.seed + 1u;
  o.origin_x = Arg(argc, argv, 4, practice::kDefaultOriginX);
  o.origin_y = Arg(argc, argv, 5, practice::kDefaultOriginY);
  o.looks.board = Arg(argc, argv, 6, 0);
  if (o.origin_x < practice::kMinOriginX || o.origin_x > practice::kMaxOriginX ||
      o.origin_y < practice::kMinOriginY || o.origin_y > practice::kMaxOriginY) {
    std::fprintf(stderr, "board_check: the origin must lie in (%d..%d, %d..%d)\n",
                 practice::kMinOriginX, practice::kMaxOriginX, practice::kMinOriginY,
                 practice::kMaxOriginY);
    return 2;
  }

  practice::PracticeBoard board(o);
  board.SetPosition(practice::PlayedPosition(o.seed, moves));
  practice::BoardTruth truth = practice::ReadRenderedBoard(board);

  bool all = Compare("waste", truth.board.waste, ScreenBoard.waste);
  for (int f = 0; f < 4; ++f) {
    std::string name = "foundation " + std::to_string(f);
    all = Compare(name.c_str(), truth.board.foundations[f], ScreenBoard.foundations[f]) && all;
  }
  for (int c = 0; c < 7; ++c) {
    std::string name = "column " + std::to_string(c);
    all = Compare(name.c_str(), truth.board.columns[c], ScreenBoard.columns[c]) && all;
  }
  std::printf("%s\n", all ? "the reading agrees with the truth" : "the reading DIFFERS");
  return all ? 0 : 1;
}
