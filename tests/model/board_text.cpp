#include "tests/model/board_text.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "model/shared_values.h"

namespace {

const int kTopHeight = 330;     // a column's base card without face-down cards
const int kFaceDownStep = 12;   // each face-down card moves the run down
const int kFaceUpStep = 25;
const int kWasteHeight = 420;

int ColorOfSuit(char suit) {
  if (suit == 'S' || suit == 'C') return 1;
  if (suit == 'H' || suit == 'D') return 2;
  return 0;
}

card CardFromToken(const std::string& token, POINT at) {
  if (token.size() != 2) throw std::invalid_argument("not a card: " + token);
  card c;
  c.rank = token[0];
  c.suit = token[1];
  c.color = ColorOfSuit(c.suit);
  c.x = at.x;
  c.y = at.y;
  return c;
}

std::vector<std::string> Tokens(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> tokens;
  std::string token;
  while (in >> token) tokens.push_back(token);
  return tokens;
}

void UseOrigin(POINT origin) {
  GameOriginCopy.store(origin);
  Column0Point.store(POINT{origin.x + 30, origin.y - 223});
}

}  // namespace

POINT ColumnCardPoint(POINT origin, int c, int face_down, int i) {
  return POINT{origin.x + 30 + 98 * c,
               origin.y - kTopHeight + kFaceDownStep * face_down + kFaceUpStep * i};
}

TestBoard BoardFromText(const std::string& text) {
  TestBoard b;
  std::vector<std::pair<std::string, std::vector<std::string>>> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) {
      if (!Tokens(line).empty()) throw std::invalid_argument("no label: " + line);
      continue;
    }
    const std::vector<std::string> label = Tokens(line.substr(0, colon));
    if (label.size() != 1) throw std::invalid_argument("bad label: " + line);
    lines.emplace_back(label[0], Tokens(line.substr(colon + 1)));
  }

  // The origin first: every card point follows from it.
  for (const auto& [label, tokens] : lines) {
    if (label != "origin") continue;
    if (tokens.size() != 2) throw std::invalid_argument("origin wants x and y");
    b.origin = POINT{std::stoi(tokens[0]), std::stoi(tokens[1])};
  }

  for (const auto& [label, tokens] : lines) {
    if (label == "origin") continue;
    if (label == "waste") {
      for (size_t i = 0; i < tokens.size(); ++i) {
        const POINT at{b.origin.x + 150 + 16 * static_cast<int>(i), b.origin.y - kWasteHeight};
        b.board.waste.push_back(CardFromToken(tokens[i], at));
      }
    } else if (label == "foundations") {
      if (tokens.size() != 4) throw std::invalid_argument("four foundations wanted");
      for (int k = 0; k < 4; ++k) {
        if (tokens[k] == "-") continue;
        const POINT at{b.origin.x + 330 + 98 * k, b.origin.y - kWasteHeight};
        b.board.foundations[k].push_back(CardFromToken(tokens[k], at));
      }
    } else if (label.size() == 1 && label[0] >= '0' && label[0] <= '6') {
      const int c = label[0] - '0';
      int face_down = 0;
      for (const std::string& token : tokens) {
        if (token.find_first_not_of('#') == std::string::npos) {
          if (!b.board.columns[c].empty()) throw std::invalid_argument("'#' after a card");
          face_down += static_cast<int>(token.size());
          continue;
        }
        const int i = static_cast<int>(b.board.columns[c].size());
        b.board.columns[c].push_back(CardFromToken(token, ColumnCardPoint(b.origin, c, face_down, i)));
      }
    } else {
      throw std::invalid_argument("unknown label: " + label);
    }
  }
  return b;
}

std::vector<const std::vector<card>*> AllPiles(const mainType& board) {
  std::vector<const std::vector<card>*> piles{&board.waste};
  for (const auto& pile : board.foundations) piles.push_back(&pile);
  for (const auto& pile : board.columns) piles.push_back(&pile);
  return piles;
}

POINT CardPoint(const mainType& board, const std::string& letters) {
  for (const auto* pile : AllPiles(board)) {
    for (const card& c : *pile) {
      if (std::string{c.rank, c.suit} == letters) return POINT{c.x, c.y};
    }
  }
  return POINT{-2, -2};
}

void UseAsSolveBoard(const TestBoard& b) {
  UseOrigin(b.origin);
  SolveBoard = b.board;
}

void UseAsScreenBoard(const TestBoard& b) {
  UseOrigin(b.origin);
  ScreenBoard = b.board;
}
