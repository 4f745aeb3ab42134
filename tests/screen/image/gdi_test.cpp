// The GDI edge of the image kit on real device contexts, bitmaps and
// windows under Wine: conversion to and from bitmap handles, outlines,
// transparent drawing, screen capture of a window, moving a window aside.
#include <windows.h>

#include <gtest/gtest.h>

#include "screen/image/capture.h"
#include "base/gdi_holders.h"
#include "screen/image/gdi_picture.h"
#include "screen/image/outline.h"
#include "screen/image/screen_copy.h"
#include "screen/image/template_search.h"
#include "screen/image/trans_bmp.h"
#include "screen/image/window_aside.h"
#include "base/window_helpers.h"
#include "tests/screen/image/test_support.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A 24-bit bitmap selected into a memory device context, read back exactly.
class Canvas {
 public:
  Canvas(int w, int h, COLORREF fill) : dc_(nullptr) {
    Picture p(w, h);
    p.Fill(fill);
    bitmap_ = BitmapFromPicture(p);
    selection_ = SelectObject(dc_.get(), bitmap_.get());
  }
  ~Canvas() { SelectObject(dc_.get(), selection_); }
  HDC dc() const { return dc_.get(); }
  COLORREF at(int x, int y) const { return GetPixel(dc_.get(), x, y); }
  // What the canvas holds, as a picture.
  Picture picture() const {
    SelectObject(dc_.get(), selection_);
    Picture p = PictureFromBitmap(bitmap_.get());
    SelectObject(dc_.get(), bitmap_.get());
    return p;
  }

 private:
  MemoryDC dc_;
  GdiBitmap bitmap_;
  HGDIOBJ selection_;
};

const std::map<char, COLORREF> kColors = {{'w', kWhite},          {'a', RGB(254, 255, 255)},
                                          {'b', RGB(255, 255, 254)}, {'r', kRed},
                                          {'k', RGB(0, 0, 0)},      {'B', kBlue}};

TEST(GdiPicture, BitmapsAndPicturesConvertBothWays) {
  Picture p = PictureFromText({"rkwab", "Bwwkr", "abrkB"}, kColors);
  GdiBitmap bitmap = BitmapFromPicture(p);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(PictureFromBitmap(bitmap.get()), p);
  EXPECT_TRUE(PictureFromBitmap(nullptr).empty());
  EXPECT_FALSE(BitmapFromPicture(Picture()));

  for (int bits : {1, 4, 8}) {
    Picture q = Picture::WithPalette(11, 3, bits, {RGB(1, 2, 3), RGB(200, 100, 0)});
    q.SetIndex(0, 0, 1);
    q.SetIndex(10, 2, 1);
    GdiBitmap b = BitmapFromPicture(q);
    Picture back = PictureFromBitmap(b.get());
    ASSERT_TRUE(back.has_palette()) << bits;
    EXPECT_EQ(back.bits_per_pixel(), bits);
    EXPECT_EQ(back, q) << bits;
  }
}

TEST(GdiPicture, AScreenCompatibleBitmapBecomesA24BitPicture) {
  WindowDC screen(nullptr);
  GdiBitmap ddb(CreateCompatibleBitmap(screen.get(), 4, 2));
  Canvas source(4, 2, RGB(12, 34, 56));
  {
    MemoryDC dc(screen.get());
    Selection into(dc.get(), ddb.get());
    BitBlt(dc.get(), 0, 0, 4, 2, source.dc(), 0, 0, SRCCOPY);
  }
  Picture p = PictureFromBitmap(ddb.get());
  ASSERT_FALSE(p.has_palette());
  EXPECT_EQ(p.width(), 4);
  EXPECT_EQ(p.GetPixel(3, 1), RGB(12, 34, 56));
}

TEST(DrawOutline, DrawsEveryBorderPixelWithThePen) {
  struct Case {
    RECT r;
    std::vector<std::string> expected;
  } cases[] = {
      {{2, 3, 2, 9}, {"......", "......", "......", "..g...", "..g...", "..g...", "..g...",
                      "..g...", "..g...", "..g...", "......"}},
      {{1, 1, 4, 3}, {"......", ".gggg.", ".g..g.", ".gggg.", "......", "......", "......",
                      "......", "......", "......", "......"}},
  };
  for (const Case& c : cases) {
    Canvas canvas(6, 11, RGB(0, 0, 0));
    DrawOutline(canvas.dc(), c.r.left, c.r.top, c.r.right, c.r.bottom, GreenPen);
    EXPECT_EQ(canvas.picture(), PictureFromText(c.expected, {{'g', kGreenPenColor}}))
        << c.r.left << "," << c.r.top;
  }
  Canvas canvas(3, 3, RGB(0, 0, 0));
  DrawOutline(canvas.dc(), 1, 1, 1, 1, RedPen);
  EXPECT_EQ(canvas.at(1, 1), kRedPenColor);
}

TEST(CTransBmp, DrawTransparentLeavesPureWhiteTransparent) {
  CTransBmp bmp;
  bmp.Attach(PictureFromText({"wrw", "abk"}, kColors));
  Canvas canvas(5, 4, kBlue);
  bmp.DrawTransparent(canvas.dc(), 1, 1);
  EXPECT_EQ(canvas.picture(), PictureFromText({"BBBBB", "BBrBB", "BabkB", "BBBBB"}, kColors));
}

TEST(CTransBmp, DrawTransparentWithoutWhiteIsDraw) {
  CTransBmp bmp;
  bmp.Attach(PictureFromText({"rkB", "abr"}, kColors));
  Canvas plain(4, 3, kWhite), transparent(4, 3, kWhite);
  bmp.Draw(plain.dc(), 1, 0);
  bmp.DrawTransparent(transparent.dc(), 1, 0);
  EXPECT_EQ(transparent.picture(), plain.picture());
  EXPECT_EQ(plain.at(1, 0), kRed);
}

TEST(CTransBmp, AnAllWhitePictureChangesNothing) {
  CTransBmp bmp;
  Picture white(6, 4);
  white.Fill(kWhite);
  bmp.Attach(white);
  Canvas canvas(8, 8, kRed);
  const Picture before = canvas.picture();
  bmp.DrawTransparent(canvas.dc(), 1, 1);
  bmp.DrawTransparentStretch(canvas.dc(), 0, 0, 8, 8);
  EXPECT_EQ(canvas.picture(), before);
  CTransBmp empty;
  empty.DrawTransparent(canvas.dc(), 0, 0);
  empty.Draw(canvas.dc(), 0, 0);
  EXPECT_EQ(canvas.picture(), before);
}

TEST(CTransBmp, DrawingPartlyOutsideChangesOnlyWhatLiesInside) {
  CTransBmp bmp;
  bmp.Attach(PictureFromText({"rwr", "rrr"}, kColors));
  Canvas canvas(3, 3, kBlue);
  bmp.DrawTransparent(canvas.dc(), -1, 2);
  EXPECT_EQ(canvas.picture(), PictureFromText({"BBB", "BBB", "BrB"}, kColors));
  bmp.DrawTransparent(canvas.dc(), 2, -1);
  EXPECT_EQ(canvas.picture(), PictureFromText({"BBr", "BBB", "BrB"}, kColors));
}

TEST(CTransBmp, TheMaskIsWhiteExactlyWhereThePictureIsWhite) {
  CTransBmp bmp;
  bmp.Attach(PictureFromText({"wab", "kwr"}, kColors));
  Canvas canvas(3, 2, kBlue);
  GdiBitmap mask = bmp.CreateMask(canvas.dc());
  BITMAP info = {};
  ASSERT_NE(GetObjectA(mask.get(), sizeof(info), &info), 0);
  EXPECT_EQ(info.bmBitsPixel, 1);
  Picture p = ToTrueColor(PictureFromBitmap(mask.get()));
  EXPECT_EQ(p, PictureFromText({"wkk", "kwk"}, kColors));
}

TEST(CTransBmp, StretchedDrawingsScaleThePicture) {
  CTransBmp bmp;
  bmp.Attach(PictureFromText({"rk", "kr"}, kColors));
  Canvas canvas(6, 6, kBlue);
  bmp.DrawStretch(canvas.dc(), 1, 1, 4, 4);
  EXPECT_EQ(canvas.picture(),
            PictureFromText({"BBBBBB", "BrrkkB", "BrrkkB", "BkkrrB", "BkkrrB", "BBBBBB"}, kColors));

  Picture framed(8, 8);  // a red block in a white frame
  framed.Fill(kWhite);
  for (int y = 2; y < 6; ++y) {
    for (int x = 2; x < 6; ++x) framed.SetPixel(x, y, kRed);
  }
  bmp.Attach(framed);
  Canvas big(16, 16, kBlue);
  bmp.DrawTransparentStretch(big.dc(), 0, 0, 16, 16);
  EXPECT_EQ(big.at(8, 8), kRed);    // the block, scaled
  EXPECT_EQ(big.at(1, 1), kBlue);   // the frame, transparent
  EXPECT_EQ(big.at(14, 2), kBlue);
}

// A top-most popup window painted in one colour.
class PaintedWindow {
 public:
  PaintedWindow(int x, int y, int w, int h, COLORREF color) : brush_(CreateSolidBrush(color)) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = brush_.get();
    class_name_ = "TwImagePainted" + std::to_string(reinterpret_cast<uintptr_t>(brush_.get()));
    wc.lpszClassName = class_name_.c_str();
    RegisterClassA(&wc);
    window_ = CreateWindowExA(WS_EX_TOPMOST, class_name_.c_str(), "", WS_POPUP | WS_VISIBLE, x, y,
                              w, h, nullptr, nullptr, wc.hInstance, nullptr);
    UpdateWindow(window_);
  }
  ~PaintedWindow() {
    DestroyWindow(window_);
    UnregisterClassA(class_name_.c_str(), GetModuleHandleA(nullptr));
  }
  HWND get() const { return window_; }

 private:
  GdiBrush brush_;  // deleted after the class that paints with it is gone
  std::string class_name_;
  HWND window_ = nullptr;
};

COLORREF ScreenPixel(int x, int y) {
  WindowDC screen(GetDesktopWindow());
  return GetPixel(screen.get(), x, y);
}

// Pumps messages until the screen shows the colour at the point, or a
// second has passed.
bool ShownOnScreen(int x, int y, COLORREF color) {
  DWORD start = GetTickCount();
  while (ScreenPixel(x, y) != color && GetTickCount() - start < 1000) WaitPumping(5);
  return ScreenPixel(x, y) == color;
}

TEST(CaptureWindow, TakesTheWindowRectangleWithRightAndBottomIncluded) {
  PaintedWindow behind(50, 20, 1000, 700, kBlue);
  PaintedWindow window(100, 50, 800, 600, kRed);
  ASSERT_TRUE(ShownOnScreen(100, 50, kRed));
  ASSERT_TRUE(ShownOnScreen(900, 650, kBlue));
  RECT r;
  GetWindowRect(window.get(), &r);
  ASSERT_EQ(r.right, 900);
  ASSERT_EQ(r.bottom, 650);

  Picture slot(3, 3);
  ASSERT_TRUE(CaptureWindow(window.get(), slot));
  ASSERT_EQ(slot.width(), 801);
  ASSERT_EQ(slot.height(), 601);
  EXPECT_EQ(slot.GetPixel(0, 0), kRed);        // the screen pixel (100, 50)
  EXPECT_EQ(slot.GetPixel(799, 599), kRed);
  EXPECT_EQ(slot.GetPixel(800, 300), kBlue);   // screen column 900, beyond the window
  EXPECT_EQ(slot.GetPixel(400, 600), kBlue);
}

// A window that reaches past an edge of the screen: the copy holds the
// part on the screen as it is shown there, and black for the rest.
TEST(CaptureWindow, AWindowPartlyOffTheScreenIsCopiedWhereItIsOnTheScreen) {
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  constexpr int kWidth = 400, kHeight = 300;
  struct Case {
    const char* edge;
    int left, top;
  } cases[] = {
      {"left", -100, 200},
      {"top", 300, -60},
      {"right", sw - 150, 200},
      {"bottom", 300, sh - 100},
  };
  for (const Case& c : cases) {
    PaintedWindow window(c.left, c.top, kWidth, kHeight, kRed);
    ASSERT_TRUE(ShownOnScreen(std::max(c.left, 0) + 20, std::max(c.top, 0) + 20, kRed)) << c.edge;
    Picture slot;
    EXPECT_TRUE(CaptureWindow(window.get(), slot)) << c.edge;
    ASSERT_EQ(slot.width(), kWidth + 1) << c.edge;
    ASSERT_EQ(slot.height(), kHeight + 1) << c.edge;
    int wrong = 0;
    std::string first;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        int screen_x = c.left + x, screen_y = c.top + y;
        bool shown = screen_x >= 0 && screen_x < sw && screen_y >= 0 && screen_y < sh;
        COLORREF expected = shown ? kRed : RGB(0, 0, 0);
        if (slot.GetPixel(x, y) == expected) continue;
        if (wrong++ == 0) {
          first = std::to_string(x) + "," + std::to_string(y) + (shown ? " on" : " off") +
                  " the screen";
        }
      }
    }
    EXPECT_EQ(wrong, 0) << c.edge << ": first wrong pixel " << first;
  }
  // A rectangle wholly past the left edge: nothing to copy, all black.
  Picture none;
  EXPECT_FALSE(CaptureScreenRect(GetDesktopWindow(), -300, 10, -101, 59, none, false));
  ASSERT_EQ(none.width(), 200);
  ASSERT_EQ(none.height(), 50);
  EXPECT_EQ(none.GetPixel(199, 49), RGB(0, 0, 0));
}

TEST(CaptureRect, CopiesTheScreenOnlyForTheDesktop) {
  PaintedWindow window(200, 200, 100, 80, kRed);
  ASSERT_TRUE(ShownOnScreen(250, 240, kRed));
  EXPECT_TRUE(IsDesktopWindow(GetDesktopWindow()));
  Picture screen;
  ASSERT_TRUE(CaptureRect(GetDesktopWindow(), 190, 210, 259, 279, screen, true));
  EXPECT_EQ(screen.width(), 70);
  EXPECT_EQ(screen.GetPixel(10, 0), kRed);
  EXPECT_NE(screen.GetPixel(9, 0), kGreenPenColor);  // the outline comes after the copy

  WindowCapture = Picture(100, 100);
  WindowCapture.Fill(RGB(7, 7, 7));
  Picture crop;
  ASSERT_TRUE(CaptureRect(window.get(), 0, 0, 59, 69, crop, false));
  EXPECT_EQ(crop.width(), 60);
  EXPECT_EQ(crop.height(), 70);
  EXPECT_EQ(crop.GetPixel(30, 30), RGB(7, 7, 7));  // the capture, not the window
  WindowCapture = Picture();
}

TEST(FindTemplateInWindow, MarksTheAreaAndTheHitOnTheWindow) {
  PaintedWindow window(300, 300, 120, 100, kBlue);
  ASSERT_TRUE(ShownOnScreen(360, 350, kBlue));
  WindowCapture = Picture(121, 101);
  WindowCapture.Fill(kBlue);
  WindowCapture.SetPixel(60, 40, kRed);
  Picture red(1, 1);
  red.Fill(kRed);
  POINT out{};
  ASSERT_TRUE(FindTemplateInWindow(window.get(), red, out, 10, 20, 90, 80, true, true));
  EXPECT_EQ(out.x, 60);
  EXPECT_EQ(out.y, 40);
  GdiFlush();
  EXPECT_TRUE(ShownOnScreen(300 + 10, 300 + 20, kGreenPenColor));  // the area's corners
  EXPECT_TRUE(ShownOnScreen(300 + 90, 300 + 80, kGreenPenColor));
  EXPECT_TRUE(ShownOnScreen(300 + 60, 300 + 40, kRedPenColor));    // the hit
  WindowCapture = Picture();
}

TEST(MoveWindowAside, MovesOnlyAWindowThatMeetsTheRectangle) {
  PaintedWindow reference(100, 100, 400, 300, kBlue);
  PaintedWindow mover(150, 150, 80, 60, kRed);
  auto rect_of = [&] {
    RECT r;
    GetWindowRect(mover.get(), &r);
    return r;
  };
  // (10, 10)-(40, 40) of the reference is the screen (110, 110)-(140, 140): apart.
  EXPECT_FALSE(MoveWindowAside(mover.get(), reference.get(), 10, 10, 40, 40, kAsideLeft));
  EXPECT_EQ(rect_of().left, 150);
  EXPECT_FALSE(MoveWindowAside(mover.get(), reference.get(), 40, 40, 90, 90, 7));
  EXPECT_EQ(rect_of().left, 150);
  ASSERT_TRUE(MoveWindowAside(mover.get(), reference.get(), 40, 40, 90, 90, kAsideLeft));
  EXPECT_EQ(rect_of().left, 140 - 80);
  EXPECT_EQ(rect_of().top, 150);
  ASSERT_TRUE(MoveWindowAside(mover.get(), reference.get(), 0, 50, 100, 90, kAsideBelow));
  EXPECT_EQ(rect_of().top, 190);
  EXPECT_EQ(rect_of().right - rect_of().left, 80);
}

}  // namespace
