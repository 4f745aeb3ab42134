// The text form of the glyph table (res/glyph_table.txt) and its checker.
//
// The text is the table's integers in order, separated by commas and/or
// white space; empty fields are skipped and '#' starts a comment that runs to
// the end of the line. So a line that learn mode writes (",1,3,1,0,...,-1")
// becomes a record by writing its label in place of the -1.
//
// Everything here is constexpr: the build checks the data file with
// static_assert (a malformed table does not compile) and reads it into a
// constant array, and tests feed the same checker malformed tables.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "screen/glyph/glyph_fonts.h"

enum class GlyphTableError {
  kNone,
  kBadCharacter,         // not a digit, '-', separator or comment
  kBadNumber,            // a lone '-', or more than six digits
  kExpectedFontId,       // a section must start with a font id
  kSectionSeenTwice,
  kSectionOutOfOrder,    // the sections follow the order of kGlyphFonts
  kWrongThreshold,       // each font has its fixed threshold
  kMissingSeparator,     // the 0 after the threshold
  kMissingSectionEnd,    // a font id or the end of the text before the 2000
  kRunTooLong,           // a run above kGlyphMaxRun
  kZeroRun,              // a 0 where the row has no run: a run of 0
  kRowEndsWithInk,       // every row ends with background (odd run count)
  kRowWidthsDiffer,
  kRowNotClosed,         // a label right after runs, without the row's 0
  kRecordWithoutRows,    // a label with no rows before it
  kLabelCodesNoCharacter,
  kLabelNotInFont,       // e.g. a rank in a suit section, or a -1 left in
  kRecordWithoutLabel,   // the section's 2000 inside a record
  kMissingSection,       // fewer than eight sections
  kTextAfterTable,
};

constexpr const char* GlyphTableErrorText(GlyphTableError e) {
  switch (e) {
    case GlyphTableError::kNone: return "no error";
    case GlyphTableError::kBadCharacter: return "a character that is not part of a number, a separator or a comment";
    case GlyphTableError::kBadNumber: return "a malformed number";
    case GlyphTableError::kExpectedFontId: return "a section must begin with a font id";
    case GlyphTableError::kSectionSeenTwice: return "a section id seen twice";
    case GlyphTableError::kSectionOutOfOrder: return "sections out of order";
    case GlyphTableError::kWrongThreshold: return "the threshold is not the font's";
    case GlyphTableError::kMissingSeparator: return "the 0 after the threshold is missing";
    case GlyphTableError::kMissingSectionEnd: return "a section without its closing 2000";
    case GlyphTableError::kRunTooLong: return "a run longer than 15";
    case GlyphTableError::kZeroRun: return "a run of 0 inside a row (0 where the row has no run)";
    case GlyphTableError::kRowEndsWithInk: return "a row that ends with ink (even number of runs)";
    case GlyphTableError::kRowWidthsDiffer: return "rows of different widths in one record";
    case GlyphTableError::kRowNotClosed: return "a row not closed by 0 before the label";
    case GlyphTableError::kRecordWithoutRows: return "a label without rows";
    case GlyphTableError::kLabelCodesNoCharacter: return "a label that codes no character";
    case GlyphTableError::kLabelNotInFont: return "a label that this font does not hold";
    case GlyphTableError::kRecordWithoutLabel: return "a record without a label before the section's 2000";
    case GlyphTableError::kMissingSection: return "fewer than eight sections";
    case GlyphTableError::kTextAfterTable: return "numbers after the last section";
  }
  return "unknown error";
}

struct GlyphTableCheck {
  GlyphTableError error = GlyphTableError::kNone;
  int line = 0;  // 1-based line of the offending number (or of the text's end)
  int size = 0;  // number of integers in a valid table, else 0
};

// Reads the next integer of the text from pos on. False at the end of the
// text or on an error (error is then set); line counts the newlines passed.
constexpr bool NextGlyphTableNumber(std::string_view text, size_t& pos, int& line, int& value,
                                    GlyphTableError& error) {
  while (pos < text.size()) {
    char c = text[pos];
    if (c == '\n') {
      ++line;
      ++pos;
    } else if (c == ',' || c == ' ' || c == '\t' || c == '\r') {
      ++pos;
    } else if (c == '#') {
      while (pos < text.size() && text[pos] != '\n') ++pos;
    } else {
      break;
    }
  }
  if (pos >= text.size()) return false;
  bool negative = text[pos] == '-';
  if (negative) ++pos;
  int digits = 0;
  int v = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    v = v * 10 + (text[pos] - '0');
    ++pos;
    if (++digits > 6) break;
  }
  if (digits == 0 || digits > 6) {
    bool digit_or_minus = negative || digits > 6;
    error = digit_or_minus ? GlyphTableError::kBadNumber : GlyphTableError::kBadCharacter;
    return false;
  }
  if (pos < text.size()) {
    char c = text[pos];
    bool ends = c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '#';
    if (!ends) {
      error = GlyphTableError::kBadCharacter;
      return false;
    }
  }
  value = negative ? -v : v;
  return true;
}

// Checks the whole text: eight sections in the order and with the
// thresholds of kGlyphFonts, each "id, threshold, 0, records..., 2000", every
// record well formed (see res/glyph_table.txt).
constexpr GlyphTableCheck CheckGlyphTable(std::string_view text) {
  GlyphTableCheck result;
  auto fail = [&result](GlyphTableError e, int line) {
    result.error = e;
    result.line = line;
    result.size = 0;
    return result;
  };

  size_t pos = 0;
  int line = 1;
  int count = 0;
  int value = 0;
  GlyphTableError error = GlyphTableError::kNone;
  auto next = [&]() {
    if (!NextGlyphTableNumber(text, pos, line, value, error)) return false;
    ++count;
    return true;
  };

  bool seen[kGlyphFontCount] = {};
  for (int section = 0; section < kGlyphFontCount; ++section) {
    if (!next()) return fail(error == GlyphTableError::kNone ? GlyphTableError::kMissingSection : error, line);
    int index = -1;
    for (int i = 0; i < kGlyphFontCount; ++i) {
      if (kGlyphFonts[i].id == value) index = i;
    }
    if (index < 0) return fail(GlyphTableError::kExpectedFontId, line);
    if (seen[index]) return fail(GlyphTableError::kSectionSeenTwice, line);
    if (index != section) return fail(GlyphTableError::kSectionOutOfOrder, line);
    seen[index] = true;
    const GlyphFont& font = kGlyphFonts[index];

    if (!next()) return fail(error == GlyphTableError::kNone ? GlyphTableError::kMissingSectionEnd : error, line);
    if (value != font.threshold) return fail(GlyphTableError::kWrongThreshold, line);
    if (!next()) return fail(error == GlyphTableError::kNone ? GlyphTableError::kMissingSectionEnd : error, line);
    if (value != 0) return fail(GlyphTableError::kMissingSeparator, line);

    // Records until the 2000. A row is open while it has runs not yet
    // closed by its 0; rows counts the closed rows of the current record.
    int runs = 0;
    int width = 0;
    int record_width = 0;
    int rows = 0;
    for (;;) {
      if (!next()) return fail(error == GlyphTableError::kNone ? GlyphTableError::kMissingSectionEnd : error, line);
      if (value == kGlyphSectionEnd) {
        if (runs > 0 || rows > 0) return fail(GlyphTableError::kRecordWithoutLabel, line);
        break;
      }
      if (value > kGlyphMaxRun) {
        bool font_id = FindGlyphFont(value) != nullptr;
        return fail(font_id ? GlyphTableError::kMissingSectionEnd : GlyphTableError::kRunTooLong, line);
      }
      if (value > 0) {
        ++runs;
        width += value;
      } else if (value == 0) {
        if (runs == 0) return fail(GlyphTableError::kZeroRun, line);
        if (runs % 2 == 0) return fail(GlyphTableError::kRowEndsWithInk, line);
        if (rows > 0 && width != record_width) return fail(GlyphTableError::kRowWidthsDiffer, line);
        record_width = width;
        ++rows;
        runs = 0;
        width = 0;
      } else {
        if (runs > 0) return fail(GlyphTableError::kRowNotClosed, line);
        if (rows == 0) return fail(GlyphTableError::kRecordWithoutRows, line);
        if (!GlyphLabelIsValid(value)) return fail(GlyphTableError::kLabelCodesNoCharacter, line);
        bool in_font = false;
        for (const char* p = font.labels; *p != '\0'; ++p) {
          if (*p == GlyphLabelChar(value)) in_font = true;
        }
        if (!in_font) return fail(GlyphTableError::kLabelNotInFont, line);
        rows = 0;
      }
    }
  }
  if (next()) return fail(GlyphTableError::kTextAfterTable, line);
  if (error != GlyphTableError::kNone) return fail(error, line);
  result.size = count;
  return result;
}

// The integers of a table text that CheckGlyphTable passed, N of them.
template <int N>
constexpr std::array<int, N> ReadGlyphTable(std::string_view text) {
  std::array<int, N> values{};
  size_t pos = 0;
  int line = 1;
  int value = 0;
  GlyphTableError error = GlyphTableError::kNone;
  for (int n = 0; n < N && NextGlyphTableNumber(text, pos, line, value, error); ++n) {
    values[n] = value;
  }
  return values;
}

// The same at run time, for tables that tools and tests build as text.
inline std::vector<int> ReadGlyphTableValues(std::string_view text) {
  std::vector<int> values;
  size_t pos = 0;
  int line = 1;
  int value = 0;
  GlyphTableError error = GlyphTableError::kNone;
  while (NextGlyphTableNumber(text, pos, line, value, error)) values.push_back(value);
  return values;
}
