#include "screen/image/bitmap_tools.h"

#include <algorithm>
#include <cstdint>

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
  // The rectangle's sides in 64 bits: it may span the whole int range.
  const int64_t width = std::min<int64_t>(int64_t{right} - x + 1, from.width());
  const int64_t height = std::min<int64_t>(int64_t{bottom} - y + 1, from.height());
  for (int sy = 0; sy < height; ++sy) {
    const int64_t dy = int64_t{y} + sy;
    if (dy < 0 || dy >= destination.height()) continue;
    for (int sx = 0; sx < width; ++sx) {
      const int64_t dx = int64_t{x} + sx;
      if (dx < 0 || dx >= destination.width()) continue;
      destination.SetPixel(static_cast<int>(dx), static_cast<int>(dy), from.GetPixel(sx, sy));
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
