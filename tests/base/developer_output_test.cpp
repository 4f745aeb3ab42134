#include "base/developer_output.h"

#include <gtest/gtest.h>

namespace {

TEST(DeveloperOutputTest, FolderIsThePathCutBeforeItsLastCapitalR) {
  struct Case {
    const char* program;
    const char* folder;
  } cases[] = {
      {"C:\\Work\\Tarrowin\\Release\\tarrowin.exe", "C:\\Work\\Tarrowin\\unknown\\"},
      {"C:\\Rooms\\Release\\a.exe", "C:\\Rooms\\unknown\\"},
      {"C:\\Rooms\\debug\\a.exe", "C:\\unknown\\"},  // the R of Rooms
      {"C:\\rooms\\debug\\r.exe", "unknown\\"},      // lower case is no R
      {"", "unknown\\"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeveloperFolderFromProgramPath(c.program), c.folder) << c.program;
  }
}

TEST(DeveloperOutputTest, SetFolderWinsUntilCleared) {
  std::string standard = DeveloperOutputFolder();
  SetDeveloperOutputFolder("/tmp/somewhere/");
  EXPECT_EQ(DeveloperOutputFolder(), "/tmp/somewhere/");
  SetDeveloperOutputFolder("");
  EXPECT_EQ(DeveloperOutputFolder(), standard);
#ifndef _WIN32
  EXPECT_EQ(standard, "");
#endif
}

}  // namespace
