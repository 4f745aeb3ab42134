// The settings file under the kernel's own profile functions: what a file
// holds, as the platform writes it or as a user may leave it, and the
// globals LoadSettings makes of it. The file is the real one beside this
// test program.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/config.h"
#include "shell/settings.h"
#include "tests/shell/settings_testing.h"

namespace {

using SettingsFile = SettingsFileTest;
TEST_F(SettingsFile, ConfigNamesTheFileBesideTheProgram) {
  CConfig config;
  EXPECT_TRUE(config.HasPath());
  EXPECT_STREQ(config.IniPath, path_.c_str());
  EXPECT_FALSE(GetProgramFolder().empty());
  EXPECT_NE(GetProgramFolder().back(), '\\');
}

TEST_F(SettingsFile, AMissingFileGivesEveryDefault) {
  SetSettings(kOthers);
  OptionsChanged = true;  // win3inarow read too
  LoadSettings();
  ExpectSettings(kDefaults, "no file");
  EXPECT_FALSE(Exists()) << "reading creates no file";
}

// A file that the platform's own profile functions wrote is read back.
TEST_F(SettingsFile, AFileWrittenByThePlatformReadsBack) {
  const char* p = path_.c_str();
  WritePrivateProfileStringA("SPEED", "PlaySpeed:", "7", p);
  WritePrivateProfileStringA("GENERAL", "AlwaysHint:", "0", p);
  WritePrivateProfileStringA("GENERAL", "MinimizeToTray:", "1", p);
  WritePrivateProfileStringA("GENERAL", "AlwaysOnTop:", "0", p);
  WritePrivateProfileStringA("AUTO-PLAY", "AlwaysPlayAgain:", "0", p);
  WritePrivateProfileStringA("AUTO-PLAY", "PlayTime:", "6", p);
  WritePrivateProfileStringA("SOUND", "PlaySoundOnStart2:", "1", p);
  WritePrivateProfileStringA("SOUND", "SoundFile:", "D:\\Sounds\\go.wav", p);
  WritePrivateProfileStringA("GAME", "win3inarow", "1", p);
  Flush();

  LoadSettings();
  ExpectSettings({7, false, true, false, false, 6, true, "D:\\Sounds\\go.wav", false},
                 "at start-up win3inarow is not read");
  OptionsChanged = true;
  LoadSettings();
  EXPECT_TRUE(win3inarow) << "read once the options dialog closed with OK";
}

// Without OptionsChanged win3inarow keeps the value it has, whatever the file.
TEST_F(SettingsFile, Win3InARowIsReadOnlyAfterTheOptionsChanged) {
  WriteRaw("[GAME]\r\nwin3inarow=0\r\n");
  win3inarow = true;
  LoadSettings();
  EXPECT_TRUE(win3inarow);
  OptionsChanged = true;
  LoadSettings();
  EXPECT_FALSE(win3inarow);
}

struct FileCase {
  const char* what;
  const char* bytes;
  Settings want;
};

Settings With(Settings s, void (*change)(Settings&)) {
  change(s);
  return s;
}

// What users' files hold, and the settings each gives.
const std::vector<FileCase>& FileCases() {
  static const std::vector<FileCase> cases = {
      {"speed 0 is out of range", "[SPEED]\r\nPlaySpeed:=0\r\n", kDefaults},
      {"speed 11 is out of range", "[SPEED]\r\nPlaySpeed:=11\r\n", kDefaults},
      {"speed -3 is out of range", "[SPEED]\r\nPlaySpeed:=-3\r\n", kDefaults},
      {"speed 1 is kept", "[SPEED]\r\nPlaySpeed:=1\r\n", With(kDefaults, [](Settings& s) { s.play_speed = 1; })},
      {"speed 10 is kept", "[SPEED]\r\nPlaySpeed:=10\r\n",
       With(kDefaults, [](Settings& s) { s.play_speed = 10; })},
      {"a number's start is read", "[SPEED]\r\nPlaySpeed:=3 fast\r\n",
       With(kDefaults, [](Settings& s) { s.play_speed = 3; })},
      {"a word reads as 0, out of range", "[SPEED]\r\nPlaySpeed:=fast\r\n", kDefaults},
      {"an empty value gives the default", "[SPEED]\r\nPlaySpeed:=\r\n[GENERAL]\r\nAlwaysHint:=\r\n", kDefaults},
      {"a key without its colon is another key", "[SPEED]\r\nPlaySpeed=2\r\n", kDefaults},
      {"sections and keys in any case", "[speed]\r\nplayspeed:=2\r\n",
       With(kDefaults, [](Settings& s) { s.play_speed = 2; })},
      {"blanks around key and value", "[SPEED]\r\n  PlaySpeed:  =  5  \r\n",
       With(kDefaults, [](Settings& s) { s.play_speed = 5; })},
      {"unix line ends", "[SPEED]\nPlaySpeed:=6\n", With(kDefaults, [](Settings& s) { s.play_speed = 6; })},
      {"any non-zero flag is on", "[GENERAL]\r\nAlwaysHint:=0\r\nMinimizeToTray:=5\r\nAlwaysOnTop:=-1\r\n",
       With(kDefaults, [](Settings& s) {
         s.always_hint = false;
         s.minimize_to_tray = true;
         s.always_on_top = true;
       })},
      {"a play time below never-stop forces play-again",
       "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=3\r\n",
       With(kDefaults, [](Settings& s) { s.play_time = 3; })},
      {"a negative play time forces play-again too",
       "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=-1\r\n",
       With(kDefaults, [](Settings& s) { s.play_time = -1; })},
      {"never-stop keeps play-again off", "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\n",
       With(kDefaults, [](Settings& s) { s.always_play_again = false; })},
      {"play time 9 is kept, untested", "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=9\r\n",
       With(kDefaults, [](Settings& s) {
         s.play_time = 9;
         s.always_play_again = false;
       })},
      {"an empty sound file is empty", "[SOUND]\r\nSoundFile:=\r\n",
       With(kDefaults, [](Settings& s) { s.sound_file = ""; })},
      {"a sound file is taken as it stands", "[SOUND]\r\nSoundFile:=sub dir\\My sound.wav\r\n",
       With(kDefaults, [](Settings& s) { s.sound_file = "sub dir\\My sound.wav"; })},
      {"a missing section gives its defaults", "[GENERAL]\r\nAlwaysHint:=0\r\n",
       With(kDefaults, [](Settings& s) { s.always_hint = false; })},
      {"an empty file", "", kDefaults},
      {"no sections at all", "PlaySpeed:=2\r\nAlwaysHint:=0\r\n", kDefaults},
      {"garbage", "\x01\xff\xfe[\x00\x00]]]==\r\n\r[[\n=\x7f\x80\xc3(PlaySpeed:=\x02", kDefaults},
  };
  return cases;
}

TEST_F(SettingsFile, UsersFilesLoadAsTheRulesSay) {
  for (const FileCase& c : FileCases()) {
    WriteRaw(c.bytes);
    SetSettings(kDefaults);
    LoadSettings();
    ExpectSettings(c.want, c.what);
  }
}

TEST_F(SettingsFile, LongValuesAndLongGarbageLoadWithoutHarm) {
  std::string sound(40000, 's');
  WriteRaw("[SOUND]\r\nSoundFile:=" + sound + "\r\n[SPEED]\r\nPlaySpeed:=99999999999999999999\r\n" +
           std::string(100000, '\xAA'));
  LoadSettings();
  EXPECT_LE(SoundFile.size(), 32766u);
  EXPECT_EQ(SoundFile, sound.substr(0, SoundFile.size()));
  EXPECT_GE(PlaySpeed, 1);
  EXPECT_LE(PlaySpeed, 10);
}

TEST_F(SettingsFile, WritesCreateReplaceAndReadBack) {
  CConfig config;
  EXPECT_TRUE(config.WriteInt("SPEED", "PlaySpeed:", 8));
  EXPECT_TRUE(config.WriteInt("SPEED", "PlaySpeed:", -2));
  EXPECT_TRUE(config.WriteString("SOUND", "SoundFile:", "a b.wav"));
  EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 4), -2);
  EXPECT_EQ(config.GetString("SOUND", "SoundFile:", "x"), "a b.wav");
  EXPECT_EQ(config.GetString("SOUND", "Nothing:", "dflt"), "dflt");
  EXPECT_EQ(config.GetInt("NOSECTION", "PlaySpeed:", 42), 42);
  std::string text = ReadRaw();
  EXPECT_NE(text.find("PlaySpeed:=-2"), std::string::npos) << text;
  EXPECT_EQ(text.find("PlaySpeed:=8"), std::string::npos) << text;
}

TEST_F(SettingsFile, SectionsReadWhole) {
  WriteRaw("[LIST]\r\na=1\r\nb==2\r\nbare\r\nc=\r\n[NEXT]\r\nz=9\r\n");
  CConfig config;
  std::vector<std::string> keys{"stale"}, values{"stale"};
  EXPECT_EQ(config.ReadSection("LIST", keys, values), 4);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "bare", "c"}));
  EXPECT_EQ(values, (std::vector<std::string>{"1", "=2", "", ""}));
  std::vector<std::string> lines;
  EXPECT_EQ(config.ReadSectionLines("LIST", lines), 4);
  EXPECT_EQ(lines[1], "b==2");
  EXPECT_EQ(config.ReadSection("MISSING", keys, values), 0);
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(values.empty());
}

// A program so deep that its settings file's path would not fit in 260
// characters uses no settings file: reads give the defaults and writes are
// dropped, with nothing written anywhere.
TEST_F(SettingsFile, AProgramTooDeepForThePathUsesNoFile) {
  std::string folder = GetProgramFolder() + "\\" + std::string(300, 'd');
  CConfig config((folder + "\\prog.exe").c_str());
  EXPECT_FALSE(config.HasPath());
  EXPECT_STREQ(config.IniPath, "");
  EXPECT_FALSE(config.WriteInt("SPEED", "PlaySpeed:", 2));
  EXPECT_FALSE(config.WriteString("SOUND", "SoundFile:", "x.wav"));
  EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 4), 4);
  EXPECT_EQ(config.GetString("SOUND", "SoundFile:", "Quennet.wav"), "Quennet.wav");
  std::vector<std::string> keys, values;
  EXPECT_EQ(config.ReadSection("SPEED", keys, values), 0);

  char windows[MAX_PATH];
  GetWindowsDirectoryA(windows, MAX_PATH);
  EXPECT_EQ(GetFileAttributesA((std::string(windows) + "\\Quennet.ini").c_str()), INVALID_FILE_ATTRIBUTES)
      << "no file in the Windows folder";
  EXPECT_FALSE(Exists());
}

TEST_F(SettingsFile, SetPathTakesOnlyAPathThatFits) {
  CConfig config;
  const char two[] = "C:\\a.ini\0C:\\b.ini";
  const char* next = config.SetPath(two);
  EXPECT_STREQ(config.IniPath, "C:\\a.ini");
  EXPECT_EQ(next, two + 9);
  EXPECT_EQ(config.SetPath(nullptr), nullptr);
  EXPECT_STREQ(config.IniPath, "C:\\a.ini");

  std::string fits(259, 'p');
  config.SetPath(fits.c_str());
  EXPECT_EQ(std::string(config.IniPath), fits);
  std::string too_long(260, 'p');
  EXPECT_EQ(config.SetPath(too_long.c_str()), too_long.c_str() + 261);
  EXPECT_FALSE(config.HasPath());
}

}  // namespace
