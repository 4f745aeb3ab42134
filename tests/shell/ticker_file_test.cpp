// The ticker's file format and the text it builds, with a clock of the
// test's own.
#include "shell/status_bar_ticker.h"

#include <gtest/gtest.h>

namespace {

std::time_t gNow = 0;
std::time_t TestNow() { return gNow; }

// Local calendar time of a date and time.
std::time_t At(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

std::string Item(const std::string& start, const std::string& end, const std::string& seconds,
                 const std::string& key, const std::string& message) {
  return start + "\n" + end + "\n" + seconds + "\n" + key + "\n" + message + "\n";
}

class TickerText : public testing::Test {
 protected:
  void SetUp() override {
    StatusBarTicker::Now = TestNow;
    gNow = At(2024, 12, 25, 10, 30);
    ticker.WantedKeys = {"news", "tips"};
  }
  void TearDown() override { StatusBarTicker::Now = [] { return std::time(nullptr); }; }
  std::string Text(const std::string& file, int elapsed) {
    std::vector<TickerItem> items;
    StatusBarTicker::ParseTickerFile(file, items);
    std::string out;
    ticker.BuildText(items, elapsed, out);
    return out;
  }
  StatusBarTicker ticker;
};

TEST(TickerFile, DateLinesTheirSeparatorsAndTwelveOClock) {
  struct Case {
    const char* line;
    int hour, minute;
  } cases[] = {
      {"12/25/2024 10:30 PM", 22, 30}, {"12/25/2024-09:05", 9, 5},   {"12/25/2024 10:30 AM", 10, 30},
      {"12/25/2024 12:30 PM", 12, 30}, {"12/25/2024 12:30 AM", 0, 30}, {"12/25/2024 - 7:00pm", 7, 0},
  };
  for (const Case& c : cases) {
    std::vector<TickerItem> items;
    ASSERT_TRUE(StatusBarTicker::ParseTickerFile(Item(c.line, c.line, "5", "k", "m"), items));
    ASSERT_EQ(items.size(), 1u) << c.line;
    const std::tm& t = items[0].StartTime;
    EXPECT_EQ(t.tm_hour, c.hour) << c.line;  // lowercase "pm" is not read
    EXPECT_EQ(t.tm_min, c.minute) << c.line;
    EXPECT_EQ(t.tm_mday, 25);
    EXPECT_EQ(t.tm_mon, 11);
    EXPECT_EQ(t.tm_year, 124);
    EXPECT_TRUE(items[0].TimesRead);
  }
}

TEST(TickerFile, ADateLineWithoutSeparatorStopsTheParseKeepingEarlierItems) {
  std::vector<TickerItem> items;
  const std::string file = Item("1/1/2024 1:00", "1/2/2024 1:00", "9", "news", "first") +
                           Item("12/25/2024", "1/2/2024 1:00", "9", "news", "second");
  EXPECT_FALSE(StatusBarTicker::ParseTickerFile(file, items));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Message, "first");
}

TEST(TickerFile, LineBreaksEmptyLinesTailsAndLeftovers) {
  const std::string five = "1/1/2024 1:00\r\n\r\n1/2/2024 1:00\r\r 12x\nnews\nX";
  std::vector<TickerItem> a, b;
  ASSERT_TRUE(StatusBarTicker::ParseTickerFile(five, a));
  ASSERT_TRUE(StatusBarTicker::ParseTickerFile(five + "\r\n", b));
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(a[0].Message, "X");  // a one-character last line is kept
  EXPECT_EQ(b[0].Message, "X");
  EXPECT_EQ(a[0].ShowSeconds, 12);  // read as atoi reads
  EXPECT_EQ(a[0].Key, "news");

  std::vector<TickerItem> items;
  ASSERT_TRUE(StatusBarTicker::ParseTickerFile(five + "\n1/1/2024 1:00\n1/2/2024 1:00\n3", items));
  EXPECT_EQ(items.size(), 1u);  // three lines left over
}

TEST(TickerFile, NulHugeAndBinaryTextsEndCleanly) {
  std::vector<TickerItem> items;
  const std::string item = Item("1/1/2024 1:00", "1/2/2024 1:00", "9", "news", "m");
  ASSERT_TRUE(StatusBarTicker::ParseTickerFile(item + std::string(1, '\0') + item, items));
  EXPECT_EQ(items.size(), 1u);

  // No line break at all: one long date line without a separator.
  EXPECT_FALSE(StatusBarTicker::ParseTickerFile(std::string(3 << 20, 'a'), items));
  EXPECT_TRUE(items.empty());

  std::string binary;
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37 + 11) % 255 + 1);
  StatusBarTicker::ParseTickerFile(binary, items);  // whatever it makes of it, it ends

  // An HTML error page is just lines of text: "<html>" is a date line
  // without a separator.
  EXPECT_FALSE(StatusBarTicker::ParseTickerFile(
      "<html>\n<head><title>404 Not Found</title></head>\n<body>\n<h1>Not Found</h1>\n</body>\n"
      "</html>\n",
      items));
  EXPECT_TRUE(items.empty());
}

TEST_F(TickerText, KeysTimeWindowAndShowSeconds) {
  const std::string file =
      Item("12/25/2024 10:30", "12/25/2024 11:00", "5", "news", "starts now") +  // start = now
      Item("12/25/2024 9:00", "12/25/2024 10:30", "5", "tips", "ends now") +     // end = now
      Item("12/25/2024 9:00", "12/25/2024 12:00", "5", "other", "not wanted") +
      Item("12/25/2024 10:31", "12/25/2024 12:00", "5", "news", "not yet") +
      Item("12/25/2024 9:00", "12/25/2024 10:29", "5", "news", "over") +
      Item("12/25/2024 9:00", "12/25/2024 12:00", "0", "news", "never");
  EXPECT_EQ(Text(file, 0), "starts now ... ends now");
  EXPECT_EQ(Text(file, 4), "starts now ... ends now");
  EXPECT_EQ(Text(file, 5), "");
}

TEST_F(TickerText, KeysAreExactAndAnUnreadableTimeIsNeverShown) {
  const std::string file = Item("12/25/2024 9:00", "12/25/2024 12:00", "5", "News", "case") +
                           Item("xx/25/2024 9:00", "12/25/2024 12:00", "5", "news", "bad date") +
                           Item("12/25/2024 9:00", "12/25/2024 late", "5", "news", "bad time") +
                           Item("12/25/2024 9:00", "12/25/2024 12:00", "5", "news", "good");
  EXPECT_EQ(Text(file, 0), "good");
}

TEST_F(TickerText, DateFieldsOutsideTheCalendarAreNeverShown) {
  // Downloaded lines: numbers at the ends of int that the date arithmetic
  // would overflow on, and fields just past the calendar's limits.
  const char* const refused[] = {
      "2147483648/1/2024 9:00", "-2147483648/1/2024 9:00", "1/1/-2147483648 9:00",
      "1/1/-2147482000 9:00",   "1/2147483647/2024 9:00",  "1/1/2147483647 9:00",
      "1/1/2024 2147483647:00", "1/1/2024 9:2147483647",   "1/1/2024 2147483647:00 PM",
      "0/25/2024 9:00",         "13/25/2024 9:00",         "12/0/2024 9:00",
      "12/32/2024 9:00",        "12/25/1899 9:00",         "12/25/10000 9:00",
      "12/25/2024 24:00",       "12/25/2024 9:60",         "12/25/2024 9:-1",
      // Days past their month's last, which date arithmetic would carry
      // into the next month (1900 is no leap year).
      "2/29/2023 9:00",         "2/31/2024 9:00",          "2/29/1900 9:00",
      "4/31/2025 9:00",
  };
  for (const char* line : refused) {
    SCOPED_TRACE(line);
    for (bool as_start : {true, false}) {
      const std::string file = as_start ? Item(line, "12/25/2024 12:00", "5", "news", "m")
                                        : Item("12/25/2024 9:00", line, "5", "news", "m");
      std::vector<TickerItem> items;
      ASSERT_TRUE(StatusBarTicker::ParseTickerFile(file, items));
      ASSERT_EQ(items.size(), 1u);
      EXPECT_FALSE(items[0].TimesRead) << (as_start ? "start" : "end");
      EXPECT_EQ(Text(file, 0), "") << (as_start ? "start" : "end");
    }
  }
  // The limits themselves are dates.
  EXPECT_EQ(Text(Item("12/1/2024 0:00", "12/31/2024 23:59", "5", "news", "December"), 0), "December");
  EXPECT_EQ(Text(Item("1/1/2024 0:00", "12/31/2024 11:59 PM", "5", "news", "the year"), 0), "the year");
}

TEST(TickerFile, EveryMonthEndsOnItsLastDay) {
  // The day after a month's last is no date.
  const struct {
    int month, year, last;
  } cases[] = {
      {1, 2025, 31}, {2, 2025, 28}, {3, 2025, 31}, {4, 2025, 30},   {5, 2025, 31},   {6, 2025, 30},
      {7, 2025, 31}, {8, 2025, 31}, {9, 2025, 30}, {10, 2025, 31},  {11, 2025, 30},  {12, 2025, 31},
      {2, 2024, 29}, {2, 2000, 29}, {2, 1900, 28}, {2, 2100, 28},
  };
  for (const auto& c : cases) {
    for (int day : {c.last, c.last + 1}) {
      const std::string line =
          std::to_string(c.month) + "/" + std::to_string(day) + "/" + std::to_string(c.year) + " 9:00";
      SCOPED_TRACE(line);
      std::vector<TickerItem> items;
      ASSERT_TRUE(StatusBarTicker::ParseTickerFile(Item(line, line, "5", "news", "m"), items));
      ASSERT_EQ(items.size(), 1u);
      EXPECT_EQ(items[0].TimesRead, day == c.last);
      if (day == c.last) {
        EXPECT_EQ(items[0].StartTime.tm_mon, c.month - 1);
        EXPECT_EQ(items[0].StartTime.tm_mday, day);
      }
    }
  }
}

TEST_F(TickerText, AnyYearOfTheFileIsCompared) {
  // The years of the file run from 1900 to 9999, further than the C
  // runtime's local time conversion goes on some systems (from 1970 to 3000
  // on Windows): an item is shown all the same.
  const struct {
    const char* start;
    const char* end;
    const char* shown;
  } cases[] = {
      {"1/1/1900 0:00", "12/31/9999 23:59", "m"},
      {"12/31/1969 23:59", "1/1/3001 0:00", "m"},
      {"1/1/1900 0:00", "12/31/1969 23:59", ""},  // over
      {"1/1/3001 0:00", "12/31/9999 23:59", ""},  // not yet
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(Item(c.start, c.end, "5", "news", "m"), 0), c.shown) << c.start << " to " << c.end;
  }
}

TEST_F(TickerText, BuildTextAppendsToWhatItIsGiven) {
  std::vector<TickerItem> items;
  StatusBarTicker::ParseTickerFile(Item("12/25/2024 9:00", "12/25/2024 12:00", "5", "news", "m"),
                                   items);
  std::string out = "before";
  ticker.BuildText(items, 0, out);
  EXPECT_EQ(out, "before ... m");
}

// One paint after another of a text in a window that holds fit characters.
TEST(TickerScroll, ALongTextMovesOneCharacterPerPaintAndComesRound) {
  const struct {
    const char* name;
    std::string text;
    int fit, offset;
    std::string shown;
    int offset_after;
  } cases[] = {
      {"fits: stands still", "abc", 3, 2, "abc", 2},
      {"fits with room", "abc", 10, 1, "abc", 1},
      {"starts at the beginning", "abcdef", 4, 0, "abcdef", 1},
      {"one character on", "abcdef", 4, 1, "bcdef", 2},
      {"as many left as fit", "abcdef", 4, 2, "cdef", 3},
      {"fewer left: the beginning follows", "abcdef", 4, 3, "def ... abcdef", 4},
      {"the last character: back to 0", "abcdef", 4, 5, "f ... abcdef", 0},
      {"rebuilt shorter than the offset", "abcdef", 4, 9, "abcdef", 1},
      {"rebuilt as long as the offset", "abcdef", 4, 6, "abcdef", 1},
      {"an offset before the beginning", "abcdef", 4, -3, "abcdef", 1},
      {"nothing fits", "abc", 0, 1, "bc", 2},
      {"empty", "", 0, 3, "", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int offset = c.offset;
    EXPECT_EQ(ScrollTickerText(c.text, c.fit, offset), c.shown);
    EXPECT_EQ(offset, c.offset_after);
  }
}

TEST(TickerScroll, AWholeRoundOfPaints) {
  const std::string text = "news one ... two";
  int offset = 0;
  std::vector<std::string> shown;
  for (size_t paint = 0; paint <= text.size(); ++paint) shown.push_back(ScrollTickerText(text, 8, offset));
  EXPECT_EQ(shown.front(), text);
  EXPECT_EQ(shown[8], " ... two") << "as many left as fit";
  EXPECT_EQ(shown[9], "... two ... " + text);
  EXPECT_EQ(shown[text.size() - 1], "o ... " + text);
  EXPECT_EQ(shown.back(), text) << "round again from the beginning";
  EXPECT_EQ(offset, 1);
}

}  // namespace
