// A picture of a window as the screen shows it, saved as a 24-bit BMP file.
#pragma once

#include <windows.h>

#include <string>

// The screen pixels under the window's rectangle (clipped to the screen),
// written to a new file at path; false when there is no such window, nothing
// of it is on the screen, or the file cannot be made. An existing file is
// never replaced.
bool SaveWindowPicture(HWND window, const std::string& path);
