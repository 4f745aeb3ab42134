// The action player: carries out an engine action list on the live game
// with synthesised mouse input, pausing between actions at the play speed.
// A move is a drag from MoveFrom to MoveTo, or a click on MoveFrom when
// there is no target; a screen element is clicked inside its rectangle;
// giving a deal up may also reload the page with F5. Input is sent only
// where the game window shows, on the screen and under no other window: a
// press or release whose landing area shows anything else is not sent, nor
// is the rest of its move. It watches for the same move, clicked or dragged, played over
// and over on the card board and raises MoveStuck. User-interface thread;
// the pauses between actions dispatch messages, the input routines' own
// pauses block.
#pragma once

#include "base/wintypes.h"
#include "model/action_list.h"

// What the player needs of the located game; each is asked afresh before
// every action.
class PlayedGame {
 public:
  virtual ~PlayedGame() = default;
  // The game window is known and the game located.
  virtual bool IsValid() = 0;
  // IsValid, and the game window is the foreground window.
  virtual bool IsActive() = 0;
  virtual HWND Window() = 0;
  // The game screen last located (4 the card board).
  virtual int State() = 0;
  // Screen element k's rectangle in game-window coordinates, inclusive.
  virtual RECT ElementRect(int k) = 0;
};

class ActionPlayer {
 public:
  // Plays the list; always true. Nothing is played when the game is not
  // located, the primary button is held or the list is empty. Before each
  // action: AutoPlay on, the game in front, and a play-again click (9) only
  // with AlwaysPlayAgain or PlayOneMove; otherwise the rest of the list is
  // dropped. Between actions, played or skipped, a pause of PlaySpeed x
  // 301 ms.
  bool Play(const ActionList& list, PlayedGame& game);

  // The last move played: its MoveFrom, and its MoveTo when it was played
  // as a drag, else (-1,-1); (-1,-1) both at first.
  POINT LastPlayedPoint{-1, -1};
  POINT LastPlayedTarget{-1, -1};
  // How many times in a row that move was played again on the card board.
  int MoveRepeatCount = 0;

 private:
  void PlayMove(PlayedGame& game);
  void ClickElement(int k, PlayedGame& game);
  void WatchRepeats(POINT from, POINT to, PlayedGame& game);
};

// The box (x-3, y-3, x+3, y+3) around a move point: its clicks and drag
// ends land from x-3 to x+2 and from y-3 to y+2.
RECT MoveBox(POINT p);
