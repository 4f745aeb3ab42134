// The two 16 x 16 icons of the options dialog's sound buttons, loaded once
// for the run (the main dialog loads them while it sets itself up).
// Windows build.
#pragma once

#include <windows.h>

// Icon 134 on the browse button, icon 133 on the sound-test button; null
// until loaded.
extern HICON BrowseIcon;
extern HICON TestSoundIcon;

// Loads whichever of the two is not loaded yet, from the program's
// resources, at 16 x 16.
void LoadOptionIcons();
