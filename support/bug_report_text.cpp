#include "support/bug_report_text.h"

#include <cstdio>

namespace {

// Text with every line end made "\r\n" and every other control character
// but the tab dropped.
std::string Lines(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
    } else if (c == '\n') {
      out += "\r\n";
    } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
      out += c;
    }
  }
  return out;
}

// One line: line ends and control characters of the value become blanks.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  return out;
}

void Field(std::string& out, const char* label, const std::string& value) {
  out += label;
  out += ": ";
  out += OneLine(value);
  out += "\r\n";
}

}  // namespace

std::string BuildBugReport(const BugReportFacts& f) {
  std::string out = "Tarrowin bug report\r\n\r\n";
  Field(out, "Time", f.time);
  Field(out, "Asked from", f.source);
  Field(out, "Program", f.program);
  Field(out, "System", f.system);
  Field(out, "Screen", std::to_string(f.screen_width) + " x " + std::to_string(f.screen_height));
  if (f.has_game_window) {
    Field(out, "Game window", "\"" + f.game_title + "\" of class " + f.game_class);
    Field(out, "Game window at", std::to_string(f.game_left) + "," + std::to_string(f.game_top) + " to " +
                                     std::to_string(f.game_right) + "," + std::to_string(f.game_bottom));
  } else {
    Field(out, "Game window", "none found");
  }
  Field(out, "Website", f.website);
  Field(out, "Reply to", f.contact.empty() ? std::string("(no address given)") : f.contact);
  if (f.picture_failed) {
    Field(out, "Picture", "(could not be saved)");
  } else {
    Field(out, "Picture", f.picture_file.empty() ? std::string("(none)") : f.picture_file);
  }
  out += "\r\nWhat happened:\r\n";
  out += f.description.empty() ? std::string("(nothing written)") : Lines(f.description);
  out += "\r\n";
  return out;
}

std::string BugReportBaseName(int year, int month, int day, int hour, int minute, int second,
                              int attempt) {
  char name[96];
  std::snprintf(name, sizeof name, "BugReport-%04d%02d%02d-%02d%02d%02d", year, month, day, hour, minute,
                second);
  std::string base = name;
  if (attempt >= 2) base += "-" + std::to_string(attempt);
  return base;
}
