// The native build has no message box: a bad random bound goes to stderr.
#include <cstdio>

#include "base/geometry.h"

void ReportBadRandomInput() { std::fputs("bad random: invalid random input\n", stderr); }
