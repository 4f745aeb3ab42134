// Types the letters of a text into a window with synthesised key strokes.
#pragma once

#include <string>

#include "base/wintypes.h"

// Each of the 52 letters a-z and A-Z is typed 50 ms after the one before,
// as one press and release of its key (virtual key 'A' to 'Z'), only while
// the window is the foreground window; other characters are skipped at once,
// and a letter due while another window is in front is dropped, its pause
// still taken. No Shift is pressed: the letter comes out in the case the
// keyboard state gives. A null window types nothing. Always false.
bool TypeText(HWND window, std::string text);
