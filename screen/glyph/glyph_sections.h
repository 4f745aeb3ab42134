// Where each font's records lie in a glyph table. The table is scanned once
// per font when the GlyphSections is made, and each section's records are
// read then (glyph_records.h); a lookup then costs nothing, instead of a
// scan from index 0 for every glyph classified.
#pragma once

#include <vector>

#include "screen/glyph/glyph_records.h"

struct GlyphSection {
  int start = -1;     // index of the section's first record
  int end = -1;       // index of its closing 2000
  int threshold = 0;  // percent
  bool found() const { return start >= 0; }
};

// The section of fontId as a scan from index 0 finds it: every entry equal
// to the font id starts it afresh (records 3 entries later, threshold right
// after the id), and the first 2000 after a start closes it. An id that is
// not in the table gives a section that is not found.
GlyphSection ScanGlyphSection(const int* table, int size, int fontId);

class GlyphSections {
 public:
  // The table must outlive this object.
  GlyphSections(const int* table, int size);
  explicit GlyphSections(const std::vector<int>& table)
      : GlyphSections(table.data(), static_cast<int>(table.size())) {}
  explicit GlyphSections(std::vector<int>&&) = delete;  // would point into a temporary

  const int* table() const { return table_; }
  // Font ids other than 2001 to 2010 give a section that is not found.
  const GlyphSection& Find(int fontId) const;
  // The section's records in table order; none for a section not found.
  const std::vector<GlyphRecord>& Records(int fontId) const;

 private:
  static constexpr int kFirstId = 2001;
  static constexpr int kLastId = 2010;
  const int* table_;
  GlyphSection sections_[kLastId - kFirstId + 1];
  std::vector<GlyphRecord> records_[kLastId - kFirstId + 1];
  GlyphSection none_;
  std::vector<GlyphRecord> no_records_;
};
