// The ticker's file parsing and text building, which need no window.
#include "shell/status_bar_ticker.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace {

std::time_t SystemNow() { return std::time(nullptr); }

// The text cut into its lines: a run of carriage returns and line feeds is
// one break, and the text after the last break is the last line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      if (!line.empty()) lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

enum class TimeLine { kRead, kUnreadable, kNoSeparator };

// The date and time fields a ticker line may hold; the file is downloaded,
// so anything outside them is refused before any arithmetic on it.
constexpr int kMinMonth = 1, kMaxMonth = 12;
constexpr int kMinDay = 1;
constexpr int kMinYear = 1900, kMaxYear = 9999;  // four digits, from the broken-down time's base
constexpr int kMaxHour = 23, kMaxMinute = 59;
constexpr int kHoursToNoon = 12;

constexpr int kMonthDays[kMaxMonth] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kFebruary = 2, kLeapFebruaryDays = 29;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Every fourth year, but of the centuries only every fourth.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The last day of a month from 1 to 12.
int LastDay(int month, int year) {
  return month == kFebruary && IsLeapYear(year) ? kLeapFebruaryDays : kMonthDays[month - 1];
}

// "month/day/year hour:minute [AM|PM]"; 12 PM is noon and 12 AM midnight.
TimeLine ParseTime(const std::string& line, std::tm& out) {
  out = std::tm{};
  size_t at = line.find(' ');
  if (at == std::string::npos) at = line.find('-');
  if (at == std::string::npos) return TimeLine::kNoSeparator;
  int month = 0, day = 0, year = 0;
  const bool date_read = std::sscanf(line.c_str(), "%d/%d/%d", &month, &day, &year) == 3;
  while (at < line.size() && (line[at] == ' ' || line[at] == '-')) ++at;
  int hour = 0, minute = 0;
  const bool time_read = std::sscanf(line.c_str() + at, "%d:%d", &hour, &minute) == 2;
  if (!InRange(month, kMinMonth, kMaxMonth) || !InRange(year, kMinYear, kMaxYear) ||
      !InRange(day, kMinDay, LastDay(month, year)) || !InRange(hour, 0, kMaxHour) ||
      !InRange(minute, 0, kMaxMinute)) {
    return TimeLine::kUnreadable;
  }
  const size_t m = line.find('M', at);
  if (m != std::string::npos && m > 0) {
    const bool pm = line[m - 1] == 'P';
    const bool am = line[m - 1] == 'A';
    if (pm && hour < kHoursToNoon) hour += kHoursToNoon;
    if (am && hour == kHoursToNoon) hour = 0;
  }
  out.tm_sec = 0;
  out.tm_min = minute;
  out.tm_hour = hour;
  out.tm_mday = day;
  out.tm_mon = month - 1;
  out.tm_year = year - 1900;
  out.tm_wday = 0;
  out.tm_yday = 0;
  out.tm_isdst = 0;
  return date_read && time_read ? TimeLine::kRead : TimeLine::kUnreadable;
}

// out := the calendar time t in local time; false when the runtime cannot
// convert it.
bool LocalTime(std::time_t t, std::tm& out) {
#ifdef _WIN32
  return localtime_s(&out, &t) == 0;
#else
  return localtime_r(&t, &out) != nullptr;
#endif
}

// A local time's fields from the year down to the second: two times
// compare as these do. No conversion to a calendar time is needed, so the
// whole range of years a line may hold compares alike on every system,
// where the runtime's conversion refuses years before 1970 or after 3000 on
// some.
std::tuple<int, int, int, int, int, int> ClockReading(const std::tm& t) {
  return std::make_tuple(t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

}  // namespace

std::time_t (*StatusBarTicker::Now)() = SystemNow;

bool StatusBarTicker::ParseTickerFile(const std::string& text, std::vector<TickerItem>& items) {
  items.clear();
  const std::string whole = text.substr(0, std::min(text.find('\0'), kMaxTickerFileBytes));
  TickerItem item;
  int line_of_item = 1;
  for (const std::string& line : SplitLines(whole)) {
    switch (line_of_item) {
      case 1:
      case 2: {
        std::tm& t = line_of_item == 1 ? item.StartTime : item.EndTime;
        const TimeLine read = ParseTime(line, t);
        if (read == TimeLine::kNoSeparator) return false;
        if (read == TimeLine::kUnreadable) item.TimesRead = false;
        break;
      }
      case 3:
        item.ShowSeconds = std::atoi(line.c_str());
        break;
      case 4:
        item.Key = line;
        break;
      case 5:
        item.Message = line;
        items.push_back(item);
        item = TickerItem();
        break;
    }
    line_of_item = line_of_item == 5 ? 1 : line_of_item + 1;
  }
  return true;
}

void StatusBarTicker::BuildText(const std::vector<TickerItem>& items, int elapsed,
                                std::string& out) const {
  std::tm local_now;
  if (!LocalTime(Now(), local_now)) return;
  const auto now = ClockReading(local_now);
  for (const TickerItem& item : items) {
    if (std::find(WantedKeys.begin(), WantedKeys.end(), item.Key) == WantedKeys.end()) continue;
    if (!item.TimesRead) continue;
    if (now < ClockReading(item.StartTime) || ClockReading(item.EndTime) < now) continue;
    if (elapsed >= item.ShowSeconds) continue;
    if (!out.empty()) out += kTickerSeparator;
    out += item.Message;
  }
}

std::string ScrollTickerText(const std::string& text, int fit, int& scroll_offset) {
  const int length = static_cast<int>(text.size());
  if (fit >= length) return text;
  if (scroll_offset < 0 || scroll_offset >= length) scroll_offset = 0;
  std::string tail = text.substr(static_cast<size_t>(scroll_offset));
  if (static_cast<int>(tail.size()) < fit) tail += kTickerSeparator + text;
  scroll_offset = scroll_offset + 1 >= length ? 0 : scroll_offset + 1;
  return tail;
}
