#include "shell/settings.h"

bool AlwaysHint = kDefaultAlwaysHint;
bool MinimizeToTray = kDefaultMinimizeToTray;
bool AlwaysOnTop = kDefaultAlwaysOnTop;
int PlayTime = kDefaultPlayTime;
bool PlaySoundOnStart2 = kDefaultPlaySoundOnStart2;
std::string SoundFile = kDefaultSoundFile;
