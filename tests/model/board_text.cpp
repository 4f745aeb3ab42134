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
const int kColumnStep = 98;
const int kWasteStep = 16;

POINT WasteCardPoint(POINT origin, int i) {
  return POINT{origin.x + 150 + kWasteStep * i, origin.y - kWasteHeight};
}

POINT FoundationCardPoint(POINT origin, int k) {
  return POINT{origin.x + 330 + kColumnStep * k, origin.y - kWasteHeight};
}

int ColorOfSuit(char suit) {
  if (suit == 'S' || suit == 'C') return 1;
  if (suit == 'H' || suit == 'D') return 2;
  return 0;
}

// "KH", or "K./2" for a card whose colour was read but not its suit.
card CardFromToken(const std::string& token, POINT at) {
  const bool has_color = token.size() == 4 && token[2] == '/' && token[3] >= '0' && token[3] <= '2';
  if (token.size() != 2 && !has_color) throw std::invalid_argument("not a card: " + token);
  card c;
  c.rank = token[0];
  c.suit = token[1];
  c.color = has_color ? token[3] - '0' : ColorOfSuit(c.suit);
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
  return POINT{origin.x + 30 + kColumnStep * c,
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
        b.board.waste.push_back(
            CardFromToken(tokens[i], WasteCardPoint(b.origin, static_cast<int>(i))));
      }
    } else if (label == "foundations") {
      if (tokens.size() != 4) throw std::invalid_argument("four foundations wanted");
      for (int k = 0; k < 4; ++k) {
        if (tokens[k] == "-") continue;
        b.board.foundations[k].push_back(CardFromToken(tokens[k], FoundationCardPoint(b.origin, k)));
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

namespace {

// A card's letters, then its colour when the suit does not imply it and its
// point when the layout does not put it there.
std::string CardText(const card& c, POINT expected) {
  std::string text{c.rank, c.suit};
  if (c.color != ColorOfSuit(c.suit)) text += "/" + std::to_string(c.color);
  if (c.x != expected.x || c.y != expected.y) {
    text += "@" + std::to_string(c.x) + "," + std::to_string(c.y);
  }
  return text;
}

// How many face-down steps lie above a column's base card at point base; 0
// when the point is off the layout.
int FaceDownCount(POINT origin, int c, POINT base) {
  const POINT top = ColumnCardPoint(origin, c, 0, 0);
  const int below = base.y - top.y;
  if (base.x != top.x || below <= 0 || below % kFaceDownStep != 0) return 0;
  return below / kFaceDownStep;
}

}  // namespace

std::string BoardToText(const mainType& board, POINT origin) {
  std::ostringstream out;
  const TestBoard layout;
  if (origin.x != layout.origin.x || origin.y != layout.origin.y) {
    out << "origin: " << origin.x << " " << origin.y << "\n";
  }
  out << "waste:";
  for (size_t i = 0; i < board.waste.size(); ++i) {
    out << " " << CardText(board.waste[i], WasteCardPoint(origin, static_cast<int>(i)));
  }
  out << "\nfoundations:";
  for (int k = 0; k < 4; ++k) {
    const std::vector<card>& pile = board.foundations[k];
    out << " ";
    if (pile.empty()) out << "-";
    for (size_t i = 0; i < pile.size(); ++i) {
      out << (i > 0 ? "+" : "") << CardText(pile[i], FoundationCardPoint(origin, k));
    }
  }
  out << "\n";
  for (int c = 0; c < 7; ++c) {
    const std::vector<card>& column = board.columns[c];
    out << c << ":";
    if (!column.empty()) {
      const int face_down = FaceDownCount(origin, c, POINT{column[0].x, column[0].y});
      if (face_down > 0) out << " " << std::string(static_cast<size_t>(face_down), '#');
      for (size_t i = 0; i < column.size(); ++i) {
        out << " "
            << CardText(column[i], ColumnCardPoint(origin, c, face_down, static_cast<int>(i)));
      }
    }
    out << "\n";
  }
  return out.str();
}

namespace {

// The origin a test put the engine at, or the layout's own before any.
POINT PrintOrigin() {
  const POINT origin = GameOriginCopy.load();
  if (origin.x == 0 && origin.y == 0) return TestBoard().origin;
  return origin;
}

}  // namespace

void PrintTo(const mainType& board, std::ostream* out) {
  *out << "\n" << BoardToText(board, PrintOrigin());
}

::testing::AssertionResult SameBoard(const mainType& a, const mainType& b) {
  if (a.IsEqual(b)) return ::testing::AssertionSuccess();
  const POINT origin = PrintOrigin();
  return ::testing::AssertionFailure() << "the boards differ:\n"
                                       << BoardToText(a, origin) << "and\n"
                                       << BoardToText(b, origin);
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
