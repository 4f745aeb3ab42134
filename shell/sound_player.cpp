#include "shell/sound_player.h"

#include <mmsystem.h>

namespace {
SoundPlayer& Player() {
  static SoundPlayer player;
  return player;
}
}  // namespace

void PlaySoundFile(const std::string& path, UINT flags) {
  if (Player()) {
    Player()(path, flags);
    return;
  }
  sndPlaySoundA(path.c_str(), flags);
}

void SetSoundPlayerForTesting(SoundPlayer player) { Player() = std::move(player); }
