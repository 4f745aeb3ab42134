// The move chooser: an ordered list of play rules over SolveBoard and
// SolveFlags. The two stock rules always run; every later rule runs only while
// no move is chosen yet. Within a rule the scans never stop at a match: each
// match overwrites the chosen move, so the last match in scan order wins.
#include "model/card_helpers.h"
#include "model/engine.h"
#include "model/screen_elements.h"
#include "model/shared_values.h"
#include "base/geometry.h"

namespace {

constexpr POINT kNoPoint{-1, -1};

bool IsEmpty(const ChosenMove& m) { return PointsEqual(m.from, kNoPoint); }

bool Shows(ScreenElement e) { return FlagSet(SolveFlags, e); }

// A drag of card from onto point to.
void Choose(ChosenMove& m, const card& from, POINT to) {
  m.from = PointOf(from);
  m.to = to;
}

// Card c onto each foundation it continues; the last such foundation wins.
void ChooseOntoFoundation(const Engine& engine, ChosenMove& m, const card& c) {
  for (int k = 0; k < 4; ++k) {
    const card f = engine.GetFoundationCard(k);
    if (RankAndSuitRead(f) && RankAndSuitRead(c) && c.GetRank() == f.GetRank() + 1 &&
        c.suit == f.suit) {
      Choose(m, c, PointOf(f));
    }
  }
}

}  // namespace

ChosenMove Engine::ChooseMove() {
  ChosenMove m;
  RelaxedRules.store(AllFoundationsStarted() || Element13Count.load() >= 1);
  SolveStarted.store(true);

  StockByFlags(m);
  StockWhenNothingBuried(m);
  if (IsEmpty(m)) AceFromColumn(m);
  if (IsEmpty(m)) TwoFromColumn(m);
  if (IsEmpty(m)) BaseCardToColumn(m);
  if (IsEmpty(m)) AceFromWaste(m);
  if (IsEmpty(m)) WasteOntoFoundation(m, true);
  if (IsEmpty(m)) WasteOntoFoundation(m, false);
  if (IsEmpty(m)) WasteToColumn(m);
  if (IsEmpty(m)) FoundationCardBack(m);
  if (IsEmpty(m)) DigOutBuriedCard(m, true);
  if (IsEmpty(m)) ExposedCardOntoFoundation(m);
  if (IsEmpty(m)) DigOutBuriedCard(m, false);
  if (IsEmpty(m)) LastResort(m);
  return m;
}

void Engine::StockByFlags(ChosenMove& m) const {
  if (Shows(kElementDealDeck) || Shows(kElementTurnOver)) m.from = DeckPoint.load();
}

void Engine::StockWhenNothingBuried(ChosenMove& m) const {
  for (int c = 0; c < 7; ++c) {
    const card base = GetBaseCard(c);
    if (IsRead(base.rank) && LiesOnFaceDownCards(base)) return;
  }
  if (!IsRead(GetWasteTop(0).rank) && Shows(kElementDrawTab)) m.from = DeckPoint.load();
}

void Engine::AceFromColumn(ChosenMove& m) const {
  for (int c = 0; c < 7; ++c) {
    const card e = GetExposedCard(c);
    if (RankAndSuitRead(e) && e.rank == 'A') m.from = PointOf(e);
  }
}

void Engine::TwoFromColumn(ChosenMove& m) const {
  for (int c = 0; c < 7; ++c) {
    const card e = GetExposedCard(c);
    if (RankAndSuitRead(e) && e.rank == '2' && FitsFoundation(e.rank, e.suit)) {
      m.from = PointOf(e);
    }
  }
}

// Whether a column's base card may leave its column. A base card at the top
// of its column uncovers nothing, so it moves only to make room: for a King
// waiting on face-down cards or in the waste. Records in ShuffleMove whether
// such a move may not be progress.
bool Engine::BaseCardMayGo(const card& base) const {
  if (LiesOnFaceDownCards(base)) return true;
  const bool no_empty_column = CountEmptyColumns() == 0;
  if (HasCoveringKing() && no_empty_column) return true;
  if (WasteKingHasQueen() && no_empty_column) return true;
  if (WasteKingRelaxed() && no_empty_column) {
    ShuffleMove.store(true);
    return true;
  }
  ShuffleMove.store(false);
  const card w2 = GetWasteSecond(0);
  return WasteTopIsKing() && no_empty_column &&
         (w2.rank == 'A' || FitsFoundation(w2.rank, w2.suit));
}

void Engine::BaseCardToColumn(ChosenMove& m) const {
  for (int a = 0; a < 7; ++a) {
    const card s = GetBaseCard(a);
    if (!IsRead(s.rank) || !BaseCardMayGo(s)) continue;
    for (int t = 0; t < 7; ++t) {
      if (t == a) continue;
      const card e = GetExposedCard(t);
      if (IsRead(e.rank)) {
        if (e.GetRank() - 1 == s.GetRank() && e.color != s.color) Choose(m, s, PointOf(e));
      } else if (SolveBoard.columns[t].empty() && s.rank == 'K' && LiesOnFaceDownCards(s)) {
        Choose(m, s, ColumnDropPoint(t));
      }
    }
  }
}

void Engine::AceFromWaste(ChosenMove& m) const {
  const card w = GetWasteTop(0);
  if (RankAndSuitRead(w) && w.rank == 'A') m.from = PointOf(w);
}

void Engine::WasteOntoFoundation(ChosenMove& m, bool twos_only) const {
  const card w = GetWasteTop(0);
  if (twos_only && w.rank != '2') return;
  ChooseOntoFoundation(*this, m, w);
}

void Engine::WasteToColumn(ChosenMove& m) const {
  const card w = GetWasteTop(0);
  if (HasCoveringFoundationCard() || !IsRead(w.rank)) return;
  const card w2 = GetWasteSecond(0);
  for (int t = 0; t < 7; ++t) {
    const card e = GetExposedCard(t);
    if (IsRead(e.rank)) {
      if (w.GetRank() == e.GetRank() - 1 && w.color != e.color) Choose(m, w, PointOf(e));
    } else if (SolveBoard.columns[t].empty() && w.rank == 'K') {
      // A King takes an empty column only when that frees the card under it
      // or a Queen, or when a column would still be left empty.
      if (FitsFoundation(w2.rank, w2.suit) || w2.rank == 'A' || WasteKingHasQueen() ||
          RelaxedRules.load() || CountEmptyColumns() >= 2) {
        Choose(m, w, ColumnDropPoint(t));
      }
    }
  }
}

// Moves the cards lying on a buried card that could go onto its foundation
// onto another column. With waste_must_follow, only where the waste top is
// the next card of that foundation.
void Engine::DigOutBuriedCard(ChosenMove& m, bool waste_must_follow) const {
  const card w = GetWasteTop(0);
  for (int c = 0; c < 7; ++c) {
    if (!IsRead(GetBaseCard(c).rank)) continue;
    const int d = FindBuriedFoundationCard(c);
    if (d == 0) continue;
    const card buried = GetCardFromEnd(c, d);
    if (waste_must_follow && !(w.GetRank() == buried.GetRank() + 1 && w.suit == buried.suit)) {
      continue;
    }
    const card on_it = GetCardFromEnd(c, d - 1);
    for (int t = 0; t < 7; ++t) {
      if (t == c) continue;
      const card e = GetExposedCard(t);
      if (IsRead(e.rank) && on_it.GetRank() == e.GetRank() - 1 && on_it.color != e.color) {
        Choose(m, on_it, PointOf(e));
      }
    }
  }
}

void Engine::ExposedCardOntoFoundation(ChosenMove& m) const {
  for (int c = 0; c < 7; ++c) {
    const card e = GetExposedCard(c);
    if (IsRead(e.rank)) ChooseOntoFoundation(*this, m, e);
  }
}

void Engine::LastResort(ChosenMove& m) const {
  if (Shows(kElementDrawTab)) {
    m.from = DeckPoint.load();
  } else if (Shows(kElementStockBack)) {
    m.from = Element13Point.load();
  }
}
