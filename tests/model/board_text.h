// Boards written by hand for the model's tests and benchmarks, in a text form
// that reads like the deal it describes:
//
//   waste: KH 5D          the waste, playable card first
//   foundations: 3H - - - the four foundation tops, "-" for an empty one
//   0: ## KS QH           column 0: two face-down cards, then KS (base) and QH
//   4: 7C                 a column without "#" starts at the top
//   origin: 20 600        the game origin (default 20 600)
//
// A card is a rank letter and a suit letter ('.' for one not read); spades
// and clubs are black, hearts and diamonds red, any other suit colour 0.
// Columns left out are empty. Card points follow the origin, so a base card
// with face-down cards lies on them and one without is at the top.
#pragma once

#include <string>
#include <vector>

#include "base/wintypes.h"
#include "model/main_type.h"

struct TestBoard {
  mainType board;
  POINT origin{20, 600};
};

// Throws std::invalid_argument on a line it cannot read.
TestBoard BoardFromText(const std::string& text);

// Where the card at position i of column c is drawn, given face_down cards
// above the column's face-up run.
POINT ColumnCardPoint(POINT origin, int c, int face_down, int i);

// The board's piles: the waste, the foundations, then the columns.
std::vector<const std::vector<card>*> AllPiles(const mainType& board);

// The point of the card with these rank and suit letters ("AS"); (-2,-2)
// when the board does not hold it.
POINT CardPoint(const mainType& board, const std::string& letters);

// Sets GameOriginCopy and Column0Point from the board's origin, and puts the
// board into SolveBoard (for the chooser) or ScreenBoard (for the decision).
void UseAsSolveBoard(const TestBoard& b);
void UseAsScreenBoard(const TestBoard& b);
