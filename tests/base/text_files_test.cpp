#include "base/text_files.h"

#include <gtest/gtest.h>

#include "tests/base/temp_folder.h"

namespace {

class TextFilesTest : public testing::Test {
 protected:
  void SetUp() override { SetTextFileFolder(temp.folder()); }
  void TearDown() override { SetTextFileFolder(""); }
  TempFolder temp;
};

TEST_F(TextFilesTest, AppendAddsOneLineBesideTheProgram) {
  EXPECT_TRUE(AppendLineToFile("notes.txt", "one"));
  EXPECT_TRUE(AppendLineToFile("notes.txt", "two"));
  EXPECT_EQ(temp.Read("notes.txt"), "one\ntwo\n");
}

TEST_F(TextFilesTest, AppendToAMissingFolderFails) {
  EXPECT_FALSE(AppendLineToFile("missing/notes.txt", "one"));
}

TEST_F(TextFilesTest, NthLine) {
  temp.Write("two.txt", "first line\nsecond line\n");
  temp.Write("open_end.txt", "a\nlast");
  temp.Write("empty_second.txt", "a\n\nc\n");
  struct Case {
    const char* file;
    int n;
    const char* line;
  } cases[] = {
      {"two.txt", 0, ""},           {"two.txt", -1, ""},
      {"two.txt", 1, "first line"}, {"two.txt", 2, "second line"},
      {"two.txt", 3, ""},           {"open_end.txt", 2, "last"},
      {"open_end.txt", 3, ""},      {"empty_second.txt", 2, ""},
      {"empty_second.txt", 3, "c"}, {"missing.txt", 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadNthLine(c.file, c.n), c.line) << c.file << " line " << c.n;
  }
}

TEST_F(TextFilesTest, NthLineContaining) {
  temp.Write("lines.txt", "alpha\nBeta gamma\n");
  EXPECT_EQ(ReadNthLineContaining("lines.txt", 2, "gam"), "Beta gamma");
  EXPECT_EQ(ReadNthLineContaining("lines.txt", 2, "beta"), "");  // case counts
  EXPECT_EQ(ReadNthLineContaining("lines.txt", 1, ""), "alpha");
  EXPECT_EQ(ReadNthLineContaining("lines.txt", 3, ""), "");
}

}  // namespace
