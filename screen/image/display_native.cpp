#include "screen/image/display.h"

bool ShowBitmap(HWND, const Picture&) { return true; }
bool ShowBitmapOnScreen(const Picture&) { return true; }
bool ShowResourceOnScreen(int) { return true; }
bool ShowResourceOnWindow(HWND, int) { return true; }
