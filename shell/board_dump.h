// A board written to the debug log, one line per card: foundation cards as
// "F:", waste cards as "FC:", column cards as "S:", each with its rank and
// suit letters and its colour ("S:QH - color(2)"); foundations 0 to 3, the
// waste, then columns 0 to 6, each pile from its first card; then a line of
// 46 asterisks.
#pragma once

#include "model/main_type.h"

void DumpBoardToDebugLog(const mainType& board);
