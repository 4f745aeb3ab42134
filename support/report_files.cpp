#include "support/report_files.h"

SavedReport SaveReportFiles(const std::string& folder, const std::function<std::string(int attempt)>& base_name,
                            BugReportFacts facts, const std::vector<unsigned char>& picture,
                            const ReportFileOps& files) {
  SavedReport saved;
  if (folder.empty()) return saved;
  const std::string picture_bytes(picture.begin(), picture.end());
  for (int attempt = 1; attempt <= kMaxReportAttempts; ++attempt) {
    const std::string name = base_name(attempt);
    const std::string report_path = folder + "\\" + name + ".txt";
    const std::string picture_path = folder + "\\" + name + ".bmp";
    // A picture under this name, of a report that was never written or of
    // someone else's, takes the name as a report does: it is never replaced,
    // and this report is not saved without its own picture.
    if (files.exists(report_path) || files.exists(picture_path)) continue;
    facts.picture_file.clear();
    facts.picture_failed = false;
    bool picture_written = false;
    if (!picture.empty()) {
      picture_written = files.write_new(picture_path, picture_bytes);
      if (picture_written) {
        facts.picture_file = name + ".bmp";
      } else {
        facts.picture_failed = true;
      }
    }
    if (files.write_new(report_path, BuildBugReport(facts))) {
      saved.report_path = report_path;
      if (picture_written) saved.picture_path = picture_path;
      saved.picture_failed = facts.picture_failed;
      return saved;
    }
    if (picture_written) files.remove(picture_path);
  }
  return saved;
}
