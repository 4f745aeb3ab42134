// What the main dialog's tests under Wine share: the settings file beside
// the test program, the real dialog opened modeless with a tick count the
// test can move on, and waits that pump the dialog's messages meanwhile.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "base/window_helpers.h"
#include "model/shared_values.h"
#include "screen/play_settings.h"
#include "shell/config.h"
#include "shell/main_dialog.h"
#include "shell/settings.h"
#include "tests/shell/shell_ui_testing.h"

// The settings the dialog reads at its start: a fresh settings file beside
// the test program with these values.
struct TestSettings {
  int play_speed = 1;
  bool always_hint = false;
  bool minimize_to_tray = false;
  bool always_on_top = true;
  int play_time = kPlayTimeNeverStop;
  bool play_sound = false;
  std::string sound_file = kDefaultSoundFile;
};

inline void WriteTestSettings(const TestSettings& s) {
  CConfig config;
  DeleteFileA(config.IniPath);
  config.WriteInt(kPlaySpeedKey.section, kPlaySpeedKey.key, s.play_speed);
  config.WriteInt(kAlwaysHintKey.section, kAlwaysHintKey.key, s.always_hint ? 1 : 0);
  config.WriteInt(kMinimizeToTrayKey.section, kMinimizeToTrayKey.key, s.minimize_to_tray ? 1 : 0);
  config.WriteInt(kAlwaysOnTopKey.section, kAlwaysOnTopKey.key, s.always_on_top ? 1 : 0);
  config.WriteInt(kPlayTimeKey.section, kPlayTimeKey.key, s.play_time);
  config.WriteInt(kPlaySoundOnStart2Key.section, kPlaySoundOnStart2Key.key, s.play_sound ? 1 : 0);
  config.WriteString(kSoundFileKey.section, kSoundFileKey.key, s.sound_file.c_str());
}

// The program's main dialog with a tick count that the test may move on,
// so the three-second rules need no three-second waits; it counts the ticks
// of its timers it has handled, so a test waits for the tick it needs, and
// notes when it has ended as its close box ends it.
class TestMainDialog : public CPellomarDlg {
 public:
  DWORD tick_offset = 0;
  bool ended = false;

  // Ticks of the timer handled so far, and those that stopped AutoPlay.
  int ticks(unsigned id) const { return Count(ticks_, id); }
  int stops(unsigned id) const { return Count(stops_, id); }

 protected:
  DWORD TickCount() override { return GetTickCount() + tick_offset; }
  void OnTimer(UINT_PTR id) override {
    const bool on = AutoPlayOn;
    CPellomarDlg::OnTimer(id);
    ++ticks_[static_cast<unsigned>(id)];
    if (on && !AutoPlayOn) ++stops_[static_cast<unsigned>(id)];
  }
  void OnCancel() override {
    ended = true;
    CPellomarDlg::OnCancel();
  }

 private:
  static int Count(const std::map<unsigned, int>& counts, unsigned id) {
    auto found = counts.find(id);
    return found != counts.end() ? found->second : 0;
  }
  std::map<unsigned, int> ticks_;
  std::map<unsigned, int> stops_;
};

// Pumps for ms milliseconds.
inline void PumpFor(DWORD ms) {
  PumpUntil([] { return false; }, ms);
}

// Whether the tray holds the dialog's icon: only an icon that is there can
// be changed.
inline bool TrayIconShown() {
  NOTIFYICONDATAA probe = TrayIconData;
  probe.uFlags = NIF_TIP;
  return Shell_NotifyIconA(NIM_MODIFY, &probe) != FALSE;
}
