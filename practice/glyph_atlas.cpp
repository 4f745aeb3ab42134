#include "practice/glyph_atlas.h"

namespace practice {

const AtlasGlyph* FindAtlasGlyph(GlyphSet set, char code, int phase) {
  const AtlasGlyph* phase0 = nullptr;
  for (int i = 0; i < kAtlasGlyphCount; ++i) {
    const AtlasGlyph& g = kAtlasGlyphs[i];
    if (g.set != set || g.code != code) continue;
    if (g.phase == phase) return &g;
    if (g.phase == 0) phase0 = &g;
  }
  return phase0;
}

}  // namespace practice
