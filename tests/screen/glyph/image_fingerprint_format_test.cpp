#include "screen/glyph/image_fingerprint_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FingerprintTableTest, EntriesCommentsAndBlankLines) {
  constexpr std::string_view text =
      "# two pictures\n"
      "0x6C9A2460 13   # black pixel\n"
      "\n"
      "  0xff W\r\n";
  constexpr FingerprintTableCheck check = CheckFingerprintTable(text);
  static_assert(check.error == FingerprintTableError::kNone && check.count == 2);
  constexpr auto entries = ReadFingerprintTable<check.count>(text);
  EXPECT_EQ(entries[0].fingerprint, 0x6C9A2460u);
  EXPECT_STREQ(entries[0].text, "13");
  EXPECT_EQ(entries[1].fingerprint, 0xFFu);
  EXPECT_STREQ(entries[1].text, "W");
  EXPECT_EQ(CheckFingerprintTable("").count, 0);
}

TEST(FingerprintTableTest, MalformedLinesNameTheFaultAndItsLine) {
  struct Case {
    const char* text;
    FingerprintTableError error;
    int line;
  } cases[] = {
      {"0x1 H\n12345 S\n", FingerprintTableError::kBadFingerprint, 2},
      {"0x H\n", FingerprintTableError::kBadFingerprint, 1},
      {"0x123456789 H\n", FingerprintTableError::kBadFingerprint, 1},
      {"0x12g H\n", FingerprintTableError::kBadFingerprint, 1},
      {"0x1\n", FingerprintTableError::kBadText, 1},
      {"0x1 X\n", FingerprintTableError::kBadText, 1},
      {"0x1 14\n", FingerprintTableError::kBadText, 1},
      {"0x1 H S\n", FingerprintTableError::kTextAfterEntry, 1},
      {"0x1 H\n# note\n0x01 S\n", FingerprintTableError::kSeenTwice, 3},
  };
  for (const Case& c : cases) {
    FingerprintTableCheck check = CheckFingerprintTable(c.text);
    EXPECT_EQ(check.error, c.error) << c.text;
    EXPECT_EQ(check.line, c.line) << c.text;
  }
}

}  // namespace
