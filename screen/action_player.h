// The action player: carries out an engine action list on the live game
// with synthesised mouse input, pausing between actions at the play speed.
// A move is a drag from MoveFrom to MoveTo, or a click on MoveFrom when
// there is no target; a screen element is clicked inside its rectangle;
// giving a deal up may also reload the page with F5. Each press and
// release is checked as it is sent (mouse_input.h): input reaches the game
// window alone, and none is sent while a mouse button is held. What it
// holds back it remembers (Waiting), so that the status can say why play
// waits. It watches for the same click, and apart from it the same drag,
// played over and over on the card board and raises MoveStuck. A move
// whose points leave the window, or a drag not released on its target,
// is held back too and says so. A move it sent it reports to the engine
// (NoteMoveSent), which then waits for the page to show it.
// User-interface thread; the pauses between actions dispatch messages, the
// input routines' own pauses block.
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
  // The located game's rectangle: what the game shows of the screen it is
  // on, around the game origin (GameScreen::GameRect), not the browser's
  // page around it; in game-window coordinates, inclusive.
  virtual RECT Area() = 0;
};

// Why the last list played held input back.
enum class PlayWait {
  kNone,          // nothing was held back
  kNotLocated,    // the game is not located
  kNotInFront,    // the game window is not the foreground window
  kButtonDown,    // a mouse button is held
  kOffScreen,     // the landing point lies off the screen
  kOwnWindow,     // Tarrowin's own window covers the landing point
  kOtherWindow,   // another window covers the landing point
  kOutsideWindow, // a move point's box or an element's rectangle leaves the window
};

// Counts a move played again and again: the 13th play in a row of the
// same move on the card board (the first sets the move, the next 12 count)
// raises MoveStuck; while MoveStuck is set the count stays 0.
struct RepeatWatch {
  POINT from{-1, -1};
  POINT to{-1, -1};
  int count = 0;
  void Played(POINT move_from, POINT move_to, bool on_card_board);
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

  // Clicked moves: LastPlayedPoint is the MoveFrom of the last one, and
  // MoveRepeatCount how many times in a row it was clicked again. Drags
  // leave it alone.
  RepeatWatch Clicks;
  // Dragged moves, by MoveFrom and MoveTo: a drag the game refuses comes
  // back as the same drag. Clicks leave it alone.
  RepeatWatch Drags;
  // Why the list being played, or the last one, held input back; kNone
  // when it sent all it played. Kept up to date while the list plays.
  PlayWait Waiting = PlayWait::kNone;
  // The list being played, or the last one, has sent input where it was
  // meant to go.
  bool SentInput = false;

 private:
  void PlayMove(PlayedGame& game);
  void ClickElement(int k, PlayedGame& game);
  // Notes whether an input routine sent all it was asked to and all its
  // presses reached the game; true if so.
  bool Note(bool sent);
  // The device's count of stray presses of ours as the action began.
  unsigned strays_ = 0;
  void Withhold(PlayWait why) { Waiting = why; }
};

// The box (x-3, y-3, x+3, y+3) around a move point: its clicks and drag
// ends land from x-3 to x+2 and from y-3 to y+2.
RECT MoveBox(POINT p);
