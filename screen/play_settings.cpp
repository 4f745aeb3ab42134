#include "screen/play_settings.h"

bool AutoPlayOn = false;
bool PlayOneMove = false;

// A run without a settings file behaves as one with a file of defaults.
int PlaySpeed = 4;
bool AlwaysPlayAgain = true;
bool win3inarow = false;

int GamesWon = 0;
bool WinCountArmed = true;
