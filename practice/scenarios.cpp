#include "practice/scenarios.h"

#include <algorithm>

namespace practice {

namespace {

// One greedy move: true when something was played.
bool GreedyMove(Klondike& k) {
  // A card to its foundation: the waste top, then the exposed cards.
  if (!k.waste.empty() && FoundationFor(k, k.waste.back()) >= 0) {
    return MoveCards(k, PileRef{PileKind::kWaste, 0}, 1,
                     PileRef{PileKind::kFoundation, FoundationFor(k, k.waste.back())});
  }
  for (int c = 0; c < 7; ++c) {
    const std::vector<Card>& up = k.columns[c].face_up;
    if (!up.empty() && FoundationFor(k, up.back()) >= 0) {
      return MoveCards(k, PileRef{PileKind::kColumn, c}, 1,
                       PileRef{PileKind::kFoundation, FoundationFor(k, up.back())});
    }
  }
  // A run whose base lies on face-down cards (or a King leaving a column
  // with more cards under it) onto another column.
  for (int c = 0; c < 7; ++c) {
    const Column& col = k.columns[c];
    if (col.face_up.empty() || col.face_down.empty()) continue;
    for (int t = 0; t < 7; ++t) {
      if (t != c && FitsColumn(k, col.face_up[0], t)) {
        return MoveCards(k, PileRef{PileKind::kColumn, c}, static_cast<int>(col.face_up.size()),
                         PileRef{PileKind::kColumn, t});
      }
    }
  }
  // The waste top onto a column.
  if (!k.waste.empty()) {
    for (int t = 0; t < 7; ++t) {
      if (FitsColumn(k, k.waste.back(), t)) {
        return MoveCards(k, PileRef{PileKind::kWaste, 0}, 1, PileRef{PileKind::kColumn, t});
      }
    }
  }
  return TurnStock(k) || TurnWasteOver(k);
}

PracticeBoard Board(const PracticeOptions& base, int first_deal, Looks looks) {
  PracticeOptions o = base;
  o.first_deal = first_deal;
  o.looks = looks;
  return PracticeBoard(o);
}

PracticeBoard WithPosition(PracticeBoard b, const Klondike& k) {
  b.SetPosition(k);
  return b;
}

Klondike WithFan(Klondike k, int fan) {
  k.fan = std::min<int>(fan, static_cast<int>(k.waste.size()));
  return k;
}

}  // namespace

Klondike PlayedPosition(uint32_t seed, int moves) {
  Klondike k = DealKlondike(seed);
  for (int i = 0; i < moves && GreedyMove(k); ++i) {
  }
  return k;
}

Klondike WonPosition() {
  Klondike k;
  for (int s = 0; s < 4; ++s) {
    for (int r = 1; r <= 13; ++r) k.foundations[s].push_back(Card{r, kSuits[s]});
  }
  return k;
}

namespace {

// Takes a card out of wherever it lies (a column left without face-up cards
// turns its next card up).
void TakeOut(Klondike& k, Card card) {
  auto drop = [&](std::vector<Card>& pile) {
    pile.erase(std::remove(pile.begin(), pile.end(), card), pile.end());
  };
  drop(k.stock);
  drop(k.waste);
  for (Column& c : k.columns) {
    drop(c.face_down);
    drop(c.face_up);
    if (c.face_up.empty() && !c.face_down.empty()) {
      c.face_up.push_back(c.face_down.back());
      c.face_down.pop_back();
    }
  }
}

}  // namespace

Klondike LoneWasteAcePosition(char suit) {
  Klondike k = DealKlondike(3);
  // Take the Ace out of wherever it was dealt and lay it on the waste alone.
  Card ace{1, suit};
  TakeOut(k, ace);
  k.waste.push_back(k.stock.back());
  k.stock.pop_back();
  k.waste.push_back(ace);
  k.fan = 1;
  return k;
}

Klondike EmptyStockPosition() {
  Klondike k = DealKlondike(5);
  while (k.stock.size() > 3) TurnStock(k);
  TurnStock(k);
  return k;
}

Klondike EmptyStockAcePosition() {
  Klondike k = EmptyStockPosition();
  Card ace{1, 'H'};
  TakeOut(k, ace);
  k.waste.push_back(ace);
  k.fan = std::min<int>(3, static_cast<int>(k.waste.size()));
  return k;
}

Klondike EmptyStockAndWastePosition() {
  Klondike k = EmptyStockPosition();
  // At most six face-down cards a column, as a deal has them; the few cards
  // left over leave the position.
  size_t next = 0;
  for (Column& c : k.columns) {
    while (c.face_down.size() < 6 && next < k.waste.size()) {
      c.face_down.insert(c.face_down.begin(), k.waste[next++]);
    }
  }
  k.waste.clear();
  k.fan = 0;
  return k;
}

void ClickElement(PracticeBoard& b, int element) {
  Box area = b.HitArea(element);
  b.Click((area.left + area.right) / 2, (area.top + area.bottom) / 2);
}

std::vector<Scenario> ScreenScenarios(const PracticeOptions& base) {
  std::vector<Scenario> out;
  auto add = [&out](std::string name, PracticeBoard b) {
    out.push_back(Scenario{std::move(name), std::move(b)});
  };
  for (int look = 0; look < kBoardLooks; ++look) {
    Looks looks;
    looks.board = look;
    std::string suffix = " look " + std::to_string(look);
    add("board undealt" + suffix, Board(base, 0, looks));
    PracticeBoard dealt = Board(base, 0, looks);
    ClickElement(dealt, 12);
    add("board dealt" + suffix, dealt);
    Klondike played = PlayedPosition(base.seed, 40);
    for (int fan = 1; fan <= 3; ++fan) {
      add("board played fan " + std::to_string(fan) + suffix,
          WithPosition(Board(base, 0, looks), WithFan(played, fan)));
    }
    add("board stock empty" + suffix, WithPosition(Board(base, 0, looks), EmptyStockPosition()));
    add("board stock empty waste plays" + suffix,
        WithPosition(Board(base, 0, looks), EmptyStockAcePosition()));
    add("board stock and waste empty" + suffix,
        WithPosition(Board(base, 0, looks), EmptyStockAndWastePosition()));
    add("board lone red ace" + suffix,
        WithPosition(Board(base, 0, looks), LoneWasteAcePosition('H')));
    add("board lone black ace" + suffix,
        WithPosition(Board(base, 0, looks), LoneWasteAcePosition('S')));
    add("board won" + suffix, WithPosition(Board(base, 0, looks), WonPosition()));
  }
  for (int look = 0; look < kDialogLooks; ++look) {
    Looks looks;
    looks.dialog = look;
    std::string suffix = " look " + std::to_string(look);
    PracticeBoard won = WithPosition(Board(base, 0, looks), WonPosition());
    ClickElement(won, 6);
    add("dialog won" + suffix, won);
    ClickElement(won, 2);
    add("dialog play again" + suffix, won);
    PracticeBoard lost = Board(base, 0, looks);
    ClickElement(lost, 12);
    ClickElement(lost, 10);
    add("dialog lost" + suffix, lost);
  }
  for (int look = 0; look < kResultsLooks; ++look) {
    Looks looks;
    looks.results = look;
    PracticeBoard b = Board(base, 1, looks);
    ClickElement(b, 12);
    b.SetPosition(PlayedPosition(base.seed + look, 80));
    ClickElement(b, 10);
    if (look == 0) add("score panel", b);
    ClickElement(b, 5);
    add("results look " + std::to_string(look), b);
  }
  for (int look = 0; look < kSiteLooks; ++look) {
    Looks looks;
    looks.site = look;
    add("site look " + std::to_string(look), Board(base, 3, looks));
  }
  return out;
}

}  // namespace practice
