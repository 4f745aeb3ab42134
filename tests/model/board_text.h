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
// and clubs are black, hearts and diamonds red, any other suit colour 0. A
// colour after "/" overrides that: "A./2" is a red Ace whose suit was not read.
// Columns left out are empty. Card points follow the origin, so a base card
// with face-down cards lies on them and one without is at the top.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/wintypes.h"
#include "model/main_type.h"

struct TestBoard {
  mainType board;
  POINT origin{20, 600};
};

// Throws std::invalid_argument on a line it cannot read.
TestBoard BoardFromText(const std::string& text);

// The board in the same text form, for failure messages: one line for the
// waste and one for the foundations, then one for each column that holds
// cards. A column's "#" marks count the face-down steps above its base card
// as BoardFromText lays them out for this origin; "@x,y" follows a card
// that lies anywhere else.
std::string BoardToText(const mainType& board, POINT origin = TestBoard().origin);

// gtest prints a board as BoardToText against GameOriginCopy, the origin
// the engine's height tests use (the layout's own while it is (0,0)).
void PrintTo(const mainType& board, std::ostream* out);

// Passes when the boards hold the same letters (mainType::IsEqual); a
// failure shows both boards.
::testing::AssertionResult SameBoard(const mainType& a, const mainType& b);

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
