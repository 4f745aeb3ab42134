#include "model/main_type.h"

#include <algorithm>
#include <utility>

namespace {

bool PilesEqual(const std::vector<card>& a, const std::vector<card>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].rank != b[i].rank || a[i].suit != b[i].suit) return false;
  }
  return true;
}

void RemoveUnread(std::vector<card>& pile) {
  pile.erase(std::remove_if(pile.begin(), pile.end(),
                            [](const card& c) { return c.rank == '.'; }),
             pile.end());
}

}  // namespace

mainType::mainType() = default;

mainType::~mainType() = default;

bool mainType::IsEqual(const mainType& other) const {
  for (int k = 0; k < 4; ++k) {
    if (!PilesEqual(foundations[k], other.foundations[k])) return false;
  }
  if (!PilesEqual(waste, other.waste)) return false;
  for (int c = 0; c < 7; ++c) {
    if (!PilesEqual(columns[c], other.columns[c])) return false;
  }
  return true;
}

bool mainType::IsDifferent(const mainType& other) const { return !IsEqual(other); }

void mainType::RemoveUnknownCards() {
  for (auto& pile : foundations) RemoveUnread(pile);
  RemoveUnread(waste);
  for (auto& pile : columns) RemoveUnread(pile);
}

void mainType::Clear() {
  for (auto& pile : foundations) pile.clear();
  waste.clear();
  for (auto& pile : columns) pile.clear();
}

int mainType::CardCount() const {
  size_t n = waste.size();
  for (const auto& pile : foundations) n += pile.size();
  for (const auto& pile : columns) n += pile.size();
  return static_cast<int>(n);
}

int mainType::KnownCardCount() const {
  int n = 0;
  auto count = [&n](const std::vector<card>& pile) {
    for (const card& c : pile) {
      if (c.rank != '.' && c.suit != '.') ++n;
    }
  };
  count(waste);
  for (const auto& pile : foundations) count(pile);
  for (const auto& pile : columns) count(pile);
  return n;
}

bool mainType::ContainsCard(const std::string& text) const {
  if (text.size() < 2) return false;
  auto holds = [&text](const std::vector<card>& pile) {
    for (const card& c : pile) {
      if (c.rank == text[0] && c.suit == text[1]) return true;
    }
    return false;
  };
  for (const auto& pile : foundations) {
    if (holds(pile)) return true;
  }
  if (holds(waste)) return true;
  for (const auto& pile : columns) {
    if (holds(pile)) return true;
  }
  return false;
}

bool mainType::IsOnFoundation(const std::string& text) const {
  if (text.size() < 2) return false;
  const int rank = card::CharToRank(text[0]);
  for (const auto& pile : foundations) {
    for (const card& c : pile) {
      if (c.suit == text[1] && c.GetRank() >= rank) return true;
    }
  }
  return false;
}

void mainType::SwapFoundations() {
  std::swap(foundations[0], foundations[2]);
  std::swap(foundations[1], foundations[3]);
}
