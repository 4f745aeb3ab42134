// One card as read from the screen: its colour, suit and rank letters and
// where its rank mark sits in game-window coordinates. A letter that was not
// read is '.'.
#pragma once

class card {
 public:
  card();
  card(const card&) = default;
  card& operator=(const card&) = default;
  virtual ~card();

  // Rank numbers: 'A' is 1, '2'..'9' are 2..9, 'T' 10, 'J' 11, 'Q' 12, 'K' 13.
  // Anything else is rank 0 and gives the letter '.'.
  static char RankToChar(int rank);
  static int CharToRank(char letter);

  int GetRank() const;
  // Neither suit nor rank was read.
  bool IsUnknown() const;

  int color;  // 1 black, 2 red, 0 not recognised
  char suit;
  char rank;
  int x;  // the rank mark's centre; -1 when none
  int y;
};
