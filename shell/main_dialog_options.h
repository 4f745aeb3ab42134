// What the main dialog asks of the settings dialogs: the options dialog's
// two small icons, the start-up sound, the options dialog and the About
// box, each run modally.
//
// Windows build; user-interface thread.
#pragma once

#include <string>

// BrowseIcon and TestSoundIcon, loaded once at 16 x 16.
void LoadOptionDialogIcons();
// Plays a WAV file asynchronously; a missing file plays nothing, not even
// the system's default sound.
void PlayOptionSound(const std::string& path);
// Runs the options dialog (no parent); true when it closed with OK, which
// has written the settings file.
bool RunProgramOptions();
void RunAboutBox();
