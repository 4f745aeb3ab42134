#include "screen/tile_grid.h"

#include <cstdio>

#include "base/debug_log.h"
#include "base/developer_output.h"
#include "base/geometry.h"
#include "screen/game_screen.h"
#include "screen/image/bitmap_tools.h"
#include "screen/image/bmp_file.h"
#include "screen/image/capture.h"
#include "screen/image/color_count.h"
#include "screen/image/resource_bitmap.h"
#include "screen/image/template_family.h"
#include "screen/image/template_search.h"

std::string TileCodes;

namespace {

constexpr int kReferenceColumns = 8;
constexpr int kReferenceRows = 18;
constexpr char kUnknownTile = '.';

// A box of w x h pixels around (x, y): it starts w / 2 left and h / 2 above.
RECT BoxAround(int x, int y, int w, int h) {
  return RECT{x - w / 2, y - h / 2, x - w / 2 + w - 1, y - h / 2 + h - 1};
}

// The map box spans one pixel less on the right and bottom for odd sizes.
RECT MapBoxAround(int x, int y, int w, int h) {
  return RECT{x - w / 2, y - h / 2, x + w / 2 - 1, y + h / 2 - 1};
}

Picture Capture(HWND window, RECT r, bool outline) {
  Picture out;
  CaptureRect(window, r.left, r.top, r.right, r.bottom, out, outline);
  return out;
}

// Copies the box into the first free cell of the sheet; false when none is.
bool AddToSheet(Picture& sheet, const Picture& box, int w, int h, int rows, int columns) {
  POINT centre{-1, -1};
  if (!GameScreen::FindFreeSheetSlot(sheet, centre, w, h, rows, columns)) return false;
  const int x = centre.x - w / 2;
  const int y = centre.y - h / 2;
  PasteBitmap(x, y, x + w - 1, y + h - 1, box, sheet);
  return true;
}

}  // namespace

void (*TileGridMessage)(const char* text, const char* caption) = ShowTileGridMessage;

std::string TileGridSheetFile(const std::string& name) { return name + "_grid.bmp"; }
std::string TileGridMapFile(const std::string& name) { return name + "_map.bmp"; }
std::string TileGridViewFile(const std::string& name) { return name + "_disp.bmp"; }

Picture HalfSizeView(const Picture& sheet) {
  const Picture source = ToTrueColor(sheet);
  Picture view(source.width() / 2, source.height() / 2);
  for (int y = 0; y < view.height(); ++y) {
    for (int x = 0; x < view.width(); ++x) {
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < 2; ++dy) {
        const uint8_t* p = source.row(2 * y + dy) + 6 * x;
        for (int k = 0; k < 6; ++k) sum[k % 3] += p[k];
      }
      view.SetPixel(x, y, RGB((sum[2] + 2) / 4, (sum[1] + 2) / 4, (sum[0] + 2) / 4));
    }
  }
  return view;
}

char GameScreen::TileCode(const Picture& box, int cellWidth, int cellHeight, int sheetId) {
  POINT centre{-1, -1};
  FindTemplateInResource(sheetId, box, centre);
  if (PointsEqual(centre, POINT{-1, -1})) return kUnknownTile;
  for (int index = 0; index < kReferenceColumns * kReferenceRows; ++index) {
    const int c = index % kReferenceColumns;
    const int r = index / kReferenceColumns;
    const RECT cell{c * cellWidth, r * cellHeight, c * cellWidth + cellWidth - 1,
                    r * cellHeight + cellHeight - 1};
    if (IsPointInRect(cell, centre.x, centre.y)) return IndexToSymbol(index);
  }
  return kUnknownTile;
}

bool GameScreen::FindFreeSheetSlot(const Picture& sheet, POINT& out, int cellWidth, int cellHeight,
                                   int sheetRows, int sheetColumns) {
  if (cellWidth <= 0 || cellHeight <= 0) return false;
  for (int r = 0; r < sheetRows; ++r) {
    for (int c = 0; c < sheetColumns; ++c) {
      const int left = c * cellWidth;
      const int top = r * cellHeight;
      // A cell that reaches past the sheet is not free: the crop would read
      // the missing part as black.
      if (left + cellWidth > sheet.width() || top + cellHeight > sheet.height()) continue;
      Picture cell;
      CropBitmap(sheet, left, top, left + cellWidth - 1, top + cellHeight - 1, cell);
      if (CountColorPixels(cell, 0x000000, 0) == cellWidth * cellHeight) {
        out = POINT{left + cellWidth / 2, top + cellHeight / 2};
        return true;
      }
    }
  }
  return false;
}

bool GameScreen::CollectTileGrid(TileGridParams p) {
  TileCodes.clear();
  const std::string folder = DeveloperOutputFolder();
  if (p.latticeColumns < 2 || p.latticeRows < 2) {
    WriteDebugLog("tile grid: a lattice needs 2 columns and 2 rows at least, not %d x %d",
                  p.latticeColumns, p.latticeRows);
    return false;
  }
  const int step_x = (p.right - p.left + 1) / (p.latticeColumns - 1);
  const int step_y = (p.bottom - p.top + 1) / (p.latticeRows - 1);

  Picture sheet;
  Picture map;
  if (p.createSheets) {
    sheet = Picture(p.sheetColumns * p.cellWidth, p.sheetRows * p.cellHeight);
    map = Picture(p.sheetColumns * p.mapCellWidth, p.sheetRows * p.mapCellHeight);
  } else {
    sheet = LoadBitmapResource(p.cellSheetId);
    map = LoadBitmapResource(p.mapSheetId);
  }

  bool added = false;
  bool full = false;
  for (int i = 0; i < p.latticeRows && !full; ++i) {
    for (int j = 0; j < p.latticeColumns && !full; ++j) {
      const int x = p.left + j * step_x;
      const int y = p.top + i * step_y;
      const RECT tile_box = BoxAround(x, y, p.cellWidth, p.cellHeight);
      char code = kUnknownTile;
      {
        Picture tile;
        if (CaptureRect(GameWindow, tile_box.left, tile_box.top, tile_box.right, tile_box.bottom,
                        tile, p.outline != 0)) {
          code = TileCode(tile, p.cellWidth, p.cellHeight, p.cellSheetId);
          TileCodes += code;
        }
      }
      if (code != kUnknownTile || p.createSheets) continue;

      const Picture map_box =
          Capture(GameWindow, MapBoxAround(x, y, p.mapCellWidth, p.mapCellHeight), false);
      const Picture tile = Capture(GameWindow, tile_box, false);
      POINT known;
      if (FindTemplate(sheet, tile, known)) continue;
      added = true;
      if (!AddToSheet(sheet, tile, p.cellWidth, p.cellHeight, p.sheetRows, p.sheetColumns)) {
        TileGridMessage("mini grid full", "error");
        full = true;
      } else if (!AddToSheet(map, map_box, p.mapCellWidth, p.mapCellHeight, p.sheetRows,
                             p.sheetColumns)) {
        TileGridMessage("map grid full", "error");
        full = true;
      }
    }
  }

  if ((added || p.createSheets) && !folder.empty()) {
    SaveBitmapFile(sheet, folder + TileGridSheetFile(p.name));
    SaveBitmapFile(map, folder + TileGridMapFile(p.name));
    const Picture view = HalfSizeView(map);
    NumberSheetCells(map, p.mapCellWidth, p.mapCellHeight, p.sheetColumns, p.sheetRows);
    SaveBitmapFile(map, folder + kNumberedMapFile);
    SaveBitmapFile(view, folder + TileGridViewFile(p.name));
  }
  return true;
}
