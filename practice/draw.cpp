#include "practice/draw.h"

#include <algorithm>
#include <cstdlib>

#include "practice/colors.h"
#include "screen/game_screen.h"

namespace practice {

namespace {

// The inks the readers reduce marks with, and the tolerance of each. An
// anti-aliased edge pixel whose distance from the ink lies within a few
// levels of that tolerance would turn from ink to background, or back, under
// the board's per-pixel noise, and the glyph would read differently. Glyph
// edges are kept clear of that band, so noise of up to kNoiseMargin - 1
// levels leaves every reduction as it is.
struct ReaderInk {
  COLORREF ink;
  int tolerance;
};
constexpr ReaderInk kReaderInks[] = {
    {kBlackInk, kCardInkTolerance}, {kRedInk, kCardInkTolerance}, {kWhite, 25}};
constexpr int kNoiseMargin = 6;

int InkDistance(COLORREF a, COLORREF b) {
  return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                   std::abs(GetBValue(a) - GetBValue(b))});
}

const ReaderInk* ReaderInkOf(COLORREF c) {
  for (const ReaderInk& r : kReaderInks) {
    if (r.ink == c) return &r;
  }
  return nullptr;
}

bool InNoiseBand(const ReaderInk& r, int distance) {
  return distance > r.tolerance - kNoiseMargin && distance <= r.tolerance + kNoiseMargin;
}

// Blends a glyph pixel; in a reader ink, its coverage moves to the nearer
// side of the noise band.
void BlendGlyphPixel(Picture& p, int x, int y, COLORREF c, int alpha) {
  const ReaderInk* r = ReaderInkOf(c);
  if (r == nullptr || !p.contains(x, y) || alpha <= 0 || alpha >= 255) {
    BlendPixel(p, x, y, c, alpha);
    return;
  }
  COLORREF under = p.GetPixel(x, y);
  COLORREF out = MixColors(c, under, alpha);
  int d = InkDistance(out, c);
  if (InNoiseBand(*r, d)) {
    // More coverage brings the pixel nearer the ink.
    int step = d <= r->tolerance ? 1 : -1;
    while (InNoiseBand(*r, d) && alpha > 0 && alpha < 255) {
      alpha += step;
      out = MixColors(c, under, alpha);
      d = InkDistance(out, c);
    }
  }
  p.SetPixel(x, y, out);
}

}  // namespace

COLORREF MixColors(COLORREF a, COLORREF b, int alpha) {
  auto mix = [alpha](int x, int y) { return (x * alpha + y * (255 - alpha) + 127) / 255; };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)),
             mix(GetBValue(a), GetBValue(b)));
}

void BlendPixel(Picture& p, int x, int y, COLORREF c, int alpha) {
  if (!p.contains(x, y) || alpha <= 0) return;
  if (alpha >= 255) {
    p.SetPixel(x, y, c);
    return;
  }
  p.SetPixel(x, y, MixColors(c, p.GetPixel(x, y), alpha));
}

void FillBox(Picture& p, Box b, COLORREF c) {
  int x0 = std::max(b.left, 0), x1 = std::min(b.right, p.width() - 1);
  int y0 = std::max(b.top, 0), y1 = std::min(b.bottom, p.height() - 1);
  if (x0 > x1) return;
  if (p.has_palette()) {
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) p.SetPixel(x, y, c);
    }
    return;
  }
  const uint8_t bgr[3] = {GetBValue(c), GetGValue(c), GetRValue(c)};
  for (int y = y0; y <= y1; ++y) {
    uint8_t* px = p.row(y) + x0 * 3;
    for (int x = x0; x <= x1; ++x, px += 3) {
      px[0] = bgr[0];
      px[1] = bgr[1];
      px[2] = bgr[2];
    }
  }
}

namespace {

// Coverage (0 to 255) of pixel (x, y) by a rounded box, from 4 x 4 samples
// in each corner square; pixels off the corners are fully in or out.
int RoundBoxCoverage(Box b, int r, int x, int y) {
  if (x < b.left || x > b.right || y < b.top || y > b.bottom) return 0;
  if (r <= 0) return 255;
  // Corner circle centre, in pixel-edge coordinates.
  double cx, cy;
  if (x < b.left + r) {
    cx = b.left + r;
  } else if (x > b.right - r) {
    cx = b.right + 1 - r;
  } else {
    return 255;
  }
  if (y < b.top + r) {
    cy = b.top + r;
  } else if (y > b.bottom - r) {
    cy = b.bottom + 1 - r;
  } else {
    return 255;
  }
  int inside = 0;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      double sx = x + (i + 0.5) / 4 - cx, sy = y + (j + 0.5) / 4 - cy;
      if (sx * sx + sy * sy <= static_cast<double>(r) * r) ++inside;
    }
  }
  return inside * 255 / 16;
}

}  // namespace

void FillRoundBox(Picture& p, Box b, int radius, COLORREF c) {
  int x0 = std::max(b.left, 0), x1 = std::min(b.right, p.width() - 1);
  int y0 = std::max(b.top, 0), y1 = std::min(b.bottom, p.height() - 1);
  // Only the corner squares need their coverage; every other pixel of the
  // box is covered whole.
  int left_corner_end = b.left + radius - 1;      // x of the left corners
  int right_corner_start = b.right - radius + 1;  // x of the right corners
  for (int y = y0; y <= y1; ++y) {
    bool corner_row = radius > 0 && (y < b.top + radius || y > b.bottom - radius);
    if (!corner_row) {
      FillBox(p, Box{x0, y, x1, y}, c);
      continue;
    }
    int mid0 = std::max(x0, left_corner_end + 1), mid1 = std::min(x1, right_corner_start - 1);
    for (int x = x0; x <= x1; ++x) {
      if (x == mid0 && mid0 <= mid1) {
        FillBox(p, Box{mid0, y, mid1, y}, c);
        x = mid1;
        continue;
      }
      BlendPixel(p, x, y, c, RoundBoxCoverage(b, radius, x, y));
    }
  }
}

void FrameRoundBox(Picture& p, Box b, int radius, int width, COLORREF c) {
  Box inner = {b.left + width, b.top + width, b.right - width, b.bottom - width};
  int inner_radius = std::max(radius - width, 0);
  int x0 = std::max(b.left, 0), x1 = std::min(b.right, p.width() - 1);
  int y0 = std::max(b.top, 0), y1 = std::min(b.bottom, p.height() - 1);
  // Rows off both boxes' corner rows are covered whole by both boxes inside
  // the inner one: nothing to draw there.
  int hollow_top = std::max(inner.top + inner_radius, b.top + radius);
  int hollow_bottom = std::min(inner.bottom - inner_radius, b.bottom - radius);
  for (int y = y0; y <= y1; ++y) {
    bool hollow = y >= hollow_top && y <= hollow_bottom && inner.left <= inner.right;
    for (int x = x0; x <= x1; ++x) {
      if (hollow && x == std::max(inner.left, x0)) {
        x = std::max(x, inner.right);
        continue;
      }
      int cover = RoundBoxCoverage(b, radius, x, y) - RoundBoxCoverage(inner, inner_radius, x, y);
      BlendPixel(p, x, y, c, cover);
    }
  }
}

void HorizontalLine(Picture& p, int x0, int x1, int y, COLORREF c) {
  FillBox(p, Box{x0, y, x1, y}, c);
}

void VerticalLine(Picture& p, int x, int y0, int y1, COLORREF c) {
  FillBox(p, Box{x, y0, x, y1}, c);
}

void VerticalGradient(Picture& p, Box b, COLORREF top, COLORREF bottom) {
  int h = Height(b);
  for (int y = b.top; y <= b.bottom; ++y) {
    int alpha = h > 1 ? 255 - (y - b.top) * 255 / (h - 1) : 255;
    FillBox(p, Box{b.left, y, b.right, y}, MixColors(top, bottom, alpha));
  }
}

Box GlyphBox(const AtlasGlyph& g, int pen_x, int baseline) {
  int left = pen_x + g.left, top = baseline - g.top;
  return Box{left, top, left + g.width - 1, top + g.height - 1};
}

void DrawGlyph(Picture& p, const AtlasGlyph& g, int pen_x, int baseline, COLORREF c, bool flip) {
  Box box = GlyphBox(g, pen_x, baseline);
  for (int y = 0; y < g.height; ++y) {
    int src_y = flip ? g.height - 1 - y : y;
    for (int x = 0; x < g.width; ++x) {
      BlendGlyphPixel(p, box.left + x, box.top + y, c, GlyphAlpha(g, x, src_y));
    }
  }
}

int TextWidth(GlyphSet set, const std::string& text) {
  int w = 0;
  for (char ch : text) {
    const AtlasGlyph* g = FindAtlasGlyph(set, ch);
    if (g) w += g->advance;
  }
  return w;
}

void DrawText(Picture& p, GlyphSet set, const std::string& text, int pen_x, int baseline,
              COLORREF c) {
  for (char ch : text) {
    const AtlasGlyph* g = FindAtlasGlyph(set, ch);
    if (!g) continue;
    DrawGlyph(p, *g, pen_x, baseline, c);
    pen_x += g->advance;
  }
}

void DrawTextCentred(Picture& p, GlyphSet set, const std::string& text, int centre_x,
                     int baseline, COLORREF c) {
  DrawText(p, set, text, centre_x - TextWidth(set, text) / 2, baseline, c);
}

}  // namespace practice
