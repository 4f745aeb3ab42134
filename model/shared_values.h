// The program-wide values of the game model and the move chooser. The
// user-interface thread and the solve thread meet here; EngineBusy is the
// hand-off between them:
// - While EngineBusy is set, the user-interface thread does not write
//   SolveBoard, SolveFlags, SolveHistory, SolveDeckPoint or the Last* values.
// - The solve thread publishes MoveFrom and MoveTo together, then clears
//   EngineBusy (release); the user-interface thread takes them as final only
//   after it has read EngineBusy clear (acquire).
// Values that both threads write, or that one writes while the other reads,
// are atomic.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "base/wintypes.h"
#include "model/main_type.h"

// The board as last read from the screen; written by the board reader.
extern mainType ScreenBoard;
// The engine's copy of ScreenBoard, taken while idle; the chooser reads only it.
extern mainType SolveBoard;
// SolveBoard as it was when the last solve started.
extern mainType LastBoard;

// Board histories: copied along with the boards; nothing appends to them.
extern std::vector<mainType> ScreenHistory;
extern std::vector<mainType> SolveHistory;
extern std::vector<mainType> LastHistory;

// Set while the solve thread runs.
extern std::atomic<bool> EngineBusy;
// Solves ended in this run: raised by the solve thread as it ends, before it
// clears EngineBusy. No decision reads it; a watcher tells by it one solve
// that runs long from several that follow each other.
extern std::atomic<unsigned> SolvesFinished;
// The chosen move's card, or the stock or element point to click; (-1,-1) none.
// Written by the solve thread when a solve ends and reset by the
// user-interface thread, both only through StoreMovePoints and
// ClearMovePoints; read by anyone.
extern std::atomic<POINT> MoveFrom;
// Where MoveFrom's card is dropped; (-1,-1) means a click on MoveFrom only.
// Written along with MoveFrom.
extern std::atomic<POINT> MoveTo;

// Writes both move points as one step: a reset on the user-interface thread
// that meets the solve thread's store leaves either both points reset or
// both stored, never a drag's card without its drop point. MoveTo is stored
// before MoveFrom, so a reader that sees the new MoveFrom sees its MoveTo.
void StoreMovePoints(POINT from, POINT to);
// Both points to (-1,-1): no move held, so none sent either
// (ReadsSinceMoveSent to -1). User-interface thread only.
void ClearMovePoints();

// The held move has been sent since it was chosen: how many reads since
// then showed the board it was chosen from and were held back by the engine
// (at most Engine::kReadsForSentMoveToShow); -1 while it has not been sent.
// The action player reports each send through NoteMoveSent; the count goes
// back to -1 with the move points. User-interface thread only.
extern int ReadsSinceMoveSent;
// Starts the count at the held move's first send; a send again leaves it,
// so the reads are held back once per chosen move.
void NoteMoveSent();

// The screen flags the chooser works on, and as they were at the last start.
extern std::string SolveFlags;
extern std::string LastFlags;
// DeckPoint taken while idle, and as it was at the last solve start.
extern POINT SolveDeckPoint;
extern POINT LastDeckPoint;

// Set when the options dialog closes with OK; the next decision counts it as
// a change and clears it. User-interface thread only.
extern bool OptionsChanged;

// Set at every solve start when all four foundations are started or element
// 13 has shown; loosens some of the chooser's rules.
extern std::atomic<bool> RelaxedRules;
// Set at every solve start; cleared by the game counter at a game end.
extern std::atomic<bool> SolveStarted;
// The chosen move may not be progress (a base card moved only for a waiting
// King, or a card taken back from a foundation).
extern std::atomic<bool> ShuffleMove;

// Values the screen reader keeps up to date on the user-interface thread
// and the move chooser reads on its worker thread while a solve runs. Each
// is atomic, so a read on one thread never tears or races a write on the
// other; read a point whole with load() and write it whole with store().

// Where the stock is clicked; set from the elements 12, 15, 16 a read found.
extern std::atomic<POINT> DeckPoint;
// Where screen element 13 was last found; a move from here is a single click.
extern std::atomic<POINT> Element13Point;
// Reappearances of element 13: raised by the read that finds it again,
// reset by the engine.
extern std::atomic<int> Element13Count;
// The first tableau column's drop point, the game origin + (30, -223).
extern std::atomic<POINT> Column0Point;
// The game origin as last located; the engine's height tests read its y.
extern std::atomic<POINT> GameOriginCopy;
// Set by the action player when one move was played over and over.
extern std::atomic<bool> MoveStuck;
