// The play rule that takes a card back from a foundation onto a column (or a
// King onto an empty column) when that lets a card lying on face-down cards,
// the waste top or a buried card go on afterwards. Every match marks the move
// as a shuffle, since it may not be progress.
#include "model/card_helpers.h"
#include "model/engine.h"
#include "model/shared_values.h"

namespace {

int OtherColor(const card& q) { return q.color == 2 ? 1 : 2; }

}  // namespace

void Engine::FoundationCardBack(ChosenMove& m) const {
  if (HasCoveringFoundationCard()) return;
  for (int j = 0; j < 7; ++j) {
    const bool holds_cards = !SolveBoard.columns[j].empty();
    const card u = GetExposedCard(j);
    if (holds_cards && !IsRead(u.rank)) continue;
    for (int k = 0; k < 4; ++k) {
      const card q = GetFoundationCard(k);
      if (holds_cards) {
        if (FoundationCardBackIsUseful(q, u) && u.GetRank() == q.GetRank() + 1 &&
            u.color != q.color) {
          m = ChosenMove{PointOf(q), PointOf(u)};
          ShuffleMove.store(true);
        }
      } else if (q.rank == 'K' && IsRead(q.suit) && FoundationKingBackIsUseful(q)) {
        m = ChosenMove{PointOf(q), ColumnDropPoint(j)};
        ShuffleMove.store(true);
      }
    }
  }
}

// Whether foundation card q, put onto exposed card target, lets something
// follow it: a base card lying on face-down cards, the waste top, or the
// card lying on a buried one.
bool Engine::FoundationCardBackIsUseful(const card& q, const card& target) const {
  if (!RankAndSuitRead(q) || !RankAndSuitRead(target) || q.GetRank() < 3) return false;

  const card s = GetWasteTop(0);
  const char below = card::RankToChar(q.GetRank() - 1);
  const int other = OtherColor(q);
  const bool relaxed = RelaxedRules.load();
  bool lower_partner = false;
  for (int k = 0; k < 4; ++k) {
    const card f = GetFoundationCard(k);
    if (f.GetRank() == q.GetRank() - 1 && f.color != q.color) lower_partner = true;
  }
  const bool waste_frees_base = HasCoveringBaseFor(s.rank, s.color);
  const bool no_empty_column = CountEmptyColumns() == 0;

  return HasCoveringBaseFor(q.rank, q.color) ||
         (WasteFitsOn(q.rank, q.color) && waste_frees_base) ||
         (FitsColumn(below, q.color) && WasteFitsOn(below, q.color) && waste_frees_base) ||
         (lower_partner && WasteFitsOn(below, other) && waste_frees_base) ||
         (relaxed && WasteFitsOn(q.rank, q.color)) ||
         (relaxed && FitsColumn(below, q.color) && WasteFitsOn(below, q.color)) ||
         (relaxed && lower_partner && WasteFitsOn(below, other)) ||
         (HasTopBaseFor(q.rank, q.color) && WasteKingHasQueen() && no_empty_column) ||
         (HasTopBaseFor(q.rank, q.color) && HasCoveringKing() && no_empty_column) ||
         (FitsColumn(below, q.color) && HasCoveringBaseFor(below, q.color)) ||
         (lower_partner && HasCoveringBaseFor(below, other)) ||
         (target.GetRank() == q.GetRank() + 1 && target.color != q.color &&
          CanReceiveCoveringCard(q.rank, q.color));
}

// Whether a foundation King, put onto an empty column, lets a Queen lying on
// face-down cards or the waste top follow it.
bool Engine::FoundationKingBackIsUseful(const card& q) const {
  const card s = GetWasteTop(0);
  return HasCoveringBaseFor(q.rank, q.color) ||
         (WasteFitsOn(q.rank, q.color) && HasCoveringBaseFor(s.rank, s.color)) ||
         (RelaxedRules.load() && WasteFitsOn(q.rank, q.color));
}
