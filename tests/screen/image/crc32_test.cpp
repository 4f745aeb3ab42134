#include "screen/image/crc32.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/base/temp_folder.h"

namespace {

void WriteFile(const std::string& name, const std::vector<BYTE>& bytes) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  if (!bytes.empty()) {
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  }
  std::fclose(f);
}

TEST(Crc32Table, IsTheReflectedStandardTable) {
  EXPECT_EQ(Crc32Table[0], 0x00000000u);
  EXPECT_EQ(Crc32Table[1], 0x77073096u);
  EXPECT_EQ(Crc32Table[128], 0xEDB88320u);
  EXPECT_EQ(Crc32Table[255], 0x2D02EF8Du);
}

TEST(UpdateCrc, InvertsAfterEveryByteSoItIsNotTheStandardCrc) {
  DWORD crc = 0xFFFFFFFFu;
  for (char c : std::string("abc")) EXPECT_EQ(CCrc32Static::UpdateCrc(static_cast<BYTE>(c), crc), 0u);
  EXPECT_EQ(crc, 0xA6FFBCB0u);

  DWORD one = 0xFFFFFFFFu;  // a single byte: the same as the standard CRC
  CCrc32Static::UpdateCrc('a', one);
  DWORD standard = 0;
  CCrc32Static::TextCrc32("a", standard);
  EXPECT_EQ(one, standard);
}

TEST(TextCrc32, IsTheStandardCrc) {
  struct Case {
    const char* text;
    DWORD crc;
  } cases[] = {{"abc", 0x352441C2u}, {"", 0u}, {"123456789", 0xCBF43926u}};
  for (const Case& c : cases) {
    DWORD crc = 1;
    EXPECT_EQ(CCrc32Static::TextCrc32(c.text, crc), 0u);
    EXPECT_EQ(crc, c.crc) << c.text;
  }
}

using FileRoutine = DWORD (*)(const char*, DWORD&);
const FileRoutine kFileRoutines[] = {&CCrc32Static::FileCrc32, &CCrc32Static::FileCrc32Mapped};

TEST(FileCrc32, BothRoutinesGiveTheStandardCrcOfAFile) {
  TempFolder folder;
  const std::string check = folder.file("check.txt");
  WriteFile(check, {'1', '2', '3', '4', '5', '6', '7', '8', '9'});
  const std::string empty = folder.file("empty.bin");
  WriteFile(empty, {});
  for (FileRoutine routine : kFileRoutines) {
    DWORD crc = 7;
    EXPECT_EQ(routine(check.c_str(), crc), 0u);
    EXPECT_EQ(crc, 0xCBF43926u);
    crc = 7;
    EXPECT_EQ(routine(empty.c_str(), crc), 0u);
    EXPECT_EQ(crc, 0u);
  }
}

TEST(FileCrc32, AMissingFileGivesFileNotFoundAndNoCrc) {
  TempFolder folder;
  const std::string missing = folder.file("missing.bin");
  for (FileRoutine routine : kFileRoutines) {
    DWORD crc = 7;
    EXPECT_EQ(routine(missing.c_str(), crc), 2u);  // ENOENT and ERROR_FILE_NOT_FOUND alike
    EXPECT_EQ(crc, 0u);
  }
}

TEST(FileCrc32, AFolderIsAFailureNotACrc) {
  TempFolder folder;
  for (FileRoutine routine : kFileRoutines) {
    DWORD crc = 7;
    EXPECT_NE(routine(folder.path().c_str(), crc), 0u);
    EXPECT_EQ(crc, 0u);
  }
}

TEST(FileCrc32Mapped, HashesAFileOfSeveralViewsLikeTheReadingRoutine) {
  TempFolder folder;
  const std::string big = folder.file("big.bin");
  std::vector<BYTE> bytes(kCrcViewBytes * 2 + 12345);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<BYTE>((i * 2654435761u) >> 13);
  WriteFile(big, bytes);
  const DWORD expected = ~Crc32Bytes(0xFFFFFFFFu, bytes.data(), bytes.size());
  DWORD read = 0, mapped = 0;
  EXPECT_EQ(CCrc32Static::FileCrc32(big.c_str(), read), 0u);
  EXPECT_EQ(CCrc32Static::FileCrc32Mapped(big.c_str(), mapped), 0u);
  EXPECT_EQ(read, expected);
  EXPECT_EQ(mapped, expected);
}

}  // namespace
