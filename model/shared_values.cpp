#include "model/shared_values.h"

mainType ScreenBoard;
mainType SolveBoard;
mainType LastBoard;

std::vector<mainType> ScreenHistory;
std::vector<mainType> SolveHistory;
std::vector<mainType> LastHistory;

std::atomic<bool> EngineBusy{false};
std::atomic<POINT> MoveFrom{POINT{-1, -1}};
std::atomic<POINT> MoveTo{POINT{-1, -1}};

std::string SolveFlags;
std::string LastFlags;
POINT SolveDeckPoint{0, 0};
POINT LastDeckPoint{0, 0};

bool OptionsChanged = false;

std::atomic<bool> RelaxedRules{false};
std::atomic<bool> SolveStarted{false};
std::atomic<bool> ShuffleMove{false};
