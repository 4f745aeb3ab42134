#include "screen/image/bitmap_tools.h"

#include <algorithm>

#include "base/developer_output.h"
#include "screen/image/bmp_file.h"
#include "screen/image/capture.h"
#include "screen/image/color_regions.h"
#include "screen/image/display.h"
#include "screen/image/fingerprint.h"
#include "screen/image/resource_bitmap.h"
#include "screen/image/search_marks.h"

namespace {

constexpr int kSkinResource = 156;

}  // namespace

DWORD CaptureFingerprint(HWND window, RECT rect, bool outline) {
  Picture capture;
  CaptureRect(window, rect.left, rect.top, rect.right, rect.bottom, capture, false);
  DWORD fingerprint = 0;
  BitmapFingerprint(capture, fingerprint);
  if (outline) MarkSearchArea(window, rect.left, rect.top, rect.right, rect.bottom);
  return fingerprint;
}

Picture CropBitmapHandle(int left, int top, int right, int bottom, const Picture& bitmap) {
  Picture out;
  if (bitmap.empty()) return out;
  CropBitmap(bitmap, left, top, right, bottom, out);
  return out;
}

Picture CropResourceBitmap(int left, int top, int right, int bottom, int resourceId) {
  return CropBitmapHandle(left, top, right, bottom, LoadBitmapResource(resourceId));
}

void PasteBitmap(int x, int y, int right, int bottom, const Picture& source, Picture& destination) {
  const Picture from = ToTrueColor(source);
  if (destination.has_palette()) destination = ToTrueColor(destination);
  const int width = std::min(right - x + 1, from.width());
  const int height = std::min(bottom - y + 1, from.height());
  for (int sy = 0; sy < height; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= destination.height()) continue;
    for (int sx = 0; sx < width; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= destination.width()) continue;
      destination.SetPixel(dx, dy, from.GetPixel(sx, sy));
    }
  }
}

void ExportWhitenedSkin() {
  const Picture skin = LoadBitmapResource(kSkinResource);
  Picture whitened;
  ReplaceColor(skin, 0x037CBE, 0xFFFFFF, whitened, 35, 0);
  for (COLORREF dark : {COLORREF{0x003848}, COLORREF{0x00252B}, COLORREF{0x002F39}}) {
    ReplaceColor(whitened, dark, 0xFFFFFF, whitened, 10, 0);
  }
  ShowBitmapOnScreen(skin);
  const std::string folder = DeveloperOutputFolder();
  if (!folder.empty()) SaveBitmapFile(whitened, folder + kWhitenedSkinFile);
}
