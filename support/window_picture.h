// A picture of a window as the screen shows it, as the bytes of a 24-bit
// BMP file.
#pragma once

#include <windows.h>

#include <vector>

// The screen pixels under the window's rectangle (clipped to the screen);
// empty when there is no such window or nothing of it is on the screen.
std::vector<unsigned char> CaptureWindowPicture(HWND window);
