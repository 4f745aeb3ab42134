// What the settings tests share: every setting as one value to set and
// compare, and the real settings file beside the test program, written and
// read as a user's editor or the platform's profile functions would.
// Windows build.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "shell/config.h"
#include "shell/settings.h"

// Every setting as LoadSettings leaves it.
struct Settings {
  int play_speed;
  bool always_hint;
  bool minimize_to_tray;
  bool always_on_top;
  bool always_play_again;
  int play_time;
  bool play_sound;
  std::string sound_file;
  bool win3inarow;
};

inline const Settings kDefaults{4, true, false, true, true, 6, false, "Quennet.wav", false};
// No setting at its default, so a read that does nothing shows.
inline const Settings kOthers{9, false, true, false, false, 2, true, "other.wav", true};

inline Settings CurrentSettings() {
  return {PlaySpeed, AlwaysHint,        MinimizeToTray, AlwaysOnTop, AlwaysPlayAgain,
          PlayTime,  PlaySoundOnStart2, SoundFile,      win3inarow};
}

inline void SetSettings(const Settings& s) {
  PlaySpeed = s.play_speed;
  AlwaysHint = s.always_hint;
  MinimizeToTray = s.minimize_to_tray;
  AlwaysOnTop = s.always_on_top;
  AlwaysPlayAgain = s.always_play_again;
  PlayTime = s.play_time;
  PlaySoundOnStart2 = s.play_sound;
  SoundFile = s.sound_file;
  win3inarow = s.win3inarow;
}

inline void ExpectSettings(const Settings& want, const std::string& what) {
  Settings got = CurrentSettings();
  EXPECT_EQ(got.play_speed, want.play_speed) << what;
  EXPECT_EQ(got.always_hint, want.always_hint) << what;
  EXPECT_EQ(got.minimize_to_tray, want.minimize_to_tray) << what;
  EXPECT_EQ(got.always_on_top, want.always_on_top) << what;
  EXPECT_EQ(got.always_play_again, want.always_play_again) << what;
  EXPECT_EQ(got.play_time, want.play_time) << what;
  EXPECT_EQ(got.play_sound, want.play_sound) << what;
  EXPECT_EQ(got.sound_file, want.sound_file) << what;
  EXPECT_EQ(got.win3inarow, want.win3inarow) << what;
}

// The settings file beside this program; gone before and after each test,
// with the globals at their defaults.
class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    path_ = GetProgramFolder() + "\\Quennet.ini";
    Remove();
    OptionsChanged = false;
    SetSettings(kDefaults);
  }
  void TearDown() override {
    Remove();
    OptionsChanged = false;
    SetSettings(kDefaults);
  }

  // Drops the kernel's cached copy, so that the next read sees the disk.
  void Flush() const { WritePrivateProfileStringA(nullptr, nullptr, nullptr, path_.c_str()); }
  void Remove() const {
    Flush();
    DeleteFileA(path_.c_str());
  }
  // Writes the file's bytes as a user's editor would.
  void WriteRaw(const std::string& bytes) const {
    Flush();
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
    Flush();
  }
  std::string ReadRaw() const {
    Flush();
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists() const { return GetFileAttributesA(path_.c_str()) != INVALID_FILE_ATTRIBUTES; }
  // One value as the platform's profile functions read it; "<missing>"
  // when the file holds no such key.
  std::string Value(const SettingKey& k) const {
    char text[1024] = {};
    GetPrivateProfileStringA(k.section, k.key, "<missing>", text, sizeof text, path_.c_str());
    return text;
  }

  std::string path_;
};
