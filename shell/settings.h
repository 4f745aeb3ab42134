// The user's settings while the program runs, and where each lives in the
// settings file. The globals hold the defaults from program start, so a run
// without a settings file behaves as one with a file of defaults.
// LoadSettings fills them from the file (at start-up and after the options
// dialog closed with OK); only the options dialog writes the file.
// User-interface thread only.
//
// The settings the action player also reads (PlaySpeed, AlwaysPlayAgain,
// win3inarow) are declared below the shell, in screen/play_settings.h;
// OptionsChanged is the model's (model/shared_values.h).
#pragma once

#include <string>

#include "model/shared_values.h"
#include "screen/play_settings.h"

// The monitor loop shows the engine's hint on every screen read, and hint
// markers blink.
extern bool AlwaysHint;
// Minimising hides the main dialog behind a tray icon.
extern bool MinimizeToTray;
// The main dialog stays topmost.
extern bool AlwaysOnTop;
// Index of the AutoPlay time limit: 0 to 6 = 1, 2, 4, 8, 16, 24 hours, no
// limit; any other value is kept as read and limits nothing.
extern int PlayTime;
// Play SoundFile at start-up.
extern bool PlaySoundOnStart2;
// The start-up sound, a WAV file; a name without a drive is relative to the
// program's folder (JoinPath).
extern std::string SoundFile;

// The defaults, also those of the options dialog's "Default" button.
constexpr int kDefaultPlaySpeed = 4;
constexpr bool kDefaultAlwaysHint = true;
constexpr bool kDefaultMinimizeToTray = false;
constexpr bool kDefaultAlwaysOnTop = true;
constexpr bool kDefaultAlwaysPlayAgain = true;
constexpr int kDefaultPlayTime = 6;
constexpr bool kDefaultPlaySoundOnStart2 = false;
constexpr const char* kDefaultSoundFile = "Quennet.wav";
constexpr bool kDefaultWin3InARow = false;

// PlaySpeed's range; a value outside it is taken as the default.
constexpr int kMinPlaySpeed = 1;
constexpr int kMaxPlaySpeed = 10;
// PlayTime's "Never Stop": below it a time limit runs out, and AutoPlay must
// then go on past the ends of deals until it does.
constexpr int kPlayTimeNeverStop = 6;

// Where a setting lives in the settings file. The keys carry a trailing
// colon, all but win3inarow's, so a line reads PlaySpeed:=4.
struct SettingKey {
  const char* section;
  const char* key;
};
constexpr SettingKey kPlaySpeedKey{"SPEED", "PlaySpeed:"};
constexpr SettingKey kAlwaysHintKey{"GENERAL", "AlwaysHint:"};
constexpr SettingKey kMinimizeToTrayKey{"GENERAL", "MinimizeToTray:"};
constexpr SettingKey kAlwaysOnTopKey{"GENERAL", "AlwaysOnTop:"};
constexpr SettingKey kAlwaysPlayAgainKey{"AUTO-PLAY", "AlwaysPlayAgain:"};
constexpr SettingKey kPlayTimeKey{"AUTO-PLAY", "PlayTime:"};
constexpr SettingKey kPlaySoundOnStart2Key{"SOUND", "PlaySoundOnStart2:"};
constexpr SettingKey kSoundFileKey{"SOUND", "SoundFile:"};
constexpr SettingKey kWin3InARowKey{"GAME", "win3inarow"};

// Fills the globals from the settings file, each missing value with its
// default: a PlaySpeed outside 1 to 10 becomes 4, a PlayTime below 6 forces
// AlwaysPlayAgain on, and win3inarow is read only while OptionsChanged is
// set (so every run starts with it off). Windows build.
void LoadSettings();
