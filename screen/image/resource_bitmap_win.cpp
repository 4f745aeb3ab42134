#include <windows.h>

#include "base/gdi_holders.h"
#include "screen/image/gdi_picture.h"
#include "screen/image/resource_decode.h"

Picture DecodeBitmapResource(int id) {
  GdiBitmap bitmap(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)));
  return ToTrueColor(PictureFromBitmap(bitmap.get()));
}
