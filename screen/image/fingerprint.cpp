#include "screen/image/fingerprint.h"

#include "base/geometry.h"
#include "screen/image/capture.h"
#include "screen/image/crc32.h"
#include "screen/image/search_marks.h"

namespace {

// The fingerprint of the w x h window at (x0, y0) of a 24-bit picture.
DWORD WindowFingerprint(const Picture& p, int x0, int y0, int w, int h) {
  DWORD value = 0xFFFFFFFFu;
  for (int y = y0; y < y0 + h; ++y) {
    const uint8_t* bytes = p.row(y) + x0 * 3;
    for (int i = 0; i < w * 3; ++i) CCrc32Static::UpdateCrc(bytes[i], value);
  }
  return value;
}

}  // namespace

bool BitmapFingerprint(const Picture& picture, DWORD& out) {
  out = 0xFFFFFFFFu;
  if (picture.has_palette()) return true;
  if (picture.empty()) return false;
  out = WindowFingerprint(picture, 0, 0, picture.width(), picture.height());
  return true;
}

bool FindChecksum(const Picture& picture, DWORD fingerprint, int width, int height, POINT& out) {
  if (picture.has_palette() || width <= 0 || height <= 0 || width > picture.width() ||
      height > picture.height()) {
    return false;
  }
  for (int y0 = 0; y0 <= picture.height() - height; ++y0) {
    for (int x0 = 0; x0 <= picture.width() - width; ++x0) {
      if (WindowFingerprint(picture, x0, y0, width, height) == fingerprint) {
        out = POINT{x0 + width / 2, y0 + height / 2};
        return true;
      }
    }
  }
  return false;
}

bool MatchChecksumInWindow(HWND window, DWORD fingerprint, POINT& out, int left, int top,
                           int right, int bottom, bool show_hit, bool show_area) {
  Picture crop;
  CaptureRect(window, left, top, right, bottom, crop, false);
  DWORD value = 0;
  bool has_pixels = BitmapFingerprint(crop, value);
  if (show_area) MarkSearchArea(window, left, top, right, bottom);
  if (!has_pixels || value != fingerprint) return false;
  out = RectCenter(left, top, right, bottom);
  if (show_hit) {
    int w = crop.width();
    int h = crop.height();
    MarkSearchHit(window, out.x - w / 2, out.y - h / 2, out.x + w / 2, out.y + h / 2);
  }
  return true;
}
