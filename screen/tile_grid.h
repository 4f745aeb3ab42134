// The tile-grid collector: a developer tool that walks a lattice of points
// over the game window's latest capture, gives the box around each point a
// one-character tile code from a reference sheet, and collects the boxes
// the sheet does not know yet into two sheet pictures, saved as BMP files in
// the developer folder for building a new reference sheet.
//
// A sheet is sheetColumns x sheetRows cells; cell (c, r) covers x from
// c * width to c * width + width - 1 and y likewise. A cell is free when all
// its pixels are exactly black. The reference sheet (the cell sheet) holds
// 8 columns by 18 rows of cells; cell (c, r) has the code
// IndexToSymbol(8 * r + c). The full stop stands for a box it does not hold.
#pragma once

#include <string>

#include "base/wintypes.h"
#include "screen/image/picture.h"

struct TileGridParams {
  bool createSheets = false;  // start from two blank sheets and collect nothing
  int unused = 0;
  int outline = 0;  // outline flag of each lattice box's first capture
  int latticeColumns = 0;
  int latticeRows = 0;  // both at least 2
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;  // the lattice rectangle, game-window coordinates
  int cellWidth = 0;
  int cellHeight = 0;  // a tile box, and a cell of the cell sheet
  int mapCellWidth = 0;
  int mapCellHeight = 0;  // the larger box around a new tile, a map-sheet cell
  int sheetColumns = 0;
  int sheetRows = 0;
  int mapSheetId = 0;
  int cellSheetId = 0;  // also the reference sheet of the tile codes
  std::string name;     // the stem of the output file names
};

// The tile codes of the lattice points of the last run, in walk order.
extern std::string TileCodes;

// The four output names in the developer folder, for a name stem.
std::string TileGridSheetFile(const std::string& name);  // "<name>_grid.bmp"
std::string TileGridMapFile(const std::string& name);    // "<name>_map.bmp"
std::string TileGridViewFile(const std::string& name);   // "<name>_disp.bmp"
constexpr const char* kNumberedMapFile = "numbered_map.bmp";

// Reports a full sheet ("mini grid full" / "map grid full", caption "error"):
// ShowTileGridMessage, a modal message box on Windows (standard error
// natively), unless a test puts its own here.
extern void (*TileGridMessage)(const char* text, const char* caption);
void ShowTileGridMessage(const char* text, const char* caption);

// A picture of half the sheet's width and height, each pixel the mean of
// the 2 x 2 pixels it stands for.
Picture HalfSizeView(const Picture& sheet);
// Each cell's number r * sheetColumns + c written in white at the cell's
// centre (the text's top-left corner), in the default font. Windows only:
// the native build has no font and writes nothing.
void NumberSheetCells(Picture& sheet, int cellWidth, int cellHeight, int sheetColumns,
                      int sheetRows);
