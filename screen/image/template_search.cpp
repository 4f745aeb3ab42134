#include "screen/image/template_search.h"

#include <cstdint>

#include "screen/image/capture.h"
#include "screen/image/color_match.h"
#include "screen/image/resource_bitmap.h"
#include "screen/image/search_marks.h"
#include "screen/image/template_scan.h"

int FuzzyAllowance(int percent, int area) {
  // volatile: the product is rounded to single precision even where the
  // arithmetic runs wider (x87).
  volatile float allowance = static_cast<float>(percent) / 100.0f * static_cast<float>(area);
  float a = allowance;
  if (a >= 2147483648.0f) return 0x7FFFFFFF;
  if (a <= -2147483648.0f) return -0x7FFFFFFF - 1;
  return static_cast<int>(a);
}

bool FindTemplate(const Picture& source, const Picture& templ, POINT& out) {
  return FindTemplateFuzzy(source, templ, out, 0);
}

bool FindTemplateFuzzyInRect(const Picture& source, const Picture& templ, POINT& out, int left,
                             int top, int right, int bottom, int percent) {
  if (templ.empty()) return false;
  const RECT area{left, top, right, bottom};
  POINT top_left{};
  bool found;
  if (source.has_palette() || templ.has_palette()) {
    // Matched exactly; beyond the picture lies what a crop of it holds
    // there: black, or the palette entry nearest black.
    const COLORREF outside = source.has_palette()
                                 ? source.palette()[source.NearestPaletteIndex(RGB(0, 0, 0))]
                                 : RGB(0, 0, 0);
    found = ScanForTemplate(ToTrueColor(source), area, ToTrueColor(templ), 0, 0, top_left, outside);
  } else {
    found = ScanForTemplate(source, area, templ, ColorTolerance,
                            FuzzyAllowance(percent, templ.width() * templ.height()), top_left);
  }
  if (!found) return false;
  out = POINT{left + top_left.x + templ.width() / 2, top + top_left.y + templ.height() / 2};
  return true;
}

bool FindTemplateFuzzy(const Picture& source, const Picture& templ, POINT& out, int percent) {
  if (source.empty()) return false;
  return FindTemplateFuzzyInRect(source, templ, out, 0, 0, source.width() - 1,
                                 source.height() - 1, percent);
}

bool FindTemplateInWindow(HWND window, const Picture& templ, POINT& out, int left, int top,
                          int right, int bottom, bool show_hit, bool show_area) {
  return FindTemplateFuzzyInWindow(window, templ, out, left, top, right, bottom, show_hit,
                                   show_area, 0);
}

bool FindTemplateFuzzyInWindow(HWND window, const Picture& templ, POINT& out, int left, int top,
                               int right, int bottom, bool show_hit, bool show_area, int percent) {
  // The rectangle is read where it lies, not copied out first.
  RECT area{left, top, right, bottom};
  Picture screen_copy;
  const Picture& source = CaptureSource(window, area, screen_copy);
  POINT hit{};
  bool found = FindTemplateFuzzyInRect(source, templ, hit, area.left, area.top, area.right,
                                       area.bottom, percent);
  if (show_area) MarkSearchArea(window, left, top, right, bottom);
  if (!found) return false;
  // The desktop's rectangle became its screen copy's own.
  out = POINT{static_cast<LONG>(int64_t{hit.x} - area.left + left),
              static_cast<LONG>(int64_t{hit.y} - area.top + top)};
  if (show_hit) {
    const int hw = templ.width() / 2, hh = templ.height() / 2;
    MarkSearchHit(window, out.x - hw, out.y - hh, out.x + hw, out.y + hh);
  }
  return true;
}

bool FindResourceBitmap(HWND window, int template_id, POINT& out, int left, int top, int right,
                        int bottom, bool show_hit, bool show_area) {
  return FindTemplateInWindow(window, BitmapResource(template_id), out, left, top, right,
                              bottom, show_hit, show_area);
}

bool FindResourceBitmapFuzzy(HWND window, int template_id, POINT& out, int left, int top,
                             int right, int bottom, bool show_hit, bool show_area, int percent) {
  return FindTemplateFuzzyInWindow(window, BitmapResource(template_id), out, left, top, right,
                                   bottom, show_hit, show_area, percent);
}
