// The program's own bitmap resources by number. Each is a BMP file
// res/<number>.bmp: the Windows build links it as a BITMAP resource of that
// number, the native build reads the file from the resource folder. Either
// way a number that the program does not hold gives no bitmap.
//
// The resources are constant, so each is decoded once, on first use, and
// kept for the rest of the run as an immutable picture. A search by number
// reads that kept picture where it would otherwise load the bitmap for the
// one search and delete it after: nothing a search sees differs, only the
// file or resource is not read again on every screen read.
#pragma once

#include <string>

#include "screen/image/picture.h"

// The kept picture of the resource, 24-bit as the screen shows it (a
// palette file is expanded); the empty picture for an unknown number. The
// reference stays valid for the run (natively: until the resource folder is
// set again).
const Picture& BitmapResource(int id);

// A new picture of the resource, the caller's own: a copy of BitmapResource.
Picture LoadBitmapResource(int id);

#ifndef _WIN32
// The folder the native build reads resources from; the source tree's res/
// unless set. Setting it forgets the pictures kept so far.
void SetBitmapResourceFolder(const std::string& folder);
#endif
