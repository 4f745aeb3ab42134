#include "model/card.h"

namespace {
const char kRankLetters[] = "A23456789TJQK";
}

card::card() : color(0), suit('.'), rank('.'), x(-1), y(-1) {}

card::~card() = default;

char card::RankToChar(int rank) {
  if (rank < 1 || rank > 13) return '.';
  return kRankLetters[rank - 1];
}

int card::CharToRank(char letter) {
  for (int i = 0; i < 13; ++i) {
    if (kRankLetters[i] == letter) return i + 1;
  }
  return 0;
}

int card::GetRank() const { return CharToRank(rank); }

bool card::IsUnknown() const { return suit == '.' && rank == '.'; }
