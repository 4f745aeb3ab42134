#include "tools/glyph_frames.h"

#include "practice/klondike.h"
#include "practice/practice_board.h"
#include "practice/scenarios.h"

namespace {

constexpr int kNoiseLevels = 4;

// Page positions of the game origin: its corners of the allowed range and
// the default.
const POINT kOrigins[] = {
    {practice::kDefaultOriginX, practice::kDefaultOriginY},
    {practice::kMinOriginX, practice::kMinOriginY},
    {practice::kMaxOriginX, practice::kMaxOriginY},
    {practice::kMinOriginX + 7, practice::kMaxOriginY - 3},
};

practice::PracticeOptions Options(int look, POINT origin, bool noise, uint32_t seed) {
  practice::PracticeOptions o;
  o.seed = seed;
  o.origin_x = origin.x;
  o.origin_y = origin.y;
  o.looks.board = look;
  o.noise = noise ? kNoiseLevels : 0;
  o.noise_seed = seed * 7919u + 13u;
  return o;
}

void Add(std::vector<GlyphFrame>& frames, const practice::PracticeBoard& b) {
  GlyphFrame f;
  f.picture = b.Render();
  f.glyphs = practice::TruthOf(b).glyphs;
  frames.push_back(std::move(f));
}

// A position that shows card n, n + 1, ... of the deck in every place: three
// fanned waste cards, four foundations and a long run in every column.
practice::Klondike Coverage(int n, int fan, int face_down) {
  practice::Card deck[52];
  practice::NewDeck(deck);
  auto at = [&](int i) { return deck[((n + i) % 52 + 52) % 52]; };
  practice::Klondike k;
  for (int i = 0; i < 3; ++i) k.waste.push_back(at(2 - i));
  k.fan = fan;
  for (int f = 0; f < 4; ++f) k.foundations[f].push_back(at(3 + 13 * f));
  for (int c = 0; c < 7; ++c) {
    int down = (face_down + c) % 7;
    for (int d = 0; d < down; ++d) k.columns[c].face_down.push_back(at(40 + d));
    int up = 13 - down;
    for (int r = 0; r < up; ++r) k.columns[c].face_up.push_back(at(5 + 7 * c + r));
  }
  return k;
}

}  // namespace

std::vector<GlyphFrame> GlyphFrames(bool noise) {
  std::vector<GlyphFrame> frames;
  for (int look = 0; look < practice::kBoardLooks; ++look) {
    for (const POINT& origin : kOrigins) {
      // Every card in every waste slot, on every foundation and in many
      // tableau rows.
      for (int n = 0; n < 52; n += 1) {
        practice::PracticeBoard b(Options(look, origin, noise, 100u + n));
        b.SetPosition(Coverage(n, 1 + n % 3, n % 5));
        Add(frames, b);
      }
      // Positions reached by play.
      for (uint32_t seed = 1; seed <= 12; ++seed) {
        for (int moves : {0, 20, 60}) {
          practice::PracticeBoard b(Options(look, origin, noise, seed));
          b.SetPosition(practice::PlayedPosition(seed, moves));
          Add(frames, b);
        }
      }
    }
  }
  // Every game screen in every look; the end screens show white digits,
  // here every digit in every place of a four-digit number.
  const int kEndNumbers[][2] = {{1357, 2468}, {9024, 6813}, {5790, 3146}, {8642, 975},
                                {7531, 60}, {4, 8}};
  for (const POINT& origin : kOrigins) {
    practice::PracticeOptions base = Options(-1, origin, noise, 7u);
    for (practice::Scenario& s : practice::ScreenScenarios(base)) {
      for (const auto& numbers : kEndNumbers) {
        s.board.SetEndNumbers(numbers[0], numbers[1]);
        Add(frames, s.board);
      }
    }
  }
  return frames;
}
