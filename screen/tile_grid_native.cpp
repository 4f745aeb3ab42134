#include <cstdio>

#include "screen/tile_grid.h"

void ShowTileGridMessage(const char* text, const char* caption) {
  std::fprintf(stderr, "%s: %s\n", caption, text);
}

void NumberSheetCells(Picture&, int, int, int, int) {}
