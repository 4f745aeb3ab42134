// Renders the practice board's lettering from the DejaVu fonts with FreeType
// into practice/glyph_atlas_data.cpp: one anti-aliased alpha map per set,
// character and sub-pixel phase. Run it again only to change the lettering;
// the board itself never needs FreeType.
//
//   glyph_atlas <output .cpp> [font folder]
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "practice/glyph_atlas.h"

namespace {

using practice::GlyphSet;

struct SetSpec {
  GlyphSet set;
  const char* name;
  const char* font;
  int pixels;
  double x_scale;  // < 1 narrows the glyphs
  const char* codes;
  bool phases;     // render kGlyphPhases sub-pixel phases
};

const char kCapitals[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!: ";

const SetSpec kSets[] = {
    {GlyphSet::kRank, "rank", "DejaVuSansMono-Bold.ttf", 17, 1.0, "A23456789JQKT", true},
    {GlyphSet::kSuitSmall, "suit small", "DejaVuSans.ttf", 13, 1.0, "SHDC", true},
    {GlyphSet::kSuitLarge, "suit large", "DejaVuSans.ttf", 15, 1.0, "SHDC", true},
    {GlyphSet::kSuitHuge, "suit huge", "DejaVuSans.ttf", 38, 1.0, "SHDC", false},
    {GlyphSet::kCourt, "court", "DejaVuSerif-Bold.ttf", 30, 1.0, "JQK", false},
    {GlyphSet::kDigits, "digits", "DejaVuSans-Bold.ttf", 14, 1.0, "0123456789", true},
    {GlyphSet::kCaption, "caption", "DejaVuSans-Bold.ttf", 12, 1.0, kCapitals, false},
    {GlyphSet::kCaptionLarge, "caption large", "DejaVuSans-Bold.ttf", 16, 1.0, kCapitals, false},
    {GlyphSet::kTitle, "title", "DejaVuSans-Bold.ttf", 20, 1.0, kCapitals, false},
    {GlyphSet::kTiny, "tiny", "DejaVuSans-Bold.ttf", 9, 1.0, kCapitals, false},
};

// The ten is drawn from a plain (undotted) zero: both digits of the
// condensed face one pixel smaller (its capitals are taller), narrowed so
// that "10" stays as narrow as the other ranks.
const char kTenFont[] = "DejaVuSansCondensed-Bold.ttf";
constexpr double kTenScale = 0.8;

uint32_t CodePoint(GlyphSet set, char c) {
  bool suit = set == GlyphSet::kSuitSmall || set == GlyphSet::kSuitLarge ||
              set == GlyphSet::kSuitHuge;
  if (!suit) return static_cast<unsigned char>(c);
  switch (c) {
    case 'S': return 0x2660;
    case 'H': return 0x2665;
    case 'D': return 0x2666;
    default: return 0x2663;  // 'C'
  }
}

// An alpha map with its place relative to the pen position.
struct Bitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  int advance = 0;
  std::vector<uint8_t> alpha;

  uint8_t at(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
};

bool Render(FT_Face face, uint32_t code, double x_scale, int phase, Bitmap& out) {
  FT_Matrix m;
  m.xx = static_cast<FT_Fixed>(x_scale * 65536.0);
  m.xy = 0;
  m.yx = 0;
  m.yy = 0x10000;
  FT_Vector delta;
  delta.x = phase * 64 / practice::kGlyphPhases;
  delta.y = 0;
  FT_Set_Transform(face, &m, &delta);
  if (FT_Load_Char(face, code, FT_LOAD_RENDER)) return false;
  FT_GlyphSlot g = face->glyph;
  out.width = static_cast<int>(g->bitmap.width);
  out.height = static_cast<int>(g->bitmap.rows);
  out.left = g->bitmap_left;
  out.top = g->bitmap_top;
  out.advance = static_cast<int>((g->advance.x + 32) >> 6);
  out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      out.alpha[static_cast<size_t>(y) * out.width + x] = g->bitmap.buffer[y * g->bitmap.pitch + x];
    }
  }
  return true;
}

// Columns of a map that hold a pixel of at least half coverage, the ink the
// board reader sees.
std::vector<bool> InkColumns(const Bitmap& b) {
  std::vector<bool> ink(b.width, false);
  for (int x = 0; x < b.width; ++x) {
    for (int y = 0; y < b.height; ++y) ink[x] = ink[x] || b.at(x, y) >= 128;
  }
  return ink;
}

// "10" as one glyph: both digits narrowed, the 0 moved left until its ink
// overlaps the 1's by one column, so no empty column parts them.
bool RenderTen(FT_Face face, int phase, Bitmap& out) {
  Bitmap one, zero;
  if (!Render(face, '1', kTenScale, phase, one) || !Render(face, '0', kTenScale, 0, zero)) return false;
  std::vector<bool> one_ink = InkColumns(one), zero_ink = InkColumns(zero);
  int one_right = static_cast<int>(std::find(one_ink.rbegin(), one_ink.rend(), true) - one_ink.rbegin());
  one_right = one.width - 1 - one_right;
  int zero_left = static_cast<int>(std::find(zero_ink.begin(), zero_ink.end(), true) - zero_ink.begin());
  // Column of the 0's map origin inside the combined map.
  int zx = one_right - zero_left;
  int top = std::max(one.top, zero.top);
  int bottom = std::max(one.height - one.top, zero.height - zero.top);
  out.width = std::max(one.width, zx + zero.width);
  out.height = top + bottom;
  out.left = one.left;
  out.top = top;
  out.advance = out.width + 1;
  out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0);
  auto paste = [&](const Bitmap& b, int ox) {
    for (int y = 0; y < b.height; ++y) {
      for (int x = 0; x < b.width; ++x) {
        uint8_t& dst = out.alpha[static_cast<size_t>(y + top - b.top) * out.width + x + ox];
        dst = std::max(dst, b.at(x, y));
      }
    }
  };
  paste(one, 0);
  paste(zero, zx);
  std::vector<bool> ink = InkColumns(out);
  auto first = std::find(ink.begin(), ink.end(), true);
  auto last = std::find(ink.rbegin(), ink.rend(), true).base();
  if (std::find(first, last, false) != last) {
    std::fprintf(stderr, "glyph_atlas: the ten falls apart into two glyphs\n");
    return false;
  }
  return true;
}

const char* SetEnumName(GlyphSet s) {
  switch (s) {
    case GlyphSet::kRank: return "kRank";
    case GlyphSet::kSuitSmall: return "kSuitSmall";
    case GlyphSet::kSuitLarge: return "kSuitLarge";
    case GlyphSet::kSuitHuge: return "kSuitHuge";
    case GlyphSet::kCourt: return "kCourt";
    case GlyphSet::kDigits: return "kDigits";
    case GlyphSet::kCaption: return "kCaption";
    case GlyphSet::kCaptionLarge: return "kCaptionLarge";
    case GlyphSet::kTitle: return "kTitle";
    case GlyphSet::kTiny: return "kTiny";
    default: return "kCount";
  }
}

std::string CharLiteral(char c) {
  if (c == '\'' || c == '\\') return std::string("'\\") + c + "'";
  return std::string("'") + c + "'";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: glyph_atlas <output .cpp> [font folder]\n");
    return 2;
  }
  std::string folder = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu";
  FT_Library lib;
  if (FT_Init_FreeType(&lib)) {
    std::fprintf(stderr, "glyph_atlas: FreeType does not start\n");
    return 1;
  }
  FT_Face ten_face;
  std::string ten_path = folder + "/" + kTenFont;
  if (FT_New_Face(lib, ten_path.c_str(), 0, &ten_face)) {
    std::fprintf(stderr, "glyph_atlas: cannot open %s\n", ten_path.c_str());
    return 1;
  }
  std::string entries;
  std::vector<uint8_t> alpha;
  int count = 0;
  for (const SetSpec& spec : kSets) {
    FT_Face face;
    std::string path = folder + "/" + spec.font;
    if (FT_New_Face(lib, path.c_str(), 0, &face)) {
      std::fprintf(stderr, "glyph_atlas: cannot open %s\n", path.c_str());
      return 1;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(spec.pixels));
    FT_Set_Pixel_Sizes(ten_face, 0, static_cast<FT_UInt>(spec.pixels - 1));
    int phases = spec.phases ? practice::kGlyphPhases : 1;
    for (const char* c = spec.codes; *c; ++c) {
      for (int phase = 0; phase < phases; ++phase) {
        Bitmap b;
        bool ok = spec.set == GlyphSet::kRank && *c == 'T'
                      ? RenderTen(ten_face, phase, b)
                      : Render(face, CodePoint(spec.set, *c), spec.x_scale, phase, b);
        if (!ok) {
          std::fprintf(stderr, "glyph_atlas: no glyph '%c' in %s\n", *c, spec.font);
          return 1;
        }
        char line[200];
        std::snprintf(line, sizeof line, "    {GlyphSet::%s, %s, %d, %d, %d, %d, %d, %d, %zu},\n",
                      SetEnumName(spec.set), CharLiteral(*c).c_str(), phase, b.width, b.height,
                      b.left, b.top, b.advance, alpha.size());
        entries += line;
        alpha.insert(alpha.end(), b.alpha.begin(), b.alpha.end());
        ++count;
      }
    }
    FT_Done_Face(face);
  }
  FT_Done_Face(ten_face);
  FT_Done_FreeType(lib);

  FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::fprintf(stderr, "glyph_atlas: cannot write %s\n", argv[1]);
    return 1;
  }
  std::fprintf(out,
               "// Written by tools/glyph_atlas from the DejaVu fonts (fonts-dejavu-core);\n"
               "// regenerate it with that tool, do not edit it.\n"
               "#include \"practice/glyph_atlas.h\"\n\n"
               "namespace practice {\n\n"
               "const AtlasGlyph kAtlasGlyphs[] = {\n%s};\n\n"
               "const int kAtlasGlyphCount = %d;\n\n"
               "const uint8_t kAtlasAlpha[] = {\n",
               entries.c_str(), count);
  for (size_t i = 0; i < alpha.size(); ++i) {
    std::fprintf(out, "%s%d,%s", i % 24 == 0 ? "    " : "", alpha[i],
                 i % 24 == 23 || i + 1 == alpha.size() ? "\n" : " ");
  }
  std::fprintf(out, "};\n\n}  // namespace practice\n");
  std::fclose(out);
  std::printf("glyph_atlas: %d glyphs, %zu alpha bytes\n", count, alpha.size());
  return 0;
}
