#include <windows.h>

#include <cstdio>

#include "base/gdi_holders.h"
#include "screen/image/gdi_picture.h"
#include "screen/tile_grid.h"

void ShowTileGridMessage(const char* text, const char* caption) {
  MessageBoxA(nullptr, text, caption, MB_OK);
}

void NumberSheetCells(Picture& sheet, int cellWidth, int cellHeight, int sheetColumns,
                      int sheetRows) {
  GdiBitmap bitmap = BitmapFromPicture(sheet);
  if (!bitmap) return;
  {
    MemoryDC dc(nullptr);
    Selection selected(dc, bitmap);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    for (int r = 0; r < sheetRows; ++r) {
      for (int c = 0; c < sheetColumns; ++c) {
        char text[16];
        const int n = std::snprintf(text, sizeof text, "%d", r * sheetColumns + c);
        TextOutA(dc, c * cellWidth + cellWidth / 2, r * cellHeight + cellHeight / 2, text, n);
      }
    }
  }
  sheet = PictureFromBitmap(bitmap);
}
