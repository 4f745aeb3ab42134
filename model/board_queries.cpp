// The vocabulary the play rules are written in: which card lies where on
// SolveBoard, and could it go onto a foundation or a column. Every scan runs
// columns 0 to 6 and foundations 0 to 3; the first match answers.
#include <vector>

#include "model/card_helpers.h"
#include "model/engine.h"
#include "model/shared_values.h"

namespace {

const card kBlank;

const std::vector<card>* PileAt(int index) {
  if (index == 0) return &SolveBoard.waste;
  if (index >= 1 && index <= 4) return &SolveBoard.foundations[index - 1];
  if (index >= 5 && index <= 11) return &SolveBoard.columns[index - 5];
  return nullptr;
}

card CardAt(int pile, size_t i) {
  const std::vector<card>* p = PileAt(pile);
  if (p == nullptr || i >= p->size()) return kBlank;
  return (*p)[i];
}

const std::vector<card>& Column(int c) { return SolveBoard.columns[c]; }

bool IsColumnIndex(int c) { return c >= 0 && c < 7; }

// How far the card's rank mark lies above the game origin.
int HeightAboveOrigin(const card& c) { return GameOriginCopy.load().y - c.y; }

}  // namespace

bool Engine::LiesOnFaceDownCards(const card& c) {
  return HeightAboveOrigin(c) < kColumnTopHeight;
}

bool Engine::IsAtColumnTop(const card& c) { return HeightAboveOrigin(c) >= kColumnTopHeight; }

POINT Engine::ColumnDropPoint(int t) {
  const POINT column0 = Column0Point.load();
  return POINT{column0.x + kColumnStep * t, column0.y};
}

card Engine::GetWasteTop(int pile) const { return CardAt(pile, 0); }

card Engine::GetWasteSecond(int pile) const { return CardAt(pile, 1); }

card Engine::GetWasteThird(int pile) const { return CardAt(pile, 2); }

card Engine::GetFoundationCard(int k) const {
  if (k < 0 || k >= 4) return kBlank;
  return CardAt(1 + k, 0);
}

card Engine::GetBaseCard(int c) const {
  if (!IsColumnIndex(c)) return kBlank;
  return CardAt(5 + c, 0);
}

card Engine::GetExposedCard(int c) const { return GetCardFromEnd(c, 0); }

card Engine::GetCardFromEnd(int c, int depth) const {
  if (!IsColumnIndex(c)) return kBlank;
  const std::vector<card>& column = Column(c);
  const card* last_met = &kBlank;
  int count = 0;
  for (auto it = column.rbegin(); it != column.rend(); ++it) {
    if (!IsRead(it->rank)) continue;
    if (count == depth) return *it;
    last_met = &*it;
    ++count;
  }
  return *last_met;
}

bool Engine::AllFoundationsStarted() const {
  for (int k = 0; k < 4; ++k) {
    if (!RankAndSuitRead(GetFoundationCard(k))) return false;
  }
  return true;
}

int Engine::CountEmptyColumns() const {
  int n = 0;
  for (int c = 0; c < 7; ++c) {
    if (Column(c).empty()) ++n;
  }
  return n;
}

int Engine::CountCoveringColumns() const {
  int n = 0;
  for (int c = 0; c < 7; ++c) {
    if (!Column(c).empty() && LiesOnFaceDownCards(GetBaseCard(c))) ++n;
  }
  return n;
}

bool Engine::FitsFoundation(char rank, char suit) const {
  if (!IsRead(rank) || !IsRead(suit)) return false;
  for (int k = 0; k < 4; ++k) {
    const card f = GetFoundationCard(k);
    if (RankAndSuitRead(f) && card::CharToRank(rank) == f.GetRank() + 1 && suit == f.suit) {
      return true;
    }
  }
  return false;
}

bool Engine::FitsColumn(char rank, int color) const {
  if (!IsRead(rank) || color == 0) return false;
  for (int c = 0; c < 7; ++c) {
    const card e = GetExposedCard(c);
    if (IsRead(e.rank) && e.color != 0 && card::CharToRank(rank) == e.GetRank() - 1 &&
        color != e.color) {
      return true;
    }
  }
  return false;
}

bool Engine::WasteFitsOn(char rank, int color) const {
  const card w = GetWasteTop(0);
  return w.GetRank() == card::CharToRank(rank) - 1 && w.color != color;
}

bool Engine::HasTopBaseFor(char rank, int color) const {
  for (int c = 0; c < 7; ++c) {
    const card b = GetBaseCard(c);
    if (b.GetRank() == card::CharToRank(rank) - 1 && b.color != color && IsAtColumnTop(b)) {
      return true;
    }
  }
  return false;
}

bool Engine::HasCoveringBaseFor(char rank, int color) const {
  for (int c = 0; c < 7; ++c) {
    const card b = GetBaseCard(c);
    if (b.GetRank() == card::CharToRank(rank) - 1 && b.color != color &&
        LiesOnFaceDownCards(b)) {
      return true;
    }
  }
  return false;
}

bool Engine::HasCoveringKing() const {
  for (int c = 0; c < 7; ++c) {
    const card b = GetBaseCard(c);
    if (b.rank == 'K' && LiesOnFaceDownCards(b)) return true;
  }
  return false;
}

bool Engine::HasCoveringQueen(int color) const {
  for (int c = 0; c < 7; ++c) {
    const card b = GetBaseCard(c);
    if (b.rank == 'Q' && b.color == color && LiesOnFaceDownCards(b)) return true;
  }
  return false;
}

bool Engine::HasCoveringNextOfSuit(char rank, char suit) const {
  for (int c = 0; c < 7; ++c) {
    const card b = GetBaseCard(c);
    // Base and exposed card alike: the base is the column's only face-up card.
    if (IsRead(b.rank) && b.rank == GetExposedCard(c).rank && LiesOnFaceDownCards(b) &&
        b.GetRank() - 1 == card::CharToRank(rank) && b.suit == suit) {
      return true;
    }
  }
  return false;
}

bool Engine::HasCoveringFoundationCard() const {
  for (int c = 0; c < 7; ++c) {
    const card b = GetBaseCard(c);
    if (IsRead(b.rank) && b.rank == GetExposedCard(c).rank && LiesOnFaceDownCards(b) &&
        FitsFoundation(b.rank, b.suit)) {
      return true;
    }
  }
  return false;
}

bool Engine::WasteTopIsKing() const { return GetWasteTop(0).rank == 'K'; }

bool Engine::WasteKingRelaxed() const { return WasteTopIsKing() && RelaxedRules.load(); }

bool Engine::WasteKingHasQueen() const {
  const card w = GetWasteTop(0);
  if (w.rank != 'K') return false;
  if (w.color == 2) return HasCoveringQueen(1);
  if (w.color == 1) return HasCoveringQueen(2);
  return false;
}

int Engine::FindBuriedFoundationCard(int c) const {
  if (!IsColumnIndex(c)) return 0;
  const int count = static_cast<int>(Column(c).size());
  for (int d = 1; d < count; ++d) {
    const card b = GetCardFromEnd(c, d);
    if (!RankAndSuitRead(b) || !FitsFoundation(b.rank, b.suit)) continue;
    const card on_it = GetCardFromEnd(c, d - 1);
    if (FitsColumn(on_it.rank, on_it.color)) return d;
  }
  return 0;
}

int Engine::FindBuriedCardForWaste(int c) const {
  if (!IsColumnIndex(c)) return 0;
  const int count = static_cast<int>(Column(c).size());
  const card w = GetWasteTop(0);
  for (int d = 1; d < count; ++d) {
    const card b = GetCardFromEnd(c, d);
    if (RankAndSuitRead(b) && FitsFoundation(b.rank, b.suit) &&
        w.GetRank() == b.GetRank() + 1 && w.suit == b.suit) {
      return d;
    }
  }
  return 0;
}

bool Engine::CanReceiveCoveringCard(char rank, int color) const {
  if (!IsRead(rank)) return false;
  for (int c = 0; c < 7; ++c) {
    if (!IsRead(GetBaseCard(c).rank)) continue;
    const int d = FindBuriedCardForWaste(c);
    if (d == 0) continue;
    const card on_it = GetCardFromEnd(c, d - 1);
    if (on_it.GetRank() == card::CharToRank(rank) - 1 && on_it.color != color) return true;
  }
  return false;
}
