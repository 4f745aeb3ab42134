// Every Wine program of a test run can start. Debian's 64-bit Wine has no
// preloader to keep the addresses Windows needs free before the loader's
// heap is placed; a heap started at random in the 1 GB above the loader now
// and then covers the page of shared user data, and Wine ends the program
// before it runs. scripts/with-wine turns address randomisation off, so the
// heap of every Wine process starts right behind the loader.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Where the 64-bit loader is linked, and how far behind it the heap of a
// start without address randomisation begins: the loader is a few pages.
constexpr uint64_t kLoaderBase = 0x7d000000;
constexpr uint64_t kHeapRoom = 16 << 20;
// The page of shared user data, which Wine must map where Windows has it.
constexpr uint64_t kSharedUserData = 0x7ffe0000;

std::string ReadUnixFile(const std::string& path) {
  std::ifstream in("Z:" + path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct WineProcess {
  std::string pid;
  uint64_t heap = 0;  // 0: its map names no heap
};

// The Wine processes of this test's prefix, with the start of each one's
// Unix heap: every process under /proc whose environment names the prefix
// and whose map holds the loader. (A Unix path opened under Wine is opened
// by the wineserver, so /proc/self would be the server.)
std::vector<WineProcess> WineProcessesOfThisPrefix() {
  const char* prefix = std::getenv("WINEPREFIX");
  if (!prefix) return {};
  const std::string marker = std::string("WINEPREFIX=") + prefix + '\0';
  std::vector<WineProcess> found;
  WIN32_FIND_DATAA entry;
  HANDLE find = FindFirstFileA("Z:\\proc\\*", &entry);
  if (find == INVALID_HANDLE_VALUE) return {};
  do {
    std::string pid = entry.cFileName;
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    if (ReadUnixFile("/proc/" + pid + "/environ").find(marker) == std::string::npos) continue;
    std::istringstream maps(ReadUnixFile("/proc/" + pid + "/maps"));
    WineProcess process{pid};
    bool has_loader = false;
    for (std::string line; std::getline(maps, line);) {
      uint64_t start = std::strtoull(line.c_str(), nullptr, 16);
      if (start == kLoaderBase) has_loader = true;
      if (line.find("[heap]") != std::string::npos) process.heap = start;
    }
    if (has_loader) found.push_back(process);
  } while (FindNextFileA(find, &entry));
  FindClose(find);
  return found;
}

TEST(WineStart, EveryWineProcessHasItsHeapRightBehindTheLoader) {
#ifndef _WIN64
  GTEST_SKIP() << "32-bit Wine runs under qemu, which places the guest's heap itself";
#else
  std::vector<WineProcess> processes = WineProcessesOfThisPrefix();
  ASSERT_FALSE(processes.empty()) << "found no Wine process of this prefix, not even this one";
  for (const WineProcess& p : processes) {
    EXPECT_GE(p.heap, kLoaderBase) << "process " << p.pid;
    EXPECT_LT(p.heap, kLoaderBase + kHeapRoom)
        << std::hex << "process " << std::dec << p.pid << std::hex << ": the heap starts at 0x"
        << p.heap << ", placed at random; a few starts in ten thousand it covers the shared"
        << " user data at 0x" << kSharedUserData << " and Wine cannot start the program"
        << " (run the tests through scripts/with-wine)";
  }
#endif
}

}  // namespace
