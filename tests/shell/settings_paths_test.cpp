// The path rules of the settings: joining the start-up sound's name to the
// program's folder, the program's folder, and the settings file's path with
// its 260-character room.
#include "shell/settings_paths.h"

#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
#include <cstdlib>
#include <vector>
#endif

namespace {

struct JoinCase {
  const char* folder;
  const char* name;
  const char* joined;
};

const JoinCase kJoinCases[] = {
    {"C:/Games//Tool", "Quennet.wav", "C:\\Games\\Tool\\Quennet.wav"},
    {"C:\\Tool", "D:\\Sounds\\a.wav", "D:\\Sounds\\a.wav"},
    {"anything/at\\\\all", "D:\\Sounds\\a.wav", "D:\\Sounds\\a.wav"},
    {"C:\\Tool", "sub\\a.wav", "C:\\Tool\\sub\\a.wav"},
    {"C:\\Tool", "sub/deeper/a.wav", "C:\\Tool\\sub/deeper/a.wav"},
    {"C:\\Tool\\", "a.wav", "C:\\Tool\\a.wav"},
    {"C:\\\\\\Tool\\\\\\", "a.wav", "C:\\Tool\\a.wav"},
    {"C:\\Tool", "noext", "C:\\Tool\\noext"},
    {"C:\\Tool", "two.dots.wav", "C:\\Tool\\two.dots.wav"},
    {"C:\\Tool.d\\x", "a", "C:\\Tool.d\\x\\a"},
    {"C:\\Tool", "", "C:\\Tool\\"},
    {"", "a.wav", "\\a.wav"},
    {"C:", "a.wav", "C:\\a.wav"},
    // A network name is as full as one with a drive.
    {"C:\\Tool", "\\\\server\\share\\a.wav", "\\\\server\\share\\a.wav"},
    {"\\\\server\\share\\Tool", "a.wav", "\\\\server\\share\\Tool\\a.wav"},
    {"//server//share", "a.wav", "\\\\server\\share\\a.wav"},
    {"\\\\\\server", "a.wav", "\\server\\a.wav"},
};

TEST(JoinPath, JoinsANameToTheFolderUnlessItHasADrive) {
  for (const JoinCase& c : kJoinCases) {
    EXPECT_EQ(JoinPath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
  }
}

TEST(JoinPath, CutsNothingHoweverLong) {
  std::string folder = "C:";
  for (int i = 0; i < 40; ++i) folder += "\\folder" + std::to_string(i);
  std::string name = std::string(300, 'n') + ".wav";
  std::string joined = JoinPath(folder, name);
  EXPECT_EQ(joined, folder + "\\" + name);
  EXPECT_GT(joined.size(), 600u);
}

struct SplitCase {
  const char* path;
  PathParts parts;
};

const SplitCase kSplitCases[] = {
    {"C:\\Tool\\a.wav", {"C:", "\\Tool\\", "a", ".wav"}},
    {"a.wav", {"", "", "a", ".wav"}},
    {"sub/a.b.c", {"", "sub/", "a.b", ".c"}},
    {"C:a", {"C:", "", "a", ""}},
    {"dir.x\\file", {"", "dir.x\\", "file", ""}},
    {".hidden", {"", "", "", ".hidden"}},
    {"\\\\srv\\s\\", {"", "\\\\srv\\s\\", "", ""}},
    {"", {"", "", "", ""}},
};

TEST(SplitPath, PartsByTheRuntimeRules) {
  for (const SplitCase& c : kSplitCases) {
    PathParts got = SplitPath(c.path);
    EXPECT_EQ(got.drive, c.parts.drive) << c.path;
    EXPECT_EQ(got.dir, c.parts.dir) << c.path;
    EXPECT_EQ(got.name, c.parts.name) << c.path;
    EXPECT_EQ(got.ext, c.parts.ext) << c.path;
  }
}

TEST(MakePath, AddsSeparatorColonAndDotWhereMissing) {
  EXPECT_EQ(MakePath("C:", "\\Tool", "a", "wav"), "C:\\Tool\\a.wav");
  EXPECT_EQ(MakePath("Cxyz", "\\Tool/", "a", ".wav"), "C:\\Tool/a.wav");
  EXPECT_EQ(MakePath("", "", "a", ""), "a");
  EXPECT_EQ(MakePath("D", "", "", ""), "D:");
}

TEST(FolderOfPath, CutsBeforeTheLastBackslash) {
  EXPECT_EQ(FolderOfPath("C:\\Tool\\prog.exe"), "C:\\Tool");
  EXPECT_EQ(FolderOfPath("C:\\prog.exe"), "C:");
  EXPECT_EQ(FolderOfPath("prog.exe"), "");
  EXPECT_EQ(FolderOfPath("C:/Tool/prog.exe"), "");
  EXPECT_EQ(FolderOfPath("\\\\srv\\share\\prog.exe"), "\\\\srv\\share");
}

TEST(FileInFolder, PutsTheNameInTheFolderAndNowhereWithoutOne) {
  EXPECT_EQ(FileInFolder("C:\\Tool", "Register.dll"), "C:\\Tool\\Register.dll");
  EXPECT_EQ(FileInFolder("C:", "Installation.ini"), "C:\\Installation.ini");
  EXPECT_EQ(FileInFolder("\\\\srv\\share", "Register.dll"), "\\\\srv\\share\\Register.dll");
  // A program path without a backslash has no folder: never the drive's root.
  EXPECT_EQ(FileInFolder(FolderOfPath("prog.exe"), "Register.dll"), "");
  EXPECT_EQ(FileInFolder("", "Installation.ini"), "");
}

TEST(IsFullPath, OnlyADriveWithItsSeparatorOrANetworkPath) {
  const struct {
    const char* path;
    bool full;
  } cases[] = {
      {"C:\\Tool\\Installation.ini", true}, {"d:/tool/a.ini", true},  {"\\\\srv\\share\\a.ini", true},
      {"//srv/share/a.ini", true},          {"rel_install.ini", false}, {"sub\\a.ini", false},
      {".\\a.ini", false},                  {"..\\a.ini", false},     {"C:a.ini", false},
      {"\\a.ini", false},                   {"\\\\\\a.ini", false},   {"1:\\a.ini", false},
      {"C:", false},                        {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsFullPath(c.path), c.full) << c.path;
}

TEST(SettingsPathFor, PutsTheFileBesideTheProgram) {
  char path[kSettingsPathSize];
  ASSERT_TRUE(SettingsPathFor("C:\\Tool\\prog.exe", path));
  EXPECT_STREQ(path, "C:\\Tool\\Quennet.ini");
  ASSERT_TRUE(SettingsPathFor("\\\\server\\share\\prog.exe", path));
  EXPECT_STREQ(path, "\\\\server\\share\\Quennet.ini");
  // A bare name would send the profile functions to the Windows folder.
  EXPECT_FALSE(SettingsPathFor("prog.exe", path));
  EXPECT_STREQ(path, "");
}

// The settings file's path must fit in 260 characters with its zero; one
// that does not is no path at all, never a cut one that names another file.
TEST(SettingsPathFor, APathThatDoesNotFitIsNoPath) {
  const std::string name = "Quennet.ini";
  // folder + backslash + name + zero = 260 exactly.
  std::string folder = "C:\\" + std::string(kSettingsPathSize - 1 - name.size() - 1 - 3, 'f');
  char path[kSettingsPathSize];
  ASSERT_TRUE(SettingsPathFor((folder + "\\prog.exe").c_str(), path));
  EXPECT_EQ(std::string(path), folder + "\\" + name);
  EXPECT_EQ(std::string(path).size(), kSettingsPathSize - 1);

  std::string deeper = folder + "g";
  path[0] = 'x';
  EXPECT_FALSE(SettingsPathFor((deeper + "\\prog.exe").c_str(), path));
  EXPECT_STREQ(path, "");

  // A program path far beyond 260 characters, as a cut module name would
  // never show, is handled the same way.
  std::string very_deep = "C:\\" + std::string(5000, 'd') + "\\prog.exe";
  EXPECT_FALSE(SettingsPathFor(very_deep.c_str(), path));
  EXPECT_STREQ(path, "");
  EXPECT_FALSE(SettingsPathFor(nullptr, path));
}

#ifdef _WIN32
// The runtime's own _splitpath and _makepath, with buffers as long as the
// input so that nothing is cut, agree with ours on every case above.
std::string RuntimeJoin(const std::string& folder, const std::string& name) {
  std::string clean;
  for (char c : folder + "\\") {
    c = c == '/' ? '\\' : c;
    if (c == '\\' && !clean.empty() && clean.back() == '\\') continue;
    clean += c;
  }
  std::size_t n = clean.size() + name.size() + 8;
  std::vector<char> fd(n), fdir(n), ff(n), fe(n), nd(n), ndir(n), nf(n), ne(n), out(2 * n);
  _splitpath(name.c_str(), nd.data(), ndir.data(), nf.data(), ne.data());
  if (nd[0] != '\0') return name;
  _splitpath(clean.c_str(), fd.data(), fdir.data(), ff.data(), fe.data());
  std::string dir = std::string(fdir.data()) + ndir.data();
  _makepath(out.data(), fd.data(), dir.c_str(), nf.data(), ne.data());
  return out.data();
}

TEST(JoinPath, AgreesWithTheRuntimeSplitAndMake) {
  for (const JoinCase& c : kJoinCases) {
    std::string name = c.name;
    // Ours keeps network names and the pair that starts a network folder.
    std::string folder = c.folder;
    auto network = [](const std::string& s) { return s.size() >= 2 && (s[0] == '\\' || s[0] == '/') && (s[1] == '\\' || s[1] == '/'); };
    if (network(name) || network(folder)) continue;
    EXPECT_EQ(JoinPath(c.folder, c.name), RuntimeJoin(c.folder, c.name)) << c.folder << " + " << c.name;
  }
  for (const SplitCase& c : kSplitCases) {
    std::size_t n = std::string(c.path).size() + 8;
    std::vector<char> d(n), dir(n), f(n), e(n);
    _splitpath(c.path, d.data(), dir.data(), f.data(), e.data());
    PathParts got = SplitPath(c.path);
    EXPECT_EQ(got.drive, d.data()) << c.path;
    EXPECT_EQ(got.dir, dir.data()) << c.path;
    EXPECT_EQ(got.name, f.data()) << c.path;
    EXPECT_EQ(got.ext, e.data()) << c.path;
  }
}
#endif

}  // namespace
