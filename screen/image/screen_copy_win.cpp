#include <windows.h>

#include "screen/image/capture.h"
#include "base/gdi_holders.h"
#include "screen/image/gdi_picture.h"
#include "screen/image/outline.h"
#include "screen/image/screen_copy.h"

bool IsDesktopWindow(HWND window) { return window == GetDesktopWindow(); }

bool CaptureScreenRect(HWND window, int left, int top, int right, int bottom, Picture& out,
                       bool outline) {
  // A black picture of the rectangle first: what a failed copy leaves.
  CropBitmap(Picture(), left, top, right, bottom, out);
  if (out.empty()) return false;
  const int width = out.width();
  const int height = out.height();
  WindowDC screen(window);
  MemoryDC memory(screen.get());
  GdiBitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
  bool copied = false;
  if (bitmap && memory.get() != nullptr) {
    Selection into_memory(memory.get(), bitmap.get());
    copied = BitBlt(memory.get(), 0, 0, width, height, screen.get(), left, top, SRCCOPY) != 0;
  }
  if (copied) out = PictureFromBitmap(bitmap.get());
  if (outline && screen.get() != nullptr) {
    DrawOutline(screen.get(), left, top, right, bottom, GreenPen);
  }
  return copied;
}

bool CaptureWindow(HWND window, Picture& slot) {
  RECT r = {0, 0, -1, -1};
  GetWindowRect(window, &r);
  slot = Picture();
  return CaptureRect(GetDesktopWindow(), r.left, r.top, r.right, r.bottom, slot, false);
}
