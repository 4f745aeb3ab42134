#include "screen/image/search_marks.h"

void MarkSearchArea(HWND, int, int, int, int) {}
void MarkSearchHit(HWND, int, int, int, int) {}
