// Play-loop flags, settings and statistics that the screen side reads or
// writes. They live here, below the shell, so that the location step, the
// detectors and the action player can see them; the shell includes this
// header and owns the writes noted beside each value. User-interface thread
// only.
#pragma once

// AutoPlay runs. Written by the main dialog's AutoPlay toggle; read by the
// location step (no zoom reset or resize while it runs) and the action
// player's guard.
extern bool AutoPlayOn;
// Play Hint mode: AutoPlay that ends after one played move. Set by the Play
// Hint button, cleared whenever AutoPlay stops; read by the action player.
extern bool PlayOneMove;

// The pause between play actions is PlaySpeed x 301 ms (1 fast, 10 slow).
// Written by the settings loader and the options dialog; read by the action
// player and the play loop.
extern int PlaySpeed;
// AutoPlay goes on past the end of a deal. Written by the settings loader,
// the options dialog and the play loop; read by the action player.
extern bool AlwaysPlayAgain;
// A deal is given up by reloading the game page. Written by the settings
// loader; read by the action player.
extern bool win3inarow;

// Deals won. Raised by the won-deal detector; shown by the play loop's
// statistics.
extern int GamesWon;
// The won-deal detector may count the next win: cleared by the detector when
// it counts, set again by the statistics at each counted end of a deal.
extern bool WinCountArmed;
