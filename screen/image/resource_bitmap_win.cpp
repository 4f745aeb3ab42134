#include <windows.h>

#include "base/gdi_holders.h"
#include "screen/image/gdi_picture.h"
#include "screen/image/resource_bitmap.h"

Picture LoadBitmapResource(int id) {
  if (id <= 0 || id > 0xFFFF) return Picture();
  GdiBitmap bitmap(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)));
  return ToTrueColor(PictureFromBitmap(bitmap.get()));
}
