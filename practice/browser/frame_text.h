// What the practice browser window writes for tests and scripts: its move
// log, one line per entry of the board's log, and the truth of the frame it
// shows.
//
// Move log lines (each written and flushed as it happens):
//   deal <N> taken <kind> <text>      a move or click the board took
//   deal <N> refused <kind> <text>    one it refused (nothing changed)
//   deal <N> end won moves <M> score <S>
//   deal <N> end given up moves <M> score <S>
// <kind> is one of deal, stock, turn-over, drag, double-click, button,
// reload; <text> is the board's own description ("turn the stock", "drag 2
// from column 3 to column 5", "double click on waste (AH)", "button 10",
// "turn the waste over", "deal 4", "reload"). A deal is given up by its GIVE
// UP button or by a reload (F5) while it is dealt.
//
// Truth file (rewritten whole whenever the frame changes, and tried again
// while a reader's open file refuses the replacement; the last line is
// "end"):
//   frame <n>                 how many truths were written before, from 0
//   zoom <percent>
//   render <width> <height>   the render area (the page child's client size)
//   page <x> <y>              where page pixel (0, 0) lies in game-window
//                             coordinates (from the top-level window's outer
//                             top-left corner); at zoom 100 a game-window
//                             point is a page point plus this
//   screen <state>            1, 2, 3, 4 (card board) or 9 (site page)
//   deal <N> dealt <0|1> moves <M>
//   origin <x> <y>            the game origin the location step finds (page)
//   marker <id>               the marker found there (988 on the site page)
//   flags <19 characters>     what a screen read returns ("X" or ".")
//   element <e> <template> <x> <y>   each element shown, with the template
//                             its detector finds and its centre (page)
//   waste <card>...           the waste's shown cards, the playable one first
//   foundation <k> <card>|-   each foundation's top card
//   column <c> <card>...      each column's face-up cards, the base card first
//   dragging <0|1>            a card is being dragged (the truth is the
//                             board's with the card still in its pile)
//   end
// A card is <rank><suit>@<x>,<y>: rank A 2-9 T J Q K, suit as the board
// reader writes it, and the centre of the reader's rank box (page).
#pragma once

#include <string>

#include "base/wintypes.h"
#include "practice/practice_board.h"
#include "practice/truth.h"

namespace practice {

std::string LogLine(const LogEntry& e);

struct FrameFacts {
  int frame = 0;
  int zoom = 100;
  int render_width = 0;
  int render_height = 0;
  POINT page{0, 0};
};

std::string TruthText(const PracticeBoard& b, const FrameFacts& f);

}  // namespace practice
