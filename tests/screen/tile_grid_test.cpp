// The tile-grid collector on a capture made in the test. Natively the
// reference sheets are BMP files in a resource folder of the test's own.
#include "screen/tile_grid.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "base/developer_output.h"
#include "screen/game_screen.h"
#include "screen/image/bmp_file.h"
#include "screen/image/capture.h"
#include "screen/image/resource_bitmap.h"
#include "tests/base/temp_folder.h"
#include "tests/screen/image/test_support.h"

namespace {

constexpr int kW = 5;
constexpr int kH = 4;
constexpr int kSheetId = 64100;
constexpr int kMapId = 64101;
constexpr int kBlankId = 64102;
constexpr int kBlankMapId = 64103;

// The colour of reference cell `index`: one of its own for each cell.
COLORREF CellColor(int index) { return RGB(20 + index, 200 - index, 77); }

// A reference sheet of `columns` x 18 cells, each filled with its colour.
Picture ReferenceSheet(int columns) {
  Picture sheet(columns * kW, 18 * kH);
  for (int r = 0; r < 18; ++r)
    for (int c = 0; c < columns; ++c)
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) sheet.SetPixel(c * kW + x, r * kH + y, CellColor(8 * r + c));
  return sheet;
}

Picture Tile(COLORREF c) {
  Picture t(kW, kH);
  t.Fill(c);
  return t;
}

// Paints a kW x kH tile of colour c around (x, y) as the collector cuts it.
void PaintTile(Picture& p, int x, int y, COLORREF c) {
  for (int dy = 0; dy < kH; ++dy)
    for (int dx = 0; dx < kW; ++dx) p.SetPixel(x - kW / 2 + dx, y - kH / 2 + dy, c);
}

std::vector<std::string> gMessages;
void RecordMessage(const char* text, const char* caption) {
  gMessages.push_back(std::string(caption) + ": " + text);
}

class TileGrid : public testing::Test {
 protected:
  void SetUp() override {
    SaveBitmapFile(ReferenceSheet(8), Resource(kSheetId));
    SaveBitmapFile(Picture(8 * 12, 18 * 10), Resource(kMapId));
    SaveBitmapFile(Picture(2 * kW, 1 * kH), Resource(kBlankId));
    SaveBitmapFile(Picture(2 * 12, 1 * 10), Resource(kBlankMapId));
    SetBitmapResourceFolder(temp.path());
    std::filesystem::create_directory(temp.file("out"));
    SetDeveloperOutputFolder(temp.file("out") + "/");
    TileGridMessage = RecordMessage;
    gMessages.clear();
    screen.GameWindow = reinterpret_cast<HWND>(0x1234);
    WindowCapture = Picture(120, 70);
  }
  void TearDown() override {
    SetBitmapResourceFolder(TW_RES_DIR);
    SetDeveloperOutputFolder("");
    TileGridMessage = ShowTileGridMessage;
    WindowCapture = Picture();
  }
  std::string Resource(int id) const { return temp.file(std::to_string(id) + ".bmp"); }
  bool Written(const std::string& name) const {
    return temp.Exists("out/" + name);
  }
  // A 3 x 2 lattice over (0, 0)-(99, 49), offset so that every box lies in
  // the capture: the points are (10, 10), (60, 10), (110, 10), (10, 60), ...
  // A lattice of columns x rows points over the box, on which nothing is
  // collected: the walk reads every point.
  TileGridParams WalkOnly(int columns, int rows, RECT box) const {
    TileGridParams p = Lattice();
    p.createSheets = true;
    p.latticeColumns = columns;
    p.latticeRows = rows;
    p.left = box.left;
    p.top = box.top;
    p.right = box.right;
    p.bottom = box.bottom;
    return p;
  }

  TileGridParams Lattice() const {
    TileGridParams p;
    p.latticeColumns = 3;
    p.latticeRows = 2;
    p.left = 10;
    p.top = 10;
    p.right = 109;
    p.bottom = 59;
    p.cellWidth = kW;
    p.cellHeight = kH;
    p.mapCellWidth = 12;
    p.mapCellHeight = 10;
    p.sheetColumns = 8;
    p.sheetRows = 18;
    p.cellSheetId = kSheetId;
    p.mapSheetId = kMapId;
    p.name = "tiles";
    return p;
  }

  TempFolder temp;
  GameScreen screen;
};

TEST_F(TileGrid, TileCodeIsTheCodeOfTheReferenceCellFound) {
  struct Case {
    int column, row;
    char code;
  } cases[] = {{0, 0, '0'}, {7, 1, 'f'}, {5, 9, '|'}, {2, 11, ' '}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameScreen::TileCode(Tile(CellColor(8 * c.row + c.column)), kW, kH, kSheetId), c.code)
        << c.column << "," << c.row;
  }
  // Cells so wide that the eight of a row reach past the int range: the
  // centre of the box found in cell (1, 1) lies in the first one of row 1.
  EXPECT_EQ(GameScreen::TileCode(Tile(CellColor(9)), 1 << 30, kH, kSheetId), '8');
  EXPECT_EQ(GameScreen::TileCode(Tile(RGB(1, 1, 1)), kW, kH, kSheetId), '.');
  EXPECT_EQ(GameScreen::TileCode(Tile(CellColor(0)), kW, kH, 64999), '.');  // no such sheet
  // A sheet with a ninth column: a box found there has no code.
  SaveBitmapFile(ReferenceSheet(9), Resource(kSheetId + 10));
  SetBitmapResourceFolder(temp.path());
  EXPECT_EQ(GameScreen::TileCode(Tile(CellColor(8)), kW, kH, kSheetId + 10), '.');
}

TEST_F(TileGrid, WalksTheLatticeRowByRow) {
  // Lattice point k carries the tile of reference cell 3 k.
  const int xs[] = {10, 60, 110};
  const int ys[] = {10, 60};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) PaintTile(WindowCapture, xs[j], ys[i], CellColor(3 * (3 * i + j)));
  ASSERT_TRUE(screen.CollectTileGrid(Lattice()));
  EXPECT_EQ(TileCodes, "0369cf");
  EXPECT_FALSE(Written(TileGridSheetFile("tiles")));  // nothing new: nothing saved
}

TEST_F(TileGrid, NewTilesAreCollectedOnceAndKnownOnTheNextRun) {
  // Three points show the same new tile, three another; the sheets start
  // blank, so both are new.
  for (int j : {10, 60, 110}) PaintTile(WindowCapture, j, 10, RGB(5, 6, 7));
  for (int j : {10, 60, 110}) PaintTile(WindowCapture, j, 60, RGB(9, 9, 250));
  TileGridParams p = Lattice();
  SaveBitmapFile(Picture(8 * kW, 18 * kH), Resource(kSheetId));
  SetBitmapResourceFolder(temp.path());
  ASSERT_TRUE(screen.CollectTileGrid(p));
  EXPECT_EQ(TileCodes, "......");
  ASSERT_TRUE(Written(TileGridSheetFile("tiles")));
  ASSERT_TRUE(Written(TileGridMapFile("tiles")));
  ASSERT_TRUE(Written(TileGridViewFile("tiles")));
  ASSERT_TRUE(Written(kNumberedMapFile));
  Picture sheet;
  ASSERT_EQ(ReadBmpFile(temp.file("out/tiles_grid.bmp"), sheet), BmpError::kNone);
  EXPECT_EQ(sheet.GetPixel(0, 0), RGB(5, 6, 7));        // cell 0
  EXPECT_EQ(sheet.GetPixel(kW, 0), RGB(9, 9, 250));     // cell 1
  EXPECT_EQ(sheet.GetPixel(2 * kW, 0), RGB(0, 0, 0));   // still free
  Picture view;
  ASSERT_EQ(ReadBmpFile(temp.file("out/tiles_disp.bmp"), view), BmpError::kNone);
  EXPECT_EQ(view.width(), 8 * 12 / 2);

  // The collected sheet as the reference: every point is known now. Setting
  // the folder again forgets the sheet read before.
  SaveBitmapFile(sheet, Resource(kSheetId));
  SetBitmapResourceFolder(temp.path());
  ASSERT_TRUE(screen.CollectTileGrid(p));
  EXPECT_EQ(TileCodes, "000111");
}

TEST_F(TileGrid, AFullSheetEndsTheWalkWithItsMessage) {
  for (int j : {10, 60, 110}) PaintTile(WindowCapture, j, 10, RGB(5, 6, 50 * (j / 50 + 1)));
  TileGridParams p = Lattice();
  p.cellSheetId = kBlankId;  // room for two tiles
  p.mapSheetId = kBlankMapId;
  p.sheetColumns = 2;
  p.sheetRows = 1;
  ASSERT_TRUE(screen.CollectTileGrid(p));
  EXPECT_EQ(TileCodes, "...");  // the third new tile ended the walk
  ASSERT_EQ(gMessages.size(), 1u);
  EXPECT_EQ(gMessages[0], "error: mini grid full");
  EXPECT_TRUE(Written(TileGridSheetFile("tiles")));  // saved all the same
}

TEST_F(TileGrid, AFullMapSheetEndsTheWalkAndTheTileStaysInTheCellSheet) {
  for (int j : {10, 60, 110}) PaintTile(WindowCapture, j, 10, RGB(5, 6, 50 * (j / 50 + 1)));
  SaveBitmapFile(Picture(1 * 12, 1 * 10), Resource(kBlankMapId + 10));  // room for one map box
  SetBitmapResourceFolder(temp.path());
  TileGridParams p = Lattice();
  p.cellSheetId = kBlankId;  // room for two tiles
  p.mapSheetId = kBlankMapId + 10;
  p.sheetColumns = 2;
  p.sheetRows = 1;
  ASSERT_TRUE(screen.CollectTileGrid(p));
  EXPECT_EQ(TileCodes, "..");  // the second new tile ended the walk
  ASSERT_EQ(gMessages.size(), 1u);
  EXPECT_EQ(gMessages[0], "error: map grid full");
  Picture sheet;
  ASSERT_EQ(ReadBmpFile(temp.file("out/tiles_grid.bmp"), sheet), BmpError::kNone);
  EXPECT_EQ(sheet.GetPixel(0, 0), RGB(5, 6, 50));
  EXPECT_EQ(sheet.GetPixel(kW, 0), RGB(5, 6, 100));
}

TEST_F(TileGrid, AnOddMapCellWidthTakesOneColumnLessRightOfThePoint) {
  // Around the point (10, 10) every column has a colour of its own.
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) WindowCapture.SetPixel(x, y, RGB(10 * x, 7, 9));
  TileGridParams p = Lattice();
  p.cellSheetId = kBlankId;
  p.mapSheetId = kBlankMapId;
  p.sheetColumns = 2;
  p.sheetRows = 1;
  p.mapCellWidth = 5;
  ASSERT_TRUE(screen.CollectTileGrid(p));
  Picture sheet, map;
  ASSERT_EQ(ReadBmpFile(temp.file("out/tiles_grid.bmp"), sheet), BmpError::kNone);
  ASSERT_EQ(ReadBmpFile(temp.file("out/tiles_map.bmp"), map), BmpError::kNone);
  // The tile box runs from x 8 to 12, the map box from 8 to 11.
  EXPECT_EQ(sheet.GetPixel(0, 0), RGB(80, 7, 9));
  EXPECT_EQ(sheet.GetPixel(kW - 1, 0), RGB(120, 7, 9));
  EXPECT_EQ(map.GetPixel(0, 0), RGB(80, 7, 9));
  EXPECT_EQ(map.GetPixel(3, 0), RGB(110, 7, 9));
  EXPECT_EQ(map.GetPixel(4, 0), RGB(0, 0, 0));
}

TEST_F(TileGrid, LatticesAcrossTheWholeIntRangeSkipThePointsBeyondIt) {
  // Known tiles at (10, 10), (10, 60) and (110, 10).
  PaintTile(WindowCapture, 10, 10, CellColor(5));
  PaintTile(WindowCapture, 10, 60, CellColor(7));
  PaintTile(WindowCapture, 110, 10, CellColor(9));
  struct Case {
    int columns, rows, left, top, right, bottom;
    const char* codes;
  } cases[] = {
      // x runs INT_MIN + 20, 10 and 2^31, the last beyond any window.
      {3, 2, INT_MIN + 20, 10, INT_MAX, 59, ".5.7"},
      {2, 3, 10, INT_MIN + 20, 109, INT_MAX, "..59"},
      // Backwards: the second column and row lie past INT_MIN.
      {2, 2, INT_MAX - 10, INT_MAX - 10, INT_MIN, INT_MIN, "."},
  };
  for (const Case& c : cases) {
    TileGridParams p = WalkOnly(c.columns, c.rows, RECT{c.left, c.top, c.right, c.bottom});
    ASSERT_TRUE(screen.CollectTileGrid(p)) << c.codes;
    EXPECT_EQ(TileCodes, c.codes);
  }
}

TEST_F(TileGrid, ABoxToTheEndsOfTheIntRangeIsReadAndOnePastThemIsNot) {
  // Two columns and rows: the second point lies one step past the first,
  // at right + 1 and bottom + 1. A box of one pixel is its point.
  struct Case {
    const char* name;
    int left, top, right, bottom, cell_w, cell_h;
    const char* codes;
  } cases[] = {
      {"x at INT_MIN, then 2^31", INT_MIN, 10, INT_MAX, 59, 1, 1, ".."},
      {"x at INT_MAX, then 2^31", INT_MAX, 10, INT_MAX, 59, 1, 1, ".."},
      {"y at INT_MIN, then 2^31", 10, INT_MIN, 109, INT_MAX, 1, 1, ".."},
      {"y at INT_MAX, then 2^31", 10, INT_MAX, 109, INT_MAX, 1, 1, ".."},
      {"a box from INT_MIN, then one to 2^31 + 1", INT_MIN + 1, 10, INT_MAX, 59, 3, 1, ".."},
      {"a box from INT_MIN - 1, then one to 2^31 + 1", INT_MIN, 10, INT_MAX, 59, 3, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TileGridParams p = WalkOnly(2, 2, RECT{c.left, c.top, c.right, c.bottom});
    p.cellWidth = c.cell_w;
    p.cellHeight = c.cell_h;
    ASSERT_TRUE(screen.CollectTileGrid(p));
    EXPECT_EQ(TileCodes, c.codes);
  }
}

TEST_F(TileGrid, SheetsLargerThanAPictureMayBeAreEmpty) {
  struct Case {
    int columns, rows, cell_w, cell_h, map_w, map_h;
  } cases[] = {
      {65536, 1, 65536, kH, 12, 10},
      {1, 65536, kW, 65536, 12, 10},
      {65536, 65536, kW, kH, 65536, 65536},
  };
  for (const Case& c : cases) {
    TileGridParams p = Lattice();
    p.createSheets = true;
    p.sheetColumns = c.columns;
    p.sheetRows = c.rows;
    p.cellWidth = c.cell_w;
    p.cellHeight = c.cell_h;
    p.mapCellWidth = c.map_w;
    p.mapCellHeight = c.map_h;
    ASSERT_TRUE(screen.CollectTileGrid(p)) << c.columns << " x " << c.rows;
    EXPECT_EQ(TileCodes, "......");
  }
}

TEST_F(TileGrid, ASheetThatCannotBeLoadedHasNoFreeCell) {
  PaintTile(WindowCapture, 10, 10, RGB(5, 6, 7));
  TileGridParams p = Lattice();
  p.cellSheetId = 64999;
  ASSERT_TRUE(screen.CollectTileGrid(p));
  ASSERT_FALSE(gMessages.empty());
  EXPECT_EQ(gMessages[0], "error: mini grid full");
  EXPECT_EQ(TileCodes, ".");
}

TEST_F(TileGrid, CreatedSheetsAreBlankAndNothingIsCollected) {
  PaintTile(WindowCapture, 10, 10, RGB(5, 6, 7));
  TileGridParams p = Lattice();
  p.createSheets = true;
  p.sheetColumns = 3;
  p.sheetRows = 2;
  ASSERT_TRUE(screen.CollectTileGrid(p));
  EXPECT_EQ(TileCodes, "......");
  Picture sheet;
  ASSERT_EQ(ReadBmpFile(temp.file("out/tiles_grid.bmp"), sheet), BmpError::kNone);
  EXPECT_EQ(sheet, Picture(3 * kW, 2 * kH));
}

TEST_F(TileGrid, ALatticeWithoutASecondColumnOrRowIsRefused) {
  PaintTile(WindowCapture, 10, 10, RGB(5, 6, 7));
  for (auto [columns, rows] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{0, 0}}) {
    TileGridParams p = Lattice();
    p.latticeColumns = columns;
    p.latticeRows = rows;
    TileCodes = "old";
    EXPECT_FALSE(screen.CollectTileGrid(p)) << columns << "x" << rows;
    EXPECT_EQ(TileCodes, "");
  }
  EXPECT_TRUE(gMessages.empty());
}

TEST(FindFreeSheetSlot, FirstAllBlackCellInReadingOrder) {
  Picture sheet(3 * kW, 2 * kH);
  sheet.SetPixel(0, 0, RGB(1, 0, 0));           // cell (0, 0) used
  sheet.SetPixel(2 * kW + 4, 3, RGB(0, 0, 1));  // cell (2, 0) used
  POINT out{-1, -1};
  ASSERT_TRUE(GameScreen::FindFreeSheetSlot(sheet, out, kW, kH, 2, 3));
  EXPECT_EQ(out.x, kW + kW / 2);
  EXPECT_EQ(out.y, kH / 2);
  // Cells reaching past the sheet are not free; an empty sheet has none.
  EXPECT_FALSE(GameScreen::FindFreeSheetSlot(Picture(), out, kW, kH, 2, 3));
}

TEST(FindFreeSheetSlot, CellsAndLayoutsBeyondTheIntRange) {
  Picture used(3 * kW, 2 * kH);
  used.Fill(RGB(1, 1, 1));
  Picture partly(3 * kW, 2 * kH);
  partly.SetPixel(0, 0, RGB(1, 0, 0));
  struct Case {
    const Picture& sheet;
    int w, h, rows, columns;
    bool found;
  } cases[] = {
      {partly, INT_MAX, kH, 2, 3, false},
      {partly, kW, INT_MAX, 3, 3, false},
      {partly, 1 << 30, 1 << 30, 3, 3, false},
      {partly, kW, kH, INT_MAX, INT_MAX, true},
      {used, kW, kH, INT_MAX, INT_MAX, false},  // every cell of the sheet is looked at
  };
  for (const Case& c : cases) {
    POINT out{-1, -1};
    EXPECT_EQ(GameScreen::FindFreeSheetSlot(c.sheet, out, c.w, c.h, c.rows, c.columns), c.found)
        << c.w << " x " << c.h << ", " << c.rows << " x " << c.columns;
    if (c.found) {
      EXPECT_EQ(out.x, kW + kW / 2);
    }
  }
}

TEST(HalfSizeView, EachPixelIsTheRoundedMeanOfItsFourAndOddEdgesAreDropped) {
  // Two 2 x 2 blocks and an odd column and row, which the view leaves out.
  Picture sheet(5, 3);
  sheet.Fill(RGB(255, 255, 255));
  const COLORREF first[4] = {RGB(10, 20, 30), RGB(30, 40, 50), RGB(50, 60, 70), RGB(70, 80, 90)};
  // Channel sums 3, 5 and 6: means 0.75, 1.25 and 1.5.
  const COLORREF second[4] = {RGB(1, 2, 3), RGB(1, 1, 1), RGB(1, 1, 1), RGB(0, 1, 1)};
  for (int k = 0; k < 4; ++k) {
    sheet.SetPixel(k % 2, k / 2, first[k]);
    sheet.SetPixel(2 + k % 2, k / 2, second[k]);
  }
  const Picture view = HalfSizeView(sheet);
  ASSERT_EQ(view.width(), 2);
  ASSERT_EQ(view.height(), 1);
  EXPECT_EQ(view.GetPixel(0, 0), RGB(40, 50, 60));
  EXPECT_EQ(view.GetPixel(1, 0), RGB(1, 1, 2));
}

}  // namespace
