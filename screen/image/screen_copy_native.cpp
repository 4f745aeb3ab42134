#include "screen/image/screen_copy.h"

#include "screen/image/capture.h"

bool IsDesktopWindow(HWND) { return false; }

bool CaptureScreenRect(HWND, int left, int top, int right, int bottom, Picture& out, bool) {
  CropBitmap(Picture(), left, top, right, bottom, out);
  return false;
}
