// The text of a saved bug report and the names of its files. Pure: the
// window gathers the facts, this lays them out. The facts hold nothing of
// the upload account, so no report can carry its password.
#pragma once

#include <string>

struct BugReportFacts {
  std::string time;           // local time, "2026-12-15 21:02:49"
  std::string source;         // where the report was asked for ("hlpmenu")
  std::string program;        // the program's file name
  std::string system;         // "Windows 10.0 build 19045"
  int screen_width = 0;       // the primary screen, pixels
  int screen_height = 0;
  bool has_game_window = false;
  std::string game_class;     // the game window's class name
  std::string game_title;     // and title
  int game_left = 0, game_top = 0, game_right = 0, game_bottom = 0;
  std::string website;        // the website the program handed over
  std::string description;    // what the user wrote
  std::string contact;        // the user's e-mail address, may be empty
  std::string picture_file;   // the saved picture's file name, or empty
  bool picture_failed = false;  // a picture was wanted and could not be saved
};

// The report as text with Windows line ends; the user's description keeps
// its lines, whatever line ends it came with.
std::string BuildBugReport(const BugReportFacts& facts);

// The report's file name without extension for a local time given as year,
// month, day, hour, minute, second: "BugReport-20261215-210249"; attempt 2
// and above add "-2", "-3", ... so that an earlier report is never replaced.
std::string BugReportBaseName(int year, int month, int day, int hour, int minute, int second,
                              int attempt);
