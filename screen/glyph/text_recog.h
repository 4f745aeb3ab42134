// TextRecog reads short texts (card ranks and suits, white digits) from the
// game's pictures. An area is reduced to ink and background, cut into glyphs
// at empty columns, each glyph optionally trimmed to its ink rows and named
// by the best-scoring record of the chosen font's section of the glyph
// table. A glyph that no record names reads as '.'.
//
// Learn mode (the learn flag of the reading calls) accepts only perfect
// matches and saves every glyph it cannot name as a BMP file in the
// developer output folder, with a debug-log line that holds its code in the
// glyph table's record format: the material for new records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/wintypes.h"
#include "screen/glyph/glyph_sections.h"
#include "screen/image/picture.h"

// Learn-mode state for the whole run; nothing resets it. A picture whose
// fingerprint is already listed is not saved again.
extern int SavedGlyphCount;
extern std::vector<uint32_t> SavedGlyphFingerprints;
extern int SavedImageCount;
extern std::vector<uint32_t> SavedImageFingerprints;

class TextRecog {
 public:
  // Reads with the program's glyph table.
  TextRecog();
  // Reads with another table (tests, tools); it must outlive the reader.
  explicit TextRecog(const GlyphSections& table);
  virtual ~TextRecog();

  // window: whose pixels are read (the game window); x, y: kept, unused;
  // fontId: the glyph table section, one of GlyphFontId.
  void Init(HWND window, int x, int y, int fontId);

  // Reads the inclusive area of the window's capture. Pixels within
  // tolerance of ink are ink, all others become other. After a glyph the
  // next search starts gap - 1 columns past its closing empty column. With
  // trim, a glyph's crop keeps only its ink rows, not counting the area's
  // last row.
  std::string ReadText(RECT area, COLORREF ink, COLORREF other, bool learn, int tolerance, int gap,
                       bool trim);
  // The same on a picture the caller keeps; the area is a rectangle of it
  // with its top-left corner at (0, 0).
  std::string ReadTextFromBitmap(RECT area, const Picture& bitmap, COLORREF ink, COLORREF other,
                                 bool learn, int tolerance, int gap, bool trim);

  // The label of the best record of the section at or above its threshold
  // (100 when strict), the earlier of equal scores; '.' when none.
  // Background is the pixels exactly equal to other.
  char ClassifyGlyph(const Picture& glyph, COLORREF other, bool strict) const;

  // Columns of the area's width, tested against ink exactly. Start: skips
  // the ink columns at startColumn (a glyph cut by the area's edge), then
  // returns the empty column just before the next ink column, or -1. End:
  // the first column at or after startColumn without ink, or -1.
  static int FindGlyphStart(const Picture& twoColor, RECT area, int startColumn, COLORREF ink);
  static int FindGlyphEnd(const Picture& twoColor, RECT area, int startColumn, COLORREF ink);

  // Saves a glyph that no record named, once per distinct picture, as
  // <prefix><n>.bmp, and logs its fingerprint, number and code text.
  void SaveUnknownGlyph(const Picture& glyph, COLORREF other, const std::string& prefix);

  // The area classified as one glyph as it stands: no reduction, no cutting.
  std::string ReadGlyph(RECT area, COLORREF ink, COLORREF other, bool learn, int tolerance);
  // The area named by its fingerprint (LookupImage).
  std::string ReadImage(RECT area, bool learn, bool outline);
  // The text of a known picture fingerprint (res/image_fingerprints.txt); "."
  // for any other.
  static std::string LookupImage(uint32_t fingerprint);
  void SaveUnknownImage(const Picture& bitmap, const std::string& prefix);

  // The digits of text as a number, other characters skipped; negated when
  // the text begins with '-': "-3a4" is -34, "" is 0.
  static int ToInt(const std::string& text);

 private:
  HWND window_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  int fontId_ = 0;
  const GlyphSections* table_;
};

// The width or height of an inclusive span of an area, computed so that no
// span overflows: 0 for none, the largest int for one wider than that.
int AreaSpan(LONG first, LONG last);

// The learn-mode file prefix: the developer output folder and name, e.g.
// "...\unknown\new_lett_". Empty when there is no folder to write to.
std::string LearnFilePrefix(const char* name);
