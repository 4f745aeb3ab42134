// A bad random bound is a programming error; on Windows the user sees it.
#include <windows.h>

#include "base/geometry.h"

void ReportBadRandomInput() { MessageBoxA(nullptr, "invalid random input", "bad random", MB_OK); }
