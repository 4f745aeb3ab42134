// A news ticker for a status area of a dialog: on a thread of its own it
// downloads a small text file of dated messages, keeps those whose key its
// owner asked for and whose time window holds now, and scrolls them as one
// line in a child window laid over one of the dialog's controls. Each
// message shows only for its number of seconds after the start; the text is
// rebuilt every second and the window closes once nothing is left.
//
// The ticker file: plain text, taken up to a NUL byte if any; lines end at
// carriage returns or line feeds (a run of them is one break, so empty
// lines do not count). Every five lines make one item: start and end
// "month/day/year hour:minute" with an optional AM or PM (a space or a
// hyphen between date and time), the seconds to show it, its key and its
// message. Lines after the last complete item are ignored. The file is data
// only: nothing in it is run or used as a path, format or command, and at
// most kMaxTickerFileBytes of it are read.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "base/wintypes.h"

struct TickerItem {
  std::tm StartTime{};
  std::tm EndTime{};
  int ShowSeconds = 0;
  std::string Key;
  std::string Message;
  // False when a time line's numbers could not be read or lie outside the
  // calendar's fields (month 1-12, day 1 to the month's last with February
  // 29 in leap years only, year 1900-9999, hour 0-23, minute 0-59): such
  // an item is never shown.
  bool TimesRead = true;
};

constexpr size_t kMaxTickerFileBytes = 1 << 20;

// The separator between messages, and between a scrolled text's end and its
// beginning coming round again.
constexpr const char* kTickerSeparator = " ... ";

// One paint of the ticker: what it draws of text when only the first fit of
// its characters fit the window, and, in scroll_offset, where the next paint
// starts. A text that fits stands still and leaves the offset alone. A
// longer one is drawn from the offset on, moving one character per paint;
// once fewer than fit characters are left, the separator and the whole text
// follow; after its last character the offset returns to 0. A text rebuilt
// shorter than the offset starts again at its beginning.
std::string ScrollTickerText(const std::string& text, int fit, int& scroll_offset);

class StatusBarTicker {
 public:
  StatusBarTicker() = default;
  virtual ~StatusBarTicker() = default;

  // Starts the ticker thread, which runs detached. The owner keeps the
  // ticker alive and its fields unchanged until the thread has ended.
  void Start();
  // The thread: 0 when the ticker window closed normally, 1 after a failure
  // (LastError says which).
  static DWORD
#ifdef _WIN32
      WINAPI
#endif
      ThreadProc(void* ticker);

  // items := the items of the text, in file order. False when a date line
  // has neither a space nor a hyphen; the items before it are kept.
  static bool ParseTickerFile(const std::string& text, std::vector<TickerItem>& items);
  // Appends to out the messages of the items whose key is wanted, whose
  // time window holds now (both ends count) and that have been shown for
  // fewer than their seconds, joined by " ... ". The times are local clock
  // readings, compared field by field with the local time of Now, so every
  // year from 1900 to 9999 compares alike on every system; an hour that
  // putting the clock back repeats is compared each time it comes.
  void BuildText(const std::vector<TickerItem>& items, int elapsed, std::string& out) const;

#ifdef _WIN32
  static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
#endif

  HWND ParentWindow = nullptr;
  int StatusControlId = 0;
  std::string TickerUrl;
  std::vector<std::string> WantedKeys;
  COLORREF TextColor = 0;
  COLORREF BackColor = 0;
  std::string LastError;

  // The clock BuildText reads (time(nullptr)); tests set their own.
  static std::time_t (*Now)();
};
