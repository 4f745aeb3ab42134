#include "practice/klondike.h"

#include <algorithm>

#include "practice/deal.h"

namespace practice {

Klondike DealKlondike(uint32_t seed) {
  Card deck[52];
  ShuffledDeck(seed, deck);
  Klondike k;
  int next = 0;
  // Row by row, as a player deals: a card to every column that still needs
  // one, the last card of each column face up.
  for (int row = 0; row < 7; ++row) {
    for (int i = row; i < 7; ++i) {
      Card c = deck[next++];
      if (i == row) {
        k.columns[i].face_up.push_back(c);
      } else {
        k.columns[i].face_down.push_back(c);
      }
    }
  }
  while (next < 52) k.stock.push_back(deck[next++]);
  std::reverse(k.stock.begin(), k.stock.end());  // the 29th card turns first
  return k;
}

bool TurnStock(Klondike& k) {
  if (k.stock.empty()) return false;
  int n = std::min<int>(3, static_cast<int>(k.stock.size()));
  for (int i = 0; i < n; ++i) {
    k.waste.push_back(k.stock.back());
    k.stock.pop_back();
  }
  k.fan = n;
  return true;
}

bool TurnWasteOver(Klondike& k) {
  if (!k.stock.empty() || k.waste.empty()) return false;
  k.stock.assign(k.waste.rbegin(), k.waste.rend());
  k.waste.clear();
  k.fan = 0;
  return true;
}

bool FitsFoundation(const Klondike& k, Card c, int f) {
  const std::vector<Card>& pile = k.foundations[f];
  if (pile.empty()) return c.rank == 1;
  return pile.back().suit == c.suit && pile.back().rank + 1 == c.rank;
}

bool FitsColumn(const Klondike& k, Card c, int i) {
  const Column& col = k.columns[i];
  if (col.face_up.empty()) return col.face_down.empty() && c.rank == 13;
  Card e = col.face_up.back();
  return e.rank == c.rank + 1 && IsRed(e) != IsRed(c);
}

int FoundationFor(const Klondike& k, Card c) {
  for (int f = 0; f < 4; ++f) {
    if (FitsFoundation(k, c, f)) return f;
  }
  return -1;
}

int MovableCount(const Klondike& k, PileRef from, int picked_index) {
  switch (from.kind) {
    case PileKind::kWaste:
      return !k.waste.empty() && picked_index == static_cast<int>(k.waste.size()) - 1 ? 1 : 0;
    case PileKind::kFoundation: {
      const std::vector<Card>& pile = k.foundations[from.index];
      return !pile.empty() && picked_index == static_cast<int>(pile.size()) - 1 ? 1 : 0;
    }
    case PileKind::kColumn: {
      const std::vector<Card>& up = k.columns[from.index].face_up;
      if (picked_index < 0 || picked_index >= static_cast<int>(up.size())) return 0;
      return static_cast<int>(up.size()) - picked_index;
    }
    default:
      return 0;
  }
}

namespace {

// The cards a move would take, top `count` of the pile, bottom first.
bool TakeableCards(const Klondike& k, PileRef from, int count, std::vector<Card>& cards) {
  const std::vector<Card>* pile = nullptr;
  switch (from.kind) {
    case PileKind::kWaste: pile = &k.waste; break;
    case PileKind::kFoundation: pile = &k.foundations[from.index]; break;
    case PileKind::kColumn: pile = &k.columns[from.index].face_up; break;
    default: return false;
  }
  if (count < 1 || count > static_cast<int>(pile->size())) return false;
  if (from.kind != PileKind::kColumn && count != 1) return false;
  cards.assign(pile->end() - count, pile->end());
  return true;
}

void RemoveTop(Klondike& k, PileRef from, int count) {
  switch (from.kind) {
    case PileKind::kWaste:
      k.waste.pop_back();
      k.fan = k.waste.empty() ? 0 : std::max(k.fan - 1, 1);
      break;
    case PileKind::kFoundation:
      k.foundations[from.index].pop_back();
      break;
    case PileKind::kColumn: {
      Column& col = k.columns[from.index];
      col.face_up.resize(col.face_up.size() - count);
      if (col.face_up.empty() && !col.face_down.empty()) {
        col.face_up.push_back(col.face_down.back());
        col.face_down.pop_back();
      }
      break;
    }
    default:
      break;
  }
}

bool ValidIndex(PileRef p) {
  switch (p.kind) {
    case PileKind::kFoundation: return p.index >= 0 && p.index < 4;
    case PileKind::kColumn: return p.index >= 0 && p.index < 7;
    case PileKind::kWaste: return true;
    default: return false;
  }
}

}  // namespace

bool MoveCards(Klondike& k, PileRef from, int count, PileRef to) {
  if (!ValidIndex(from) || !ValidIndex(to) || from == to) return false;
  std::vector<Card> cards;
  if (!TakeableCards(k, from, count, cards)) return false;
  if (to.kind == PileKind::kFoundation) {
    if (count != 1 || !FitsFoundation(k, cards[0], to.index)) return false;
    RemoveTop(k, from, count);
    k.foundations[to.index].push_back(cards[0]);
    return true;
  }
  if (to.kind == PileKind::kColumn) {
    if (!FitsColumn(k, cards[0], to.index)) return false;
    RemoveTop(k, from, count);
    std::vector<Card>& up = k.columns[to.index].face_up;
    up.insert(up.end(), cards.begin(), cards.end());
    return true;
  }
  return false;  // nothing goes onto the waste or the stock by hand
}

bool IsWon(const Klondike& k) {
  int n = 0;
  for (const std::vector<Card>& f : k.foundations) n += static_cast<int>(f.size());
  return n == 52;
}

int CardCount(const Klondike& k) {
  int n = static_cast<int>(k.stock.size() + k.waste.size());
  for (const std::vector<Card>& f : k.foundations) n += static_cast<int>(f.size());
  for (const Column& c : k.columns) n += static_cast<int>(c.face_down.size() + c.face_up.size());
  return n;
}

}  // namespace practice
