// One deal as the screen shows it: the waste, the four foundations and the
// seven tableau columns. Face-down cards are not held; a foundation holds only
// its visible top card.
#pragma once

#include <string>
#include <vector>

#include "model/card.h"

class mainType {
 public:
  mainType();
  mainType(const mainType&) = default;
  mainType& operator=(const mainType&) = default;
  virtual ~mainType();

  // Equal when every pile holds the same rank and suit letters in the same
  // order; colours and points are not compared, so a card that only moved on
  // the screen, or whose colour was read differently, is no change.
  bool IsEqual(const mainType& other) const;
  bool IsDifferent(const mainType& other) const;
  // Drops every card whose rank was not read, keeping the others in order.
  void RemoveUnknownCards();
  void Clear();

  int CardCount() const;
  // Cards whose rank and suit were both read.
  int KnownCardCount() const;
  // text: rank letter then suit letter, e.g. "QH".
  bool ContainsCard(const std::string& text) const;
  // Some foundation of the text's suit has reached at least the text's rank.
  bool IsOnFoundation(const std::string& text) const;
  void SwapFoundations();

  std::vector<card> waste;           // [0] is the playable card
  std::vector<card> foundations[4];  // at most one card each: the top card
  std::vector<card> columns[7];      // [0] the upper-most face-up card, back() exposed
};
