// The text form of the picture fingerprint table (res/image_fingerprints.txt)
// that TextRecog::LookupImage answers from: one entry per line,
//     0x<fingerprint in hex> <text>
// with '#' starting a comment. The texts are those the game's pictures
// stand for: "0" to "13", "99", "B", "C", "D", "H", "S" and "W".
//
// constexpr, like the glyph table's checker: the build checks the file with
// static_assert, and tests feed the checker malformed tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class FingerprintTableError {
  kNone,
  kBadFingerprint,  // not 0x followed by 1 to 8 hex digits
  kBadText,         // missing, or not one of the texts above
  kTextAfterEntry,
  kSeenTwice,       // a fingerprint with two entries
};

struct ImageFingerprint {
  uint32_t fingerprint = 0;
  char text[3] = {};  // at most 2 characters, zero-padded
};

struct FingerprintTableCheck {
  FingerprintTableError error = FingerprintTableError::kNone;
  int line = 0;
  int count = 0;  // entries of a valid table, else 0
};

namespace fingerprint_format {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr bool IsKnownText(std::string_view t) {
  constexpr std::string_view known[] = {"0", "1", "2", "3",  "4", "5", "6", "7", "8", "9", "10", "11",
                                        "12", "13", "99", "B", "C", "D", "H", "S", "W"};
  for (std::string_view k : known) {
    if (k == t) return true;
  }
  return false;
}

// One line without its newline and comment: blank, or an entry.
constexpr FingerprintTableError ParseLine(std::string_view line, bool& is_entry, ImageFingerprint& entry) {
  size_t p = 0;
  while (p < line.size() && IsBlank(line[p])) ++p;
  is_entry = p < line.size();
  if (!is_entry) return FingerprintTableError::kNone;
  if (line.size() - p < 3 || line[p] != '0' || (line[p + 1] != 'x' && line[p + 1] != 'X')) {
    return FingerprintTableError::kBadFingerprint;
  }
  p += 2;
  uint32_t value = 0;
  int digits = 0;
  for (; p < line.size() && HexDigit(line[p]) >= 0; ++p, ++digits) {
    value = value * 16 + static_cast<uint32_t>(HexDigit(line[p]));
  }
  if (digits == 0 || digits > 8 || (p < line.size() && !IsBlank(line[p]))) {
    return FingerprintTableError::kBadFingerprint;
  }
  while (p < line.size() && IsBlank(line[p])) ++p;
  size_t text_start = p;
  while (p < line.size() && !IsBlank(line[p])) ++p;
  std::string_view text = line.substr(text_start, p - text_start);
  if (!IsKnownText(text)) return FingerprintTableError::kBadText;
  while (p < line.size() && IsBlank(line[p])) ++p;
  if (p < line.size()) return FingerprintTableError::kTextAfterEntry;
  entry.fingerprint = value;
  // IsKnownText holds texts to two characters; the bound says so to the
  // compiler too.
  for (size_t i = 0; i < text.size() && i + 1 < sizeof(entry.text); ++i) entry.text[i] = text[i];
  return FingerprintTableError::kNone;
}

// Calls visit(line number, entry) for every entry; stops at the first error.
template <typename Visit>
constexpr FingerprintTableCheck ForEachEntry(std::string_view text, Visit visit) {
  FingerprintTableCheck check;
  size_t pos = 0;
  for (int line = 1; pos < text.size(); ++line) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view content = text.substr(pos, end - pos);
    size_t hash = content.find('#');
    if (hash != std::string_view::npos) content = content.substr(0, hash);
    bool is_entry = false;
    ImageFingerprint entry;
    FingerprintTableError e = ParseLine(content, is_entry, entry);
    if (e == FingerprintTableError::kNone && is_entry) e = visit(check.count, entry);
    if (e != FingerprintTableError::kNone) {
      check.error = e;
      check.line = line;
      check.count = 0;
      return check;
    }
    if (is_entry) ++check.count;
    pos = end + 1;
  }
  return check;
}

}  // namespace fingerprint_format

constexpr FingerprintTableCheck CheckFingerprintTable(std::string_view text) {
  // Entries are few (34 in all): a quadratic test for repeats is fine.
  return fingerprint_format::ForEachEntry(text, [text](int index, const ImageFingerprint& entry) {
    int earlier = 0;
    fingerprint_format::ForEachEntry(text, [&](int i, const ImageFingerprint& other) {
      if (i < index && other.fingerprint == entry.fingerprint) ++earlier;
      return FingerprintTableError::kNone;
    });
    return earlier > 0 ? FingerprintTableError::kSeenTwice : FingerprintTableError::kNone;
  });
}

template <int N>
constexpr std::array<ImageFingerprint, N> ReadFingerprintTable(std::string_view text) {
  std::array<ImageFingerprint, N> entries{};
  fingerprint_format::ForEachEntry(text, [&entries](int index, const ImageFingerprint& entry) {
    if (index < N) entries[index] = entry;
    return FingerprintTableError::kNone;
  });
  return entries;
}
