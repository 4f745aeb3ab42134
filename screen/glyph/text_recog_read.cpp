// TextRecog's readers: cutting an area into glyphs, one glyph as it stands,
// and a whole picture by its fingerprint.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "screen/glyph/text_recog.h"
#include "screen/image/capture.h"
#include "screen/image/color_pixel.h"
#include "screen/image/fingerprint.h"
#include "screen/image/two_colors.h"

namespace {

constexpr const char* kGlyphFilePrefix = "new_lett_";
constexpr const char* kImageFilePrefix = "new_image_";

// The rows of a glyph's crop with trim: the first and the last row holding
// ink in columns start to end - 1, the area's last row not looked at. When
// no row qualifies (ink only in the last row, or an area of one row) there
// is nothing to trim to and the crop keeps every row.
void TrimRows(const Picture& two, int start, int end, int height, COLORREF ink, int& top, int& bottom) {
  POINT first, last;
  if (FindColorPixel(two, ink, first, start, 0, end, height - 1, kRowScan, kForward, false) &&
      FindColorPixel(two, ink, last, start, 0, end, height - 1, kRowScan, kBackward, false)) {
    top = first.y;
    bottom = last.y;
  }
}

}  // namespace

std::string TextRecog::ReadText(RECT area, COLORREF ink, COLORREF other, bool learn, int tolerance,
                                int gap, bool trim) {
  Picture capture;
  CaptureRect(window_, area.left, area.top, area.right, area.bottom, capture, false);
  return ReadTextFromBitmap(area, capture, ink, other, learn, tolerance, gap, trim);
}

std::string TextRecog::ReadTextFromBitmap(RECT area, const Picture& bitmap, COLORREF ink, COLORREF other,
                                          bool learn, int tolerance, int gap, bool trim) {
  Picture two;
  ReduceToTwoColors(bitmap, ink, other, two, tolerance);
  const int height = AreaSpan(area.top, area.bottom);
  std::string text;
  int x = 0;
  for (;;) {
    const int start = FindGlyphStart(two, area, x, ink);
    if (start < 0) break;
    const int end = FindGlyphEnd(two, area, start + 1, ink);
    if (end < 0) break;
    int top = 0, bottom = height - 1;
    if (trim) TrimRows(two, start, end, height, ink, top, bottom);
    // The crop keeps the empty column on either side of the glyph.
    Picture crop;
    CropBitmap(two, start, top, end, bottom, crop);
    char c = ClassifyGlyph(crop, other, learn);
    if (c == '.' && learn) SaveUnknownGlyph(crop, other, LearnFilePrefix(kGlyphFilePrefix));
    text += c;
    // A gap below 1 would step back onto the glyph just read; the search
    // moves on at least one column so that it always ends. In 64 bits, as a
    // gap may be any int; past the last column the search ends anyway.
    x = static_cast<int>(std::min<int64_t>(
        std::max<int64_t>(static_cast<int64_t>(end) + gap - 1, start + 1), INT_MAX));
  }
  return text;
}

std::string TextRecog::ReadGlyph(RECT area, COLORREF /*ink*/, COLORREF other, bool learn, int /*tolerance*/) {
  Picture capture;
  CaptureRect(window_, area.left, area.top, area.right, area.bottom, capture, false);
  char c = ClassifyGlyph(capture, other, learn);
  if (c == '.' && learn) SaveUnknownGlyph(capture, other, LearnFilePrefix(kGlyphFilePrefix));
  return std::string(1, c);
}

std::string TextRecog::ReadImage(RECT area, bool learn, bool outline) {
  Picture capture;
  CaptureRect(window_, area.left, area.top, area.right, area.bottom, capture, outline);
  DWORD fingerprint = 0;
  BitmapFingerprint(capture, fingerprint);
  std::string text = LookupImage(fingerprint);
  if (learn && text[0] == '.') SaveUnknownImage(capture, LearnFilePrefix(kImageFilePrefix));
  return text;
}
