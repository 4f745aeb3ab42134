#include "screen/image/color_match.h"

int ColorTolerance = 0;
