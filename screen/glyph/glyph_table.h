// The glyph table compiled from res/glyph_table.txt: eight font sections of
// run-length glyph records (format in that file and glyph_table_format.h).
// Constant for the whole run.
#pragma once

#include "screen/glyph/glyph_sections.h"

extern const int* const GlyphTable;
extern const int GlyphTableSize;

// The sections of GlyphTable, found once on first use.
const GlyphSections& GlyphTableSections();
