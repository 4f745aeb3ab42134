#include <windows.h>

#include <algorithm>

#include "screen/image/capture.h"
#include "base/gdi_holders.h"
#include "screen/image/gdi_picture.h"
#include "screen/image/outline.h"
#include "screen/image/screen_copy.h"

namespace {

// The pixels a copy from the window's device context can take, inclusive:
// for the desktop the virtual screen, for another window its own outer
// area. Copying from beyond them may fail as a whole (under Wine it reports
// success and gives black even for the part that is shown).
RECT CopyableArea(HWND window) {
  if (IsDesktopWindow(window)) {
    int x = GetSystemMetrics(SM_XVIRTUALSCREEN);
    int y = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return RECT{x, y, x + GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1,
                y + GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1};
  }
  RECT r{0, 0, 0, 0};
  GetWindowRect(window, &r);
  return RECT{0, 0, r.right - r.left - 1, r.bottom - r.top - 1};
}

}  // namespace

bool IsDesktopWindow(HWND window) { return window == GetDesktopWindow(); }

bool CaptureScreenRect(HWND window, int left, int top, int right, int bottom, Picture& out,
                       bool outline) {
  // A black picture of the rectangle first: what a failed copy leaves.
  CropBitmap(Picture(), left, top, right, bottom, out);
  if (out.empty()) return false;
  const int width = out.width();
  const int height = out.height();
  // Only the part of the rectangle that exists is copied; the rest stays
  // black.
  const RECT area = CopyableArea(window);
  const int x0 = std::max(left, static_cast<int>(area.left));
  const int y0 = std::max(top, static_cast<int>(area.top));
  const int x1 = std::min(right, static_cast<int>(area.right));
  const int y1 = std::min(bottom, static_cast<int>(area.bottom));
  if (x0 > x1 || y0 > y1) return false;
  WindowDC screen(window);
  MemoryDC memory(screen.get());
  GdiBitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
  bool copied = false;
  if (bitmap && memory.get() != nullptr) {
    Selection into_memory(memory.get(), bitmap.get());
    PatBlt(memory.get(), 0, 0, width, height, BLACKNESS);
    copied = BitBlt(memory.get(), x0 - left, y0 - top, x1 - x0 + 1, y1 - y0 + 1, screen.get(), x0,
                    y0, SRCCOPY) != 0;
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
