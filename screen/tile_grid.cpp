#include "screen/tile_grid.h"

#include <climits>
#include <cstdint>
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

// The lattice and its boxes are worked out in 64 bits: a lattice rectangle
// may span the whole int range, and its points then lie beyond it.
bool FitsInt(int64_t v) { return v >= INT_MIN && v <= INT_MAX; }

// box := the rectangle; false when a side lies beyond the int coordinates
// that window pixels have.
bool MakeRect(int64_t left, int64_t top, int64_t right, int64_t bottom, RECT& box) {
  if (!FitsInt(left) || !FitsInt(top) || !FitsInt(right) || !FitsInt(bottom)) return false;
  box = RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right),
             static_cast<LONG>(bottom)};
  return true;
}

// A box of w x h pixels around (x, y): it starts w / 2 left and h / 2 above.
bool BoxAround(int64_t x, int64_t y, int w, int h, RECT& box) {
  return MakeRect(x - w / 2, y - h / 2, x - w / 2 + w - 1, y - h / 2 + h - 1, box);
}

// The map box spans one pixel less on the right and bottom for odd sizes.
bool MapBoxAround(int64_t x, int64_t y, int w, int h, RECT& box) {
  return MakeRect(x - w / 2, y - h / 2, x + w / 2 - 1, y + h / 2 - 1, box);
}

// An empty picture when the sheet is larger than a picture may be.
Picture BlankSheet(int columns, int rows, int cellWidth, int cellHeight) {
  const int64_t width = int64_t{columns} * cellWidth;
  const int64_t height = int64_t{rows} * cellHeight;
  if (!FitsInt(width) || !FitsInt(height)) return Picture();
  return Picture(static_cast<int>(width), static_cast<int>(height));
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
    // In 64 bits: eight cells of a row may reach past the int range.
    const int64_t left = int64_t{index % kReferenceColumns} * cellWidth;
    const int64_t top = int64_t{index / kReferenceColumns} * cellHeight;
    if (left <= centre.x && centre.x <= left + cellWidth - 1 && top <= centre.y &&
        centre.y <= top + cellHeight - 1) {
      return IndexToSymbol(index);
    }
  }
  return kUnknownTile;
}

bool GameScreen::FindFreeSheetSlot(const Picture& sheet, POINT& out, int cellWidth, int cellHeight,
                                   int sheetRows, int sheetColumns) {
  if (cellWidth <= 0 || cellHeight <= 0) return false;
  // A cell that reaches past the sheet is not free: the crop would read the
  // missing part as black. So are all cells after it in its row, and all
  // rows after one that reaches past the bottom. In 64 bits, as a layout may
  // reach past the int range.
  for (int r = 0; r < sheetRows; ++r) {
    const int64_t top = int64_t{r} * cellHeight;
    if (top + cellHeight > sheet.height()) break;
    for (int c = 0; c < sheetColumns; ++c) {
      const int64_t left = int64_t{c} * cellWidth;
      if (left + cellWidth > sheet.width()) break;
      // The cell lies on the sheet, so its corners and its area fit an int.
      const int x = static_cast<int>(left), y = static_cast<int>(top);
      Picture cell;
      CropBitmap(sheet, x, y, x + cellWidth - 1, y + cellHeight - 1, cell);
      if (CountColorPixels(cell, 0x000000, 0) == cellWidth * cellHeight) {
        out = POINT{x + cellWidth / 2, y + cellHeight / 2};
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
  // A step is at most the rectangle's side, so the points lie within 2^33
  // of the int range.
  const int64_t step_x = (int64_t{p.right} - p.left + 1) / (p.latticeColumns - 1);
  const int64_t step_y = (int64_t{p.bottom} - p.top + 1) / (p.latticeRows - 1);

  Picture sheet;
  Picture map;
  if (p.createSheets) {
    sheet = BlankSheet(p.sheetColumns, p.sheetRows, p.cellWidth, p.cellHeight);
    map = BlankSheet(p.sheetColumns, p.sheetRows, p.mapCellWidth, p.mapCellHeight);
  } else {
    sheet = LoadBitmapResource(p.cellSheetId);
    map = LoadBitmapResource(p.mapSheetId);
  }

  bool added = false;
  bool full = false;
  for (int i = 0; i < p.latticeRows && !full; ++i) {
    for (int j = 0; j < p.latticeColumns && !full; ++j) {
      const int64_t x = p.left + j * step_x;
      const int64_t y = p.top + i * step_y;
      // A box beyond the int range cannot be captured: it adds no code.
      RECT tile_box;
      if (!BoxAround(x, y, p.cellWidth, p.cellHeight, tile_box)) continue;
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

      RECT map_rect;
      if (!MapBoxAround(x, y, p.mapCellWidth, p.mapCellHeight, map_rect)) continue;
      const Picture map_box = Capture(GameWindow, map_rect, false);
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
