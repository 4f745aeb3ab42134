#include "screen/image/template_family.h"

#include "screen/image/resource_bitmap.h"
#include "screen/image/template_search.h"
#include "screen/image/two_colors.h"

namespace {

// Both pictures reduced to the colour and its opposite (black for white,
// else white), then the exact search of the one in the other.
bool FindMasked(const Picture& source, const Picture& templ, POINT& out, COLORREF color,
                int tolerance) {
  const COLORREF other = color == RGB(255, 255, 255) ? RGB(0, 0, 0) : RGB(255, 255, 255);
  Picture reduced_source, reduced_templ;
  if (!ReduceToTwoColors(source, color, other, reduced_source, tolerance)) return false;
  if (!ReduceToTwoColors(templ, color, other, reduced_templ, tolerance)) return false;
  return FindTemplate(reduced_source, reduced_templ, out);
}

}  // namespace

bool FindResourceInResource(int source_id, int template_id, POINT& out) {
  return FindTemplate(BitmapResource(source_id), BitmapResource(template_id), out);
}

bool FindTemplateInResource(int source_id, const Picture& templ, POINT& out) {
  return FindTemplate(BitmapResource(source_id), templ, out);
}

bool FindTemplateFuzzyInResourceRect(int source_id, const Picture& templ, POINT& out, int left,
                                     int top, int right, int bottom, int percent) {
  return FindTemplateFuzzyInRect(BitmapResource(source_id), templ, out, left, top, right,
                                 bottom, percent);
}

bool FindResourceInBitmap(const Picture& source, int template_id, POINT& out) {
  return FindTemplate(source, BitmapResource(template_id), out);
}

bool FindResourceFuzzyInBitmap(const Picture& source, int template_id, POINT& out, int percent) {
  return FindTemplateFuzzy(source, BitmapResource(template_id), out, percent);
}

bool FindResourceInBitmapRect(const Picture& source, int template_id, POINT& out, int left,
                              int top, int right, int bottom) {
  return FindTemplateFuzzyInRect(source, BitmapResource(template_id), out, left, top, right,
                                 bottom, 0);
}

RECT ClientQuadrant(int width, int height, int quadrant) {
  const int cx = width / 2, cy = height / 2;
  switch (quadrant) {
    case 1: return RECT{0, 0, cx, cy};
    case 2: return RECT{cx, 0, width, cy};
    case 3: return RECT{0, cy, cx, height};
    case 4: return RECT{cx, cy, width, height};
    default: return RECT{0, 0, width, height};
  }
}

bool FindMaskedBitmapInResource(int source_id, const Picture& templ, POINT& out, COLORREF color,
                                int tolerance) {
  return FindMasked(BitmapResource(source_id), templ, out, color, tolerance);
}

bool FindMaskedResourceInBitmap(const Picture& source, int template_id, POINT& out,
                                COLORREF color, int tolerance) {
  return FindMasked(source, BitmapResource(template_id), out, color, tolerance);
}

bool ReduceResourceToTwoColors(int id, COLORREF a, COLORREF b, Picture& out, int tolerance) {
  return ReduceToTwoColors(BitmapResource(id), a, b, out, tolerance);
}
