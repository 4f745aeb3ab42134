#include "screen/image/display.h"

#include "base/gdi_holders.h"
#include "screen/image/gdi_picture.h"
#include "screen/image/resource_bitmap.h"

bool ShowBitmap(HWND window, const Picture& bitmap) {
  GdiBitmap handle = BitmapFromPicture(bitmap);
  if (!handle) return true;
  ClientDC target(window);
  MemoryDC source(target);
  Selection selected(source, handle);
  BitBlt(target, 0, 0, bitmap.width(), bitmap.height(), source, 0, 0, SRCCOPY);
  return true;
}

bool ShowBitmapOnScreen(const Picture& bitmap) { return ShowBitmap(nullptr, bitmap); }

bool ShowResourceOnScreen(int resourceId) {
  return ShowBitmapOnScreen(LoadBitmapResource(resourceId));
}

bool ShowResourceOnWindow(HWND window, int resourceId) {
  return ShowBitmap(window, LoadBitmapResource(resourceId));
}
