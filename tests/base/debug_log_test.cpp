#include "base/debug_log.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/base/temp_folder.h"

namespace {

// Each test starts a fresh "run": the log is redirected into its own folder
// and the first write of the run is still to come.
class DebugLogTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDebugLogPath(temp.file("DebugLog.txt"));
    DebugLogPending = true;
  }
  void TearDown() override {
    SetDebugLogPath("");
    DebugLogEnabled = false;
    SwitchedLogPending = false;
  }
  std::string Log() const { return temp.Read("DebugLog.txt"); }

  TempFolder temp;
};

TEST_F(DebugLogTest, FirstLineOfARunReplacesTheOldLogLaterLinesAppend) {
  temp.Write("DebugLog.txt", "line of the last run\n");
  WriteDebugLog("first %d", 1);
  EXPECT_FALSE(DebugLogPending);
  WriteDebugLog("second %s", "two");
  EXPECT_EQ(Log(), "first 1\nsecond two\n");
}

TEST_F(DebugLogTest, MissingFolderLogsNothingAndStillEndsThePending) {
  SetDebugLogPath(temp.file("missing/DebugLog.txt"));
  WriteDebugLog("lost");
  EXPECT_FALSE(DebugLogPending);
  EXPECT_FALSE(temp.Exists("missing"));
  // The folder appearing later does not bring back a delete of the log.
  SetDebugLogPath(temp.file("DebugLog.txt"));
  temp.Write("DebugLog.txt", "kept\n");
  WriteDebugLog("added");
  EXPECT_EQ(Log(), "kept\nadded\n");
}

TEST_F(DebugLogTest, PointAndRectangleLines) {
  LogPoint(POINT{3, -4}, "p");
  LogRect(RECT{1, 2, 30, -40}, "r");
  EXPECT_EQ(Log(), "p {3,-4}\nr {1,2,30,-40}\n");
}

TEST_F(DebugLogTest, LineIsTheCallersTextAsItStands) {
  WriteDebugLog("%s", "100% plain, no stamp");
  EXPECT_EQ(Log(), "100% plain, no stamp\n");
}

TEST_F(DebugLogTest, OverlongLineIsCutAtTheBuffer) {
  std::string longer(70000, 'x');
  WriteDebugLog("%s", longer.c_str());
  EXPECT_EQ(Log(), std::string(65535, 'x') + "\n");
}

TEST_F(DebugLogTest, SwitchedLogWritesOnlyWhileEnabled) {
  temp.Write("DebugLog.txt", "old\n");
  WriteDebugLogIfEnabled("ignored");
  EXPECT_EQ(Log(), "old\n");
  DebugLogEnabled = true;
  WriteDebugLogIfEnabled("kept %d", 1);
  EXPECT_EQ(Log(), "old\nkept 1\n");
  SwitchedLogPending = true;
  WriteDebugLogIfEnabled("fresh");
  EXPECT_FALSE(SwitchedLogPending);
  EXPECT_TRUE(DebugLogPending);  // the plain log's own first write is still due
  EXPECT_EQ(Log(), "fresh\n");
}

TEST(DebugLogPathTest, FixedFileOnWindowsNoneNatively) {
#ifdef _WIN32
  EXPECT_EQ(DebugLogPath(), "C:\\Quennet\\DebugLog.txt");
#else
  EXPECT_EQ(DebugLogPath(), "");
#endif
}

}  // namespace
