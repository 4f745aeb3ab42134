// Check points for a developer watching a window: the values become the
// window's title, joined with " , ", and optionally a message box says which
// form was called ("check point 1" to "check point 3").
#pragma once

#include <initializer_list>
#include <string>

#include "base/wintypes.h"

// "1 , -2 , 3" for the values 1, -2 and 3.
std::string CheckPointText(std::initializer_list<int> values);

#ifdef _WIN32
// showBox opens a modal message box without owner: never in tests.
void ShowCheckPoint(HWND window, int a, bool showBox);
void ShowCheckPoint(HWND window, int a, int b, bool showBox);
void ShowCheckPoint(HWND window, int a, int b, int c, bool showBox);
#endif
