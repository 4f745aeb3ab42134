// The eight fonts of the glyph table and how a record's label names its
// character. The table holds one section per font, in the order of
// kGlyphFonts; the recogniser reads only the section of the font its caller
// chose.
#pragma once

enum GlyphFontId {
  FontDigits = 2001,           // white digits on a dark ground (number readers)
  FontTableauRank = 2004,      // rank of a face-up tableau card
  FontTableauSuit = 2005,      // small suit symbol below that rank
  FontTableauSuitCrop = 2006,  // larger suit symbol, read from a framed crop
  FontWasteRank = 2007,
  FontWasteSuit = 2008,
  FontFoundationRank = 2009,
  FontFoundationSuit = 2010,
};

struct GlyphFont {
  int id;
  int threshold;       // least score, in percent, that names a glyph
  const char* labels;  // the characters its records may name
};

inline constexpr int kGlyphFontCount = 8;
inline constexpr GlyphFont kGlyphFonts[kGlyphFontCount] = {
    {FontDigits, 75, "0123456789"},
    {FontTableauRank, 85, "23456789AJKQT"},
    {FontTableauSuit, 85, "CDHS"},
    {FontTableauSuitCrop, 85, "CDHS"},
    {FontWasteRank, 85, "23456789AJKQT"},
    {FontFoundationSuit, 85, "CDHS"},
    {FontFoundationRank, 85, "23456789AJKQT"},
    {FontWasteSuit, 85, "CDHS"},
};

// Closes every section. Runs are at most kGlyphMaxRun long, so neither a run
// nor a label (always negative) can be mistaken for a font id or for 2000.
inline constexpr int kGlyphSectionEnd = 2000;
inline constexpr int kGlyphMaxRun = 15;
// What learn mode writes where the label goes.
inline constexpr int kGlyphUnlabelled = -1;

// Label coding: -9999 is '0', -1 to -9 the digits '1' to '9', and -10 and
// below the character whose code is the negated value (-72 is 'H').
constexpr char GlyphLabelChar(int label) {
  if (label == -9999) return '0';
  if (label >= -9 && label <= -1) return static_cast<char>('0' - label);
  return static_cast<char>(-label);
}

// The label that names c; the inverse of GlyphLabelChar for '0' to '9' and
// for the printable characters from '!' on.
constexpr int GlyphLabelFor(char c) {
  if (c == '0') return -9999;
  if (c >= '1' && c <= '9') return '0' - c;
  return -static_cast<int>(static_cast<unsigned char>(c));
}

// A label that names a printable character other than a blank.
constexpr bool GlyphLabelIsValid(int label) {
  return label == -9999 || (label >= -9 && label <= -1) || (label <= -33 && label >= -126);
}

constexpr const GlyphFont* FindGlyphFont(int id) {
  for (const GlyphFont& f : kGlyphFonts) {
    if (f.id == id) return &f;
  }
  return nullptr;
}
