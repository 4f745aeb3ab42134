// CTransBmp's drawing with GDI. Every call makes its own device contexts and
// bitmaps and releases them before it returns; nothing is cached.
#include <windows.h>

#include "base/gdi_holders.h"
#include "screen/image/gdi_picture.h"
#include "screen/image/trans_bmp.h"

namespace {

// The mask of a bitmap: a colour-to-monochrome copy turns the source's
// background colour (white) into 1 and every other colour into 0.
GdiBitmap MaskOf(HDC dc, HBITMAP picture, int w, int h) {
  GdiBitmap mask(CreateBitmap(w, h, 1, 1, nullptr));
  MemoryDC mask_dc(dc), picture_dc(dc);
  Selection into_mask(mask_dc.get(), mask.get());
  Selection into_picture(picture_dc.get(), picture);
  SetBkColor(picture_dc.get(), kTransparentColor);
  BitBlt(mask_dc.get(), 0, 0, w, h, picture_dc.get(), 0, 0, SRCCOPY);
  return mask;
}

// One combining copy of the whole source onto (0, 0, width, height).
void Blit(HDC to, int width, int height, HDC from, int w, int h, DWORD rop, bool stretch) {
  if (stretch) {
    StretchBlt(to, 0, 0, width, height, from, 0, 0, w, h, rop);
  } else {
    BitBlt(to, 0, 0, w, h, from, 0, 0, rop);
  }
}

// Where the mask is white the two exclusive-ors cancel and the destination
// stays; where it is black the and clears the destination and the second
// exclusive-or leaves the picture. All of it happens off screen, then one
// copy puts the result in place.
void DrawMasked(const Picture& p, HDC dc, int x, int y, int width, int height, bool stretch) {
  const int w = p.width(), h = p.height();
  GdiBitmap picture = BitmapFromPicture(p);
  if (!picture) return;
  GdiBitmap mask = MaskOf(dc, picture.get(), w, h);
  MemoryDC off_dc(dc);
  GdiBitmap off(CreateCompatibleBitmap(dc, width, height));
  Selection into_off(off_dc.get(), off.get());
  BitBlt(off_dc.get(), 0, 0, width, height, dc, x, y, SRCCOPY);
  MemoryDC picture_dc(dc), mask_dc(dc);
  Selection into_picture(picture_dc.get(), picture.get());
  Selection into_mask(mask_dc.get(), mask.get());
  SetBkColor(off_dc.get(), RGB(255, 255, 255));
  SetTextColor(off_dc.get(), RGB(0, 0, 0));
  if (stretch) SetStretchBltMode(off_dc.get(), HALFTONE);
  Blit(off_dc.get(), width, height, picture_dc.get(), w, h, SRCINVERT, stretch);
  Blit(off_dc.get(), width, height, mask_dc.get(), w, h, SRCAND, stretch);
  Blit(off_dc.get(), width, height, picture_dc.get(), w, h, SRCINVERT, stretch);
  BitBlt(dc, x, y, width, height, off_dc.get(), 0, 0, SRCCOPY);
}

}  // namespace

GdiBitmap CTransBmp::CreateMask(HDC dc) const {
  GdiBitmap picture = BitmapFromPicture(picture_);
  if (!picture) return GdiBitmap();
  return MaskOf(dc, picture.get(), picture_.width(), picture_.height());
}

void CTransBmp::Draw(HDC dc, int x, int y) const {
  GdiBitmap picture = BitmapFromPicture(picture_);
  if (!picture) return;
  MemoryDC picture_dc(dc);
  Selection into_picture(picture_dc.get(), picture.get());
  BitBlt(dc, x, y, picture_.width(), picture_.height(), picture_dc.get(), 0, 0, SRCCOPY);
}

void CTransBmp::DrawStretch(HDC dc, int x, int y, int width, int height) const {
  GdiBitmap picture = BitmapFromPicture(picture_);
  if (!picture) return;
  MemoryDC picture_dc(dc);
  Selection into_picture(picture_dc.get(), picture.get());
  StretchBlt(dc, x, y, width, height, picture_dc.get(), 0, 0, picture_.width(), picture_.height(),
             SRCCOPY);
}

void CTransBmp::DrawTransparent(HDC dc, int x, int y) const {
  if (empty()) return;
  DrawMasked(picture_, dc, x, y, picture_.width(), picture_.height(), false);
}

void CTransBmp::DrawTransparentStretch(HDC dc, int x, int y, int width, int height) const {
  if (empty() || width <= 0 || height <= 0) return;
  DrawMasked(picture_, dc, x, y, width, height, true);
}
