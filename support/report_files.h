// Saving a bug report and its picture under a name no earlier report has:
// which files are written, in which order, and what is undone when the
// report itself cannot be written. Pure: the window hands it the file
// operations, so every failure can be tried without a disk that fails.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/bug_report_text.h"

// The file system as a save sees it.
struct ReportFileOps {
  std::function<bool(const std::string& path)> exists;
  // Creates the file with the bytes; false when it exists already or cannot
  // be written whole (nothing of it is left then).
  std::function<bool(const std::string& path, const std::string& bytes)> write_new;
  std::function<void(const std::string& path)> remove;
};

// Names tried for one save, one after the other.
constexpr int kMaxReportAttempts = 99;

struct SavedReport {
  std::string report_path;     // empty: no report could be saved
  std::string picture_path;    // empty: no picture beside it
  bool picture_failed = false;  // a picture was wanted and could not be written
};

// Saves the report in folder under the first base name (without extension,
// base_name(1), base_name(2), ...) that neither a report nor a picture uses
// yet: the picture, when one is given, as base.bmp, then the report text as
// base.txt naming it. A picture that cannot be written leaves the report
// saying so. A report that cannot be written takes its picture with it, and
// the next name is tried.
SavedReport SaveReportFiles(const std::string& folder, const std::function<std::string(int attempt)>& base_name,
                            BugReportFacts facts, const std::vector<unsigned char>& picture,
                            const ReportFileOps& files);
