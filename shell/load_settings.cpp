#include "shell/config.h"
#include "shell/settings.h"

namespace {

int ReadInt(const CConfig& config, const SettingKey& k, int def) {
  return config.GetInt(k.section, k.key, def);
}
bool ReadFlag(const CConfig& config, const SettingKey& k, bool def) {
  return ReadInt(config, k, def ? 1 : 0) != 0;
}

}  // namespace

void LoadSettings() {
  CConfig config;
  PlaySpeed = ReadInt(config, kPlaySpeedKey, kDefaultPlaySpeed);
  AlwaysHint = ReadFlag(config, kAlwaysHintKey, kDefaultAlwaysHint);
  MinimizeToTray = ReadFlag(config, kMinimizeToTrayKey, kDefaultMinimizeToTray);
  AlwaysOnTop = ReadFlag(config, kAlwaysOnTopKey, kDefaultAlwaysOnTop);
  AlwaysPlayAgain = ReadFlag(config, kAlwaysPlayAgainKey, kDefaultAlwaysPlayAgain);
  PlayTime = ReadInt(config, kPlayTimeKey, kDefaultPlayTime);
  PlaySoundOnStart2 = ReadFlag(config, kPlaySoundOnStart2Key, kDefaultPlaySoundOnStart2);
  SoundFile = config.GetString(kSoundFileKey.section, kSoundFileKey.key, kDefaultSoundFile);
  // Giving deals up by reloading the page must be chosen in this run: the
  // stored value counts only once the options dialog has closed with OK.
  if (OptionsChanged) win3inarow = ReadFlag(config, kWin3InARowKey, kDefaultWin3InARow);
  if (PlaySpeed < kMinPlaySpeed || PlaySpeed > kMaxPlaySpeed) PlaySpeed = kDefaultPlaySpeed;
  if (PlayTime < kPlayTimeNeverStop) AlwaysPlayAgain = true;
}
