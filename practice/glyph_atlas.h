// The practice board's lettering: glyphs of the DejaVu fonts rendered once,
// anti-aliased, into alpha maps (practice/glyph_atlas_data.cpp, written by
// tools/glyph_atlas). Nothing at run time needs a font library.
#pragma once

#include <cstdint>

namespace practice {

// One set per use: a font at one pixel size.
enum class GlyphSet : uint8_t {
  kRank,        // card ranks A 2-9 T J Q K (DejaVu Sans Mono Bold; T is a narrow "10")
  kSuitSmall,   // the suit below a rank: S H D C (DejaVu Sans)
  kSuitLarge,   // the suit beside a rank, and the pips
  kSuitHuge,    // an Ace's centre pip
  kCourt,       // J Q K on a court card's picture (DejaVu Serif Bold)
  kDigits,      // score digits, white on a dark strip (DejaVu Sans Bold)
  kCaption,     // button captions, capitals (DejaVu Sans Bold)
  kCaptionLarge,// the larger CONTINUE caption
  kTitle,       // screen titles
  kTiny,        // the tabs' lettering: DRAW, TURN OVER, DEAL
  kCount,
};

// Sub-pixel phases of the card and digit sets: the glyph drawn 0, 1/3 or
// 2/3 of a pixel to the right. Other sets have phase 0 only.
constexpr int kGlyphPhases = 3;

struct AtlasGlyph {
  GlyphSet set;
  char code;        // the character; suits are 'S', 'H', 'D', 'C'
  uint8_t phase;
  uint8_t width;    // alpha map size
  uint8_t height;
  int8_t left;      // alpha map's left column relative to the pen position
  int8_t top;       // rows from the alpha map's top row down to the baseline
  uint8_t advance;  // pen advance in pixels
  uint32_t offset;  // first byte in kAtlasAlpha, rows from the top
};

extern const AtlasGlyph kAtlasGlyphs[];
extern const int kAtlasGlyphCount;
extern const uint8_t kAtlasAlpha[];

// The glyph of a set, character and phase; nullptr when the atlas has none.
// A phase the set does not have falls back to phase 0.
const AtlasGlyph* FindAtlasGlyph(GlyphSet set, char code, int phase = 0);

// Coverage 0 (none) to 255 (full) of pixel (x, y) of the glyph's alpha map.
inline uint8_t GlyphAlpha(const AtlasGlyph& g, int x, int y) {
  return kAtlasAlpha[g.offset + static_cast<uint32_t>(y) * g.width + static_cast<uint32_t>(x)];
}

}  // namespace practice
