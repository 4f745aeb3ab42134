// Draws the program's own window art into res/: the skin of the main
// dialog (156), the faces of its four buttons in every look and state, the
// two hint markers of the status display, and the icons. Captions are set
// in DejaVu Sans Bold through FreeType; run it again only to change the art.
//
//   skin_art <res folder> [font folder]
//
// Everything is drawn from one palette below, so the skin and the faces
// agree: a dark slate frame, a pale display screen, a light stats strip, recessed wells behind the buttons, a dark status strip.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "res/resource.h"
#include "screen/image/bmp_file.h"
#include "screen/image/picture.h"

namespace {

// --- Colours -----------------------------------------------------------------

struct Rgb {
  double r, g, b;
};

Rgb Hex(uint32_t v) {
  return Rgb{static_cast<double>((v >> 16) & 0xFF), static_cast<double>((v >> 8) & 0xFF),
             static_cast<double>(v & 0xFF)};
}

Rgb Mix(Rgb a, Rgb b, double t) {
  return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Lighter(Rgb c, double t) { return Mix(c, Rgb{255, 255, 255}, t); }
Rgb Darker(Rgb c, double t) { return Mix(c, Rgb{0, 0, 0}, t); }

// The palette.
const Rgb kFrameTop = Hex(0x26374A);
const Rgb kFrameBottom = Hex(0x1A2736);
const Rgb kBevelLight = Hex(0x3E5670);
const Rgb kBevelDark = Hex(0x0A1017);
// The display is a pale screen: the thumbnail's white (transparent) card
// faces show it, so they still read as cards.
const Rgb kScreenCentre = Hex(0xF3F6F8);
const Rgb kScreenEdge = Hex(0xD5DEE6);
const Rgb kScreenLabel = Hex(0x9AA9B8);
const Rgb kStatsFill = Hex(0xC4D0DC);
const Rgb kStatsLabel = Hex(0x7C8C9D);
const Rgb kWell = Hex(0x0F1720);
const Rgb kWellLight = Hex(0x33475C);
const Rgb kStatusFill = Hex(0x0C131B);
const Rgb kStatusLine = Hex(0x31455A);
const Rgb kWhite = Hex(0xFFFFFF);
const Rgb kMarkerRed = Hex(0xE02424);
const Rgb kMarkerEdge = Hex(0x8C0F0F);

// --- A canvas of colours with covered shapes ---------------------------------

class Canvas {
 public:
  Canvas(int w, int h, Rgb fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}
  int width() const { return w_; }
  int height() const { return h_; }
  Rgb& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }

  // Blends colour c over (x, y) with coverage a (0 to 1).
  void Blend(int x, int y, Rgb c, double a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    a = std::min(a, 1.0);
    at(x, y) = Mix(at(x, y), c, a);
  }

  // Fills every pixel whose covered share (4 x 4 samples) of the shape is
  // above zero, blending by that share; colour may vary with (x, y).
  void FillShape(const std::function<bool(double, double)>& inside,
                 const std::function<Rgb(int, int)>& colour, int x0, int y0, int x1, int y1) {
    for (int y = std::max(0, y0); y < std::min(h_, y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy) {
          for (int sx = 0; sx < 4; ++sx) {
            if (inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)) ++hits;
          }
        }
        if (hits > 0) Blend(x, y, colour(x, y), hits / 16.0);
      }
    }
  }

  void FillRect(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = std::max(0, y0); y < std::min(h_, y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) at(x, y) = c;
    }
  }

  // A vertical gradient from top to bottom colour over [y0, y1).
  void GradientRect(int x0, int y0, int x1, int y1, Rgb top, Rgb bottom) {
    for (int y = std::max(0, y0); y < std::min(h_, y1); ++y) {
      double t = y1 - y0 > 1 ? static_cast<double>(y - y0) / (y1 - y0 - 1) : 0;
      for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) at(x, y) = Mix(top, bottom, t);
    }
  }

  // A one-pixel frame: light on the top and left, dark on the bottom and
  // right (raised), or the other way round (sunken).
  void Bevel(int x0, int y0, int x1, int y1, Rgb top_left, Rgb bottom_right) {
    for (int x = x0; x < x1; ++x) {
      Blend(x, y0, top_left, 1);
      Blend(x, y1 - 1, bottom_right, 1);
    }
    for (int y = y0; y < y1; ++y) {
      Blend(x0, y, top_left, 1);
      Blend(x1 - 1, y, bottom_right, 1);
    }
  }

  Picture ToPicture() const {
    Picture p(w_, h_);
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        const Rgb& c = px_[static_cast<size_t>(y) * w_ + x];
        p.SetPixel(x, y, RGB(Clamp(c.r), Clamp(c.g), Clamp(c.b)));
      }
    }
    return p;
  }

 private:
  static int Clamp(double v) { return static_cast<int>(std::lround(std::min(255.0, std::max(0.0, v)))); }

  int w_, h_;
  std::vector<Rgb> px_;
};

// Inside a rectangle with round corners of radius r.
std::function<bool(double, double)> RoundRect(double x0, double y0, double x1, double y1, double r) {
  return [=](double x, double y) {
    if (x < x0 || y < y0 || x > x1 || y > y1) return false;
    double cx = std::min(std::max(x, x0 + r), x1 - r);
    double cy = std::min(std::max(y, y0 + r), y1 - r);
    double dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r * r;
  };
}

// --- Lettering -----------------------------------------------------------------

class Lettering {
 public:
  bool Open(const std::string& font_file) {
    if (FT_Init_FreeType(&library_) != 0) return false;
    return FT_New_Face(library_, font_file.c_str(), 0, &face_) == 0;
  }
  ~Lettering() {
    if (face_ != nullptr) FT_Done_Face(face_);
    if (library_ != nullptr) FT_Done_FreeType(library_);
  }

  // Width in pixels of the text at this size with extra spacing between
  // letters.
  int Measure(const std::string& text, int pixels, int spacing) {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels));
    int w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (FT_Load_Char(face_, static_cast<unsigned char>(text[i]), FT_LOAD_DEFAULT) != 0) continue;
      w += static_cast<int>((face_->glyph->advance.x + 32) >> 6);
      if (i + 1 < text.size()) w += spacing;
    }
    return w;
  }

  // Draws the text with its baseline at y, starting at x.
  void Draw(Canvas& canvas, const std::string& text, int x, int y, int pixels, int spacing, Rgb c) {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels));
    for (char ch : text) {
      if (FT_Load_Char(face_, static_cast<unsigned char>(ch), FT_LOAD_RENDER) != 0) continue;
      FT_GlyphSlot g = face_->glyph;
      for (unsigned row = 0; row < g->bitmap.rows; ++row) {
        for (unsigned col = 0; col < g->bitmap.width; ++col) {
          double a = g->bitmap.buffer[row * g->bitmap.pitch + col] / 255.0;
          canvas.Blend(x + g->bitmap_left + static_cast<int>(col), y - g->bitmap_top + static_cast<int>(row), c, a);
        }
      }
      x += static_cast<int>((g->advance.x + 32) >> 6) + spacing;
    }
  }

  // Height of the capitals at this size, for centring.
  int CapHeight(int pixels) {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels));
    if (FT_Load_Char(face_, 'H', FT_LOAD_RENDER) != 0) return pixels;
    return face_->glyph->bitmap_top;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

// --- The skin ------------------------------------------------------------------

// Where the skin's parts lie. The button wells hold the four 93 x 32 faces
// at (11, 235), (11, 267), (123, 235) and (123, 267), where the main dialog
// places its buttons; the collapsed window shows the skin from row 232.
struct SkinLayout {
  static constexpr int kWidth = 227, kHeight = 328;
  static constexpr int kDisplayLeft = 6, kDisplayTop = 9, kDisplayRight = 221, kDisplayBottom = 190;
  static constexpr int kStatsTop = 194, kStatsBottom = 228;
  static constexpr int kWellTop = 233, kWellBottom = 301;
  static constexpr int kLeftWell = 9, kRightWell = 121, kWellWidth = 97;
  static constexpr int kStatusTop = 304;
  static constexpr int kStatusSeparator = 160;
};

Canvas DrawSkin(Lettering& bold) {
  using L = SkinLayout;
  Canvas c(L::kWidth, L::kHeight, kFrameTop);
  c.GradientRect(0, 0, L::kWidth, L::kHeight, kFrameTop, kFrameBottom);
  c.Bevel(0, 0, L::kWidth, L::kHeight, kBevelLight, kBevelDark);

  // The display: a pale screen, lighter towards the middle, sunk into the
  // frame.
  const double cx = (L::kDisplayLeft + L::kDisplayRight) / 2.0;
  const double cy = (L::kDisplayTop + L::kDisplayBottom) / 2.0;
  for (int y = L::kDisplayTop; y < L::kDisplayBottom; ++y) {
    for (int x = L::kDisplayLeft; x < L::kDisplayRight; ++x) {
      double dx = (x - cx) / (L::kDisplayRight - L::kDisplayLeft);
      double dy = (y - cy) / (L::kDisplayBottom - L::kDisplayTop);
      double t = std::min(1.0, std::sqrt(dx * dx + dy * dy) * 1.6);
      c.at(x, y) = Mix(kScreenCentre, kScreenEdge, t * t);
    }
  }
  c.Bevel(L::kDisplayLeft - 1, L::kDisplayTop - 1, L::kDisplayRight + 1, L::kDisplayBottom + 1,
          kBevelDark, kBevelLight);
  c.Bevel(L::kDisplayLeft, L::kDisplayTop, L::kDisplayRight, L::kDisplayBottom,
          Darker(kScreenEdge, 0.25), kScreenCentre);
  bold.Draw(c, "DISPLAY", L::kDisplayLeft + 5, L::kDisplayBottom - 4, 8, 1, kScreenLabel);

  // The stats strip: black text slots on a light strip.
  c.FillRect(L::kDisplayLeft, L::kStatsTop, L::kDisplayRight, L::kStatsBottom, kStatsFill);
  c.GradientRect(L::kDisplayLeft, L::kStatsTop, L::kDisplayRight, L::kStatsTop + 4,
                 Darker(kStatsFill, 0.12), kStatsFill);
  c.Bevel(L::kDisplayLeft - 1, L::kStatsTop - 1, L::kDisplayRight + 1, L::kStatsBottom + 1,
          kBevelDark, kBevelLight);
  const int label_width = bold.Measure("STATS", 8, 1);
  bold.Draw(c, "STATS", L::kDisplayRight - 5 - label_width, L::kStatsBottom - 4, 8, 1, kStatsLabel);

  // Two wells, each behind a column of two buttons.
  for (int left : {L::kLeftWell, L::kRightWell}) {
    c.FillRect(left, L::kWellTop, left + L::kWellWidth, L::kWellBottom, kWell);
    c.Bevel(left, L::kWellTop, left + L::kWellWidth, L::kWellBottom, kBevelDark, kWellLight);
  }

  // The status strip along the bottom: white text slots 0 (status line)
  // and 1 (clock), parted by a thin line.
  c.FillRect(1, L::kStatusTop, L::kWidth - 1, L::kHeight - 1, kStatusFill);
  for (int x = 1; x < L::kWidth - 1; ++x) c.at(x, L::kStatusTop) = kStatusLine;
  for (int y = L::kStatusTop + 4; y < L::kHeight - 4; ++y) c.at(L::kStatusSeparator, y) = kStatusLine;
  return c;
}

// --- Button faces --------------------------------------------------------------

enum class FaceState { kNormal, kHover, kPressed, kDisabled };

struct Look {
  const char* caption;
  Rgb base;  // the face's colour
  int normal, hover, pressed, disabled;  // resource numbers
};

const Look kLooks[] = {
    {"AUTOPLAY", Hex(0x2F9A5C), IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED,
     IDB_AUTOPLAY_DISABLED},
    {"STOP", Hex(0xC23B36), IDB_STOP_NORMAL, IDB_STOP_HOVER, IDB_STOP_PRESSED, IDB_STOP_DISABLED},
    {"SHOW HINT", Hex(0x3478BE), IDB_SHOW_HINT_NORMAL, IDB_SHOW_HINT_HOVER, IDB_SHOW_HINT_PRESSED,
     IDB_SHOW_HINT_DISABLED},
    {"PLAY HINT", Hex(0x23929E), IDB_PLAY_HINT_NORMAL, IDB_PLAY_HINT_HOVER, IDB_PLAY_HINT_PRESSED,
     IDB_PLAY_HINT_DISABLED},
    {"COLLAPSE", Hex(0x5A6B7E), IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED,
     IDB_COLLAPSE_DISABLED},
    {"EXPAND", Hex(0x5A6B7E), IDB_EXPAND_NORMAL, IDB_EXPAND_HOVER, IDB_EXPAND_PRESSED,
     IDB_EXPAND_DISABLED},
};

constexpr int kFaceWidth = 93, kFaceHeight = 32;
const Rgb kDisabledBase = Hex(0x3A4653);

Canvas DrawFace(Lettering& bold, const Look& look, FaceState state) {
  // Outside its rounded body a face shows the well it sits in.
  Canvas c(kFaceWidth, kFaceHeight, kWell);
  Rgb base = state == FaceState::kDisabled ? kDisabledBase : look.base;
  Rgb top = Lighter(base, 0.18), bottom = Darker(base, 0.18);
  if (state == FaceState::kHover) {
    top = Lighter(base, 0.38);
    bottom = Lighter(base, 0.05);
  } else if (state == FaceState::kPressed) {
    top = Darker(base, 0.35);
    bottom = Darker(base, 0.12);
  }
  const double x0 = 1, y0 = 1, x1 = kFaceWidth - 1, y1 = kFaceHeight - 1, r = 5;
  // A dark rim, then the body inside it.
  c.FillShape(RoundRect(x0, y0, x1, y1, r), [](int, int) { return Darker(kWell, 0.5); }, 0, 0,
              kFaceWidth, kFaceHeight);
  c.FillShape(RoundRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, r - 1),
              [&](int, int y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); }, 0, 0, kFaceWidth,
              kFaceHeight);
  // A highlight line under the top edge (a shadow when pressed).
  Rgb edge = state == FaceState::kPressed ? Darker(base, 0.55) : Lighter(top, 0.35);
  c.FillShape([&](double x, double y) { return RoundRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, r - 1)(x, y) && y < y0 + 2.5; },
              [&](int, int) { return edge; }, 0, 0, kFaceWidth, kFaceHeight);
  if (state == FaceState::kHover) {
    // Lit: a thin bright ring.
    c.FillShape([&](double x, double y) {
      return RoundRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, r - 1)(x, y) &&
             !RoundRect(x0 + 2, y0 + 2, x1 - 2, y1 - 2, r - 2)(x, y);
    }, [&](int, int) { return Lighter(base, 0.7); }, 0, 0, kFaceWidth, kFaceHeight);
  }

  // The caption, centred; pressed faces move it down and right by one.
  const int pixels = 11, spacing = 1;
  const int shift = state == FaceState::kPressed ? 1 : 0;
  const int w = bold.Measure(look.caption, pixels, spacing);
  const int x = (kFaceWidth - w) / 2 + shift;
  const int baseline = (kFaceHeight + bold.CapHeight(pixels)) / 2 + shift;
  if (state == FaceState::kDisabled) {
    bold.Draw(c, look.caption, x, baseline, pixels, spacing, Hex(0x7D8995));
  } else {
    bold.Draw(c, look.caption, x, baseline + 1, pixels, spacing, Darker(base, 0.6));
    bold.Draw(c, look.caption, x, baseline, pixels, spacing, kWhite);
  }
  return c;
}

// --- Markers -------------------------------------------------------------------

// Drawn on pure white, which the display leaves out, and with hard edges:
// a blended edge would show as a pale fringe on the display.
Picture DrawTriangleMarker() {
  // An arrowhead pointing down whose tip is pixel (12, 12): the display
  // draws it at (x - 12, y - 12), so the tip touches the hint point.
  Picture p(23, 23);
  p.Fill(RGB(255, 255, 255));
  const int tip_x = 12, tip_y = 12, half = 10;
  for (int y = 0; y <= tip_y; ++y) {
    int reach = half * (tip_y - y) / tip_y;
    for (int x = tip_x - reach; x <= tip_x + reach; ++x) {
      bool edge = y == 0 || x == tip_x - reach || x == tip_x + reach;
      Rgb c = edge ? kMarkerEdge : kMarkerRed;
      p.SetPixel(x, y, RGB(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b)));
    }
  }
  return p;
}

Picture DrawSquareMarker() {
  Picture p(20, 20);
  p.Fill(RGB(255, 255, 255));
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      bool ring = x < 2 || y < 2 || x >= 18 || y >= 18;
      if (ring) p.SetPixel(x, y, RGB(static_cast<int>(kMarkerRed.r), static_cast<int>(kMarkerRed.g), static_cast<int>(kMarkerRed.b)));
    }
  }
  return p;
}

// --- Icons ---------------------------------------------------------------------

// One image of an icon: colours with coverage (alpha) per pixel.
struct IconImage {
  int size;
  std::vector<Rgb> colour;
  std::vector<double> alpha;
  IconImage(int s) : size(s), colour(static_cast<size_t>(s) * s, Rgb{0, 0, 0}), alpha(static_cast<size_t>(s) * s, 0) {}
  // Paints colour c where the shape covers the pixel (4 x 4 samples).
  void Fill(const std::function<bool(double, double)>& inside, Rgb c) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy) {
          for (int sx = 0; sx < 4; ++sx) {
            if (inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)) ++hits;
          }
        }
        if (hits == 0) continue;
        double a = hits / 16.0;
        size_t i = static_cast<size_t>(y) * size + x;
        double out = a + alpha[i] * (1 - a);
        colour[i] = out > 0 ? Mix(colour[i], c, a / out) : c;
        alpha[i] = out;
      }
    }
  }
};

// The shape functions take a unit square scaled to the icon's size.
using Shape = std::function<bool(double, double)>;

Shape Scaled(int size, Shape unit) {
  return [=](double x, double y) { return unit(x / size, y / size); };
}

Shape Polygon(std::vector<std::pair<double, double>> pts) {
  return [=](double x, double y) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      double xi = pts[i].first, yi = pts[i].second, xj = pts[j].first, yj = pts[j].second;
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
}

Shape Circle(double cx, double cy, double r) {
  return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Shape Ring(double cx, double cy, double r, double width, double min_angle, double max_angle) {
  return [=](double x, double y) {
    double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    double a = std::atan2(y - cy, x - cx);
    return d >= r - width / 2 && d <= r + width / 2 && a >= min_angle && a <= max_angle;
  };
}

// The program's icon: a playing card with a green play button on it.
IconImage MainIcon(int s) {
  IconImage im(s);
  im.Fill(Scaled(s, RoundRect(0.16, 0.04, 0.76, 0.86, 0.08)), Hex(0x1A2736));
  im.Fill(Scaled(s, RoundRect(0.19, 0.07, 0.73, 0.83, 0.06)), Hex(0xF7F4EC));
  // A spade on the card.
  im.Fill(Scaled(s, Circle(0.37, 0.40, 0.085)), Hex(0x1A2736));
  im.Fill(Scaled(s, Circle(0.53, 0.40, 0.085)), Hex(0x1A2736));
  im.Fill(Scaled(s, Polygon({{0.285, 0.42}, {0.615, 0.42}, {0.45, 0.18}})), Hex(0x1A2736));
  im.Fill(Scaled(s, Polygon({{0.45, 0.40}, {0.39, 0.60}, {0.51, 0.60}})), Hex(0x1A2736));
  // The play button.
  im.Fill(Scaled(s, Circle(0.70, 0.72, 0.27)), Hex(0x0E3B22));
  im.Fill(Scaled(s, Circle(0.70, 0.72, 0.24)), Hex(0x2F9A5C));
  im.Fill(Scaled(s, Polygon({{0.62, 0.59}, {0.62, 0.85}, {0.84, 0.72}})), Hex(0xFFFFFF));
  return im;
}

// Sound test: a loudspeaker with two waves.
IconImage SoundIcon(int s) {
  IconImage im(s);
  const Rgb ink = Hex(0x26374A);
  im.Fill(Scaled(s, Polygon({{0.08, 0.36}, {0.28, 0.36}, {0.52, 0.12}, {0.52, 0.88}, {0.28, 0.64}, {0.08, 0.64}})), ink);
  im.Fill(Scaled(s, Ring(0.52, 0.5, 0.20, 0.10, -0.9, 0.9)), Hex(0x2F9A5C));
  im.Fill(Scaled(s, Ring(0.52, 0.5, 0.38, 0.10, -0.9, 0.9)), Hex(0x2F9A5C));
  return im;
}

// Browse: a yellow folder.
IconImage FolderIcon(int s) {
  IconImage im(s);
  im.Fill(Scaled(s, RoundRect(0.06, 0.16, 0.46, 0.40, 0.05)), Hex(0xB8860B));
  im.Fill(Scaled(s, RoundRect(0.06, 0.26, 0.94, 0.86, 0.06)), Hex(0xB8860B));
  im.Fill(Scaled(s, RoundRect(0.10, 0.34, 0.90, 0.82, 0.04)), Hex(0xF2C14E));
  return im;
}

// An icon file of 32-bit images (with their AND masks), largest first.
std::vector<uint8_t> EncodeIcon(const std::vector<IconImage>& images) {
  std::vector<uint8_t> out;
  auto put16 = [&out](unsigned v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto put32 = [&out](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  std::vector<std::vector<uint8_t>> bodies;
  for (const IconImage& im : images) {
    std::vector<uint8_t> b;
    auto b32 = [&b](uint32_t v) {
      for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const int s = im.size;
    const int mask_stride = ((s + 31) / 32) * 4;
    b32(40); b32(static_cast<uint32_t>(s)); b32(static_cast<uint32_t>(s * 2));
    b.push_back(1); b.push_back(0); b.push_back(32); b.push_back(0);
    b32(0); b32(static_cast<uint32_t>(s * s * 4 + mask_stride * s)); b32(0); b32(0); b32(0); b32(0);
    for (int y = s - 1; y >= 0; --y) {
      for (int x = 0; x < s; ++x) {
        size_t i = static_cast<size_t>(y) * s + x;
        double a = im.alpha[i];
        auto ch = [a](double v) { return static_cast<uint8_t>(std::lround(std::min(255.0, std::max(0.0, v)))); };
        b.push_back(ch(im.colour[i].b));
        b.push_back(ch(im.colour[i].g));
        b.push_back(ch(im.colour[i].r));
        b.push_back(ch(a * 255));
      }
    }
    for (int y = s - 1; y >= 0; --y) {
      std::vector<uint8_t> row(static_cast<size_t>(mask_stride), 0);
      for (int x = 0; x < s; ++x) {
        if (im.alpha[static_cast<size_t>(y) * s + x] < 0.5) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
      b.insert(b.end(), row.begin(), row.end());
    }
    bodies.push_back(std::move(b));
  }
  put16(0); put16(1); put16(static_cast<unsigned>(images.size()));
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
  for (size_t k = 0; k < images.size(); ++k) {
    out.push_back(static_cast<uint8_t>(images[k].size >= 256 ? 0 : images[k].size));
    out.push_back(static_cast<uint8_t>(images[k].size >= 256 ? 0 : images[k].size));
    out.push_back(0); out.push_back(0);
    put16(1); put16(32);
    put32(static_cast<uint32_t>(bodies[k].size()));
    put32(offset);
    offset += static_cast<uint32_t>(bodies[k].size());
  }
  for (const auto& b : bodies) out.insert(out.end(), b.begin(), b.end());
  return out;
}

bool WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(name.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: skin_art <res folder> [font folder]\n");
    return 2;
  }
  const std::string res = argv[1];
  const std::string fonts = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu";
  Lettering bold;
  if (!bold.Open(fonts + "/DejaVuSans-Bold.ttf")) {
    std::fprintf(stderr, "skin_art: cannot open %s/DejaVuSans-Bold.ttf\n", fonts.c_str());
    return 1;
  }
  int failures = 0;
  auto save = [&](const Picture& p, int id) {
    std::string name = res + "/" + std::to_string(id) + ".bmp";
    if (!SaveBitmapFile(p, name)) {
      std::fprintf(stderr, "skin_art: cannot write %s\n", name.c_str());
      ++failures;
    }
  };
  save(DrawSkin(bold).ToPicture(), IDB_SKIN);
  for (const Look& look : kLooks) {
    save(DrawFace(bold, look, FaceState::kNormal).ToPicture(), look.normal);
    save(DrawFace(bold, look, FaceState::kHover).ToPicture(), look.hover);
    save(DrawFace(bold, look, FaceState::kPressed).ToPicture(), look.pressed);
    save(DrawFace(bold, look, FaceState::kDisabled).ToPicture(), look.disabled);
  }
  save(DrawTriangleMarker(), IDB_MARKER_TRIANGLE);
  save(DrawSquareMarker(), IDB_MARKER_SQUARE);

  struct IconFile {
    int id;
    std::vector<IconImage> images;
  } icons[] = {
      {IDI_MAIN, {MainIcon(48), MainIcon(32), MainIcon(16)}},
      {IDI_TEST_SOUND, {SoundIcon(16)}},
      {IDI_BROWSE, {FolderIcon(16)}},
  };
  for (const IconFile& icon : icons) {
    std::string name = res + "/" + std::to_string(icon.id) + ".ico";
    if (!WriteFile(name, EncodeIcon(icon.images))) {
      std::fprintf(stderr, "skin_art: cannot write %s\n", name.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
