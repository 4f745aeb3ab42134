// Playing a WAV file: the start-up sound and the options dialog's test
// button. One seam, so tests can see what would be played without sound
// hardware. Windows build.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Plays the file with sndPlaySoundA and these flags (SND_ASYNC, ...).
void PlaySoundFile(const std::string& path, UINT flags);

// Tests: every PlaySoundFile goes to the player instead; an empty one puts
// sndPlaySoundA back.
using SoundPlayer = std::function<void(const std::string& path, UINT flags)>;
void SetSoundPlayerForTesting(SoundPlayer player);
