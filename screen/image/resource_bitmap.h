// The program's own bitmap resources by number. Each is a BMP file
// res/<number>.bmp: the Windows build links it as a BITMAP resource of that
// number, the native build reads the file from the resource folder. Either
// way a number that the program does not hold gives no bitmap.
#pragma once

#include <string>

#include "screen/image/picture.h"

// A new picture of the resource, 24-bit as the screen shows it (a palette
// file is expanded); the empty picture for an unknown number.
Picture LoadBitmapResource(int id);

#ifndef _WIN32
// The folder the native build reads resources from; the source tree's res/
// unless set.
void SetBitmapResourceFolder(const std::string& folder);
#endif
