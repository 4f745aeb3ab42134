// The tile-grid collector over a real window's capture under Wine: blank
// sheets created and saved, and the numbered copy of the map sheet.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "base/developer_output.h"
#include "base/gdi_holders.h"
#include "screen/game_screen.h"
#include "screen/image/bmp_file.h"
#include "screen/image/capture.h"
#include "screen/tile_grid.h"
#include "tests/base/temp_folder.h"
#include "tests/screen/image/test_support.h"

namespace {

LRESULT CALLBACK TilesProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    PaintDC dc(w);
    RECT rc;
    GetClientRect(w, &rc);
    GdiBrush grey(CreateSolidBrush(RGB(90, 90, 90)));
    FillRect(dc, &rc, grey);
    return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

TEST(TileGridWindow, CreatedSheetsAreSavedWithTheCellNumbers) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = TilesProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "TileGridTestWindow";
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "tiles", WS_POPUP | WS_VISIBLE, 50, 50,
                           200, 120, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(w, nullptr);
  UpdateWindow(w);
  ASSERT_TRUE(CaptureWindow(w, WindowCapture));

  TempFolder temp;
  SetDeveloperOutputFolder(temp.folder());
  GameScreen screen;
  screen.GameWindow = w;
  TileGridParams p;
  p.createSheets = true;
  p.latticeColumns = 3;
  p.latticeRows = 2;
  p.left = 20;
  p.top = 20;
  p.right = 119;
  p.bottom = 69;
  p.cellWidth = 10;
  p.cellHeight = 10;
  p.mapCellWidth = 30;
  p.mapCellHeight = 30;
  p.sheetColumns = 4;
  p.sheetRows = 3;
  p.name = "window";
  ASSERT_TRUE(screen.CollectTileGrid(p));
  EXPECT_EQ(TileCodes, "......");

  Picture map, numbered;
  ASSERT_EQ(ReadBmpFile(temp.file("window_map.bmp"), map), BmpError::kNone);
  ASSERT_EQ(ReadBmpFile(temp.file("numbered_map.bmp"), numbered), BmpError::kNone);
  EXPECT_EQ(map, Picture(4 * 30, 3 * 30));
  // White digits drawn from each cell's centre; the corners stay black.
  int white = 0;
  for (int y = 15; y < 30; ++y)
    for (int x = 15; x < 30; ++x) white += numbered.GetPixel(x, y) == RGB(255, 255, 255);
  EXPECT_GT(white, 3);
  EXPECT_EQ(numbered.GetPixel(0, 0), RGB(0, 0, 0));
  EXPECT_TRUE(temp.Exists("window_disp.bmp"));

  SetDeveloperOutputFolder("");
  WindowCapture = Picture();
  DestroyWindow(w);
}

}  // namespace
