// Saving a report and its picture on a file system of the test's own, where
// any file can be made to fail.
#include "support/report_files.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kFolder = "D:\\Reports";

std::string Base(int attempt) { return "BugReport-20261215-210249" + (attempt >= 2 ? "-" + std::to_string(attempt) : ""); }
std::string Path(int attempt, const char* extension) { return std::string(kFolder) + "\\" + Base(attempt) + extension; }

// The files there are, and the paths that cannot be written.
struct FakeFolder {
  std::map<std::string, std::string> files;
  std::set<std::string> unwritable;

  ReportFileOps Ops() {
    ReportFileOps ops;
    ops.exists = [this](const std::string& path) { return files.count(path) != 0; };
    ops.write_new = [this](const std::string& path, const std::string& bytes) {
      if (files.count(path) != 0 || unwritable.count(path) != 0) return false;
      files[path] = bytes;
      return true;
    };
    ops.remove = [this](const std::string& path) { files.erase(path); };
    return ops;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.first);
    return names;
  }
};

const std::vector<unsigned char> kPicture = {'B', 'M', 1, 2, 3};

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ReportFiles, AReportThatCannotBeWrittenTakesItsPictureWithIt) {
  FakeFolder folder;
  folder.unwritable = {Path(1, ".txt")};
  SavedReport saved = SaveReportFiles(kFolder, Base, BugReportFacts(), kPicture, folder.Ops());
  EXPECT_EQ(saved.report_path, Path(2, ".txt"));
  EXPECT_EQ(saved.picture_path, Path(2, ".bmp"));
  EXPECT_FALSE(saved.picture_failed);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{Path(2, ".bmp"), Path(2, ".txt")}))
      << "no picture is left without its report";
  EXPECT_TRUE(Holds(folder.files[Path(2, ".txt")], "Picture: " + Base(2) + ".bmp\r\n"));

  // Nowhere to write a report: nothing is left behind at all.
  FakeFolder full;
  for (int attempt = 1; attempt <= kMaxReportAttempts; ++attempt) full.unwritable.insert(Path(attempt, ".txt"));
  saved = SaveReportFiles(kFolder, Base, BugReportFacts(), kPicture, full.Ops());
  EXPECT_EQ(saved.report_path, "");
  EXPECT_EQ(saved.picture_path, "");
  EXPECT_TRUE(full.files.empty());
}

TEST(ReportFiles, APictureThatCannotBeWrittenIsReported) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> before;
    std::set<std::string> unwritable;
    std::string report;
    std::string picture;  // empty: none saved
    bool failed;
    const char* picture_line;
  } cases[] = {
      {"written", {}, {}, Path(1, ".txt"), Path(1, ".bmp"), false, "Picture: BugReport-20261215-210249.bmp\r\n"},
      {"cannot be written", {}, {Path(1, ".bmp")}, Path(1, ".txt"), "", true, "Picture: (could not be saved)\r\n"},
      // A picture left from elsewhere under the first name: that name is
      // taken, and the report keeps its own picture under the next one.
      {"its name taken", {{Path(1, ".bmp"), "old"}}, {}, Path(2, ".txt"), Path(2, ".bmp"), false,
       "Picture: BugReport-20261215-210249-2.bmp\r\n"},
      // What the first name's attempt found out is not carried to the next.
      {"failed with its report, then saved", {}, {Path(1, ".bmp"), Path(1, ".txt")}, Path(2, ".txt"),
       Path(2, ".bmp"), false, "Picture: BugReport-20261215-210249-2.bmp\r\n"},
      {"saved without its report, then failed", {}, {Path(1, ".txt"), Path(2, ".bmp")}, Path(2, ".txt"), "",
       true, "Picture: (could not be saved)\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeFolder folder;
    folder.files = c.before;
    folder.unwritable = c.unwritable;
    SavedReport saved = SaveReportFiles(kFolder, Base, BugReportFacts(), kPicture, folder.Ops());
    EXPECT_EQ(saved.report_path, c.report);
    EXPECT_EQ(saved.picture_path, c.picture);
    EXPECT_EQ(saved.picture_failed, c.failed);
    EXPECT_TRUE(Holds(folder.files[c.report], c.picture_line)) << folder.files[c.report];
    if (!c.picture.empty()) {
      EXPECT_EQ(folder.files[c.picture], "BM\x01\x02\x03");
    }
    for (const auto& old : c.before) EXPECT_EQ(folder.files[old.first], old.second) << "never replaced";
  }
}

TEST(ReportFiles, NamesAreTriedUpToTheLastAttempt) {
  struct Case {
    int taken;           // names 1 to taken hold earlier reports
    std::string report;  // empty: none saved
  } cases[] = {
      {kMaxReportAttempts - 1, Path(kMaxReportAttempts, ".txt")},
      {kMaxReportAttempts, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taken);
    FakeFolder folder;
    for (int attempt = 1; attempt <= c.taken; ++attempt) folder.files[Path(attempt, ".txt")] = "earlier";
    int last_asked = 0;
    const auto base = [&last_asked](int attempt) {
      last_asked = attempt;
      return Base(attempt);
    };
    SavedReport saved = SaveReportFiles(kFolder, base, BugReportFacts(), kPicture, folder.Ops());
    EXPECT_EQ(saved.report_path, c.report);
    EXPECT_EQ(last_asked, kMaxReportAttempts) << "the last name asked for";
    EXPECT_EQ(folder.files.size(), static_cast<size_t>(c.report.empty() ? c.taken : c.taken + 2));
  }
}

TEST(ReportFiles, WithoutAPictureOnlyTheReportIsWritten) {
  FakeFolder folder;
  folder.files[Path(1, ".txt")] = "an earlier report";
  SavedReport saved = SaveReportFiles(kFolder, Base, BugReportFacts(), {}, folder.Ops());
  EXPECT_EQ(saved.report_path, Path(2, ".txt"));
  EXPECT_EQ(saved.picture_path, "");
  EXPECT_FALSE(saved.picture_failed);
  EXPECT_EQ(folder.files.size(), 2u) << "the earlier report and this one";
  EXPECT_TRUE(Holds(folder.files[Path(2, ".txt")], "Picture: (none)\r\n"));
  EXPECT_EQ(folder.files[Path(1, ".txt")], "an earlier report");

  EXPECT_EQ(SaveReportFiles("", Base, BugReportFacts(), {}, folder.Ops()).report_path, "") << "no folder";
}

}  // namespace
