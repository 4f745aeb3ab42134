// Conversion between pictures and GDI bitmap handles, at the edge where GDI
// needs a handle. Windows build only.
#pragma once

#include <windows.h>

#include "base/gdi_holders.h"
#include "screen/image/picture.h"

// A copy of the bitmap's pixels; the bitmap stays the caller's and must not
// be selected into a device context. A bitmap of more than 8 bits per pixel
// gives a 24-bit picture, one of 1, 4 or 8 bits a palette picture of that
// depth. No bitmap, or one that cannot be read, gives the empty picture.
Picture PictureFromBitmap(HBITMAP bitmap);

// A new device-independent bitmap of the picture's pixels and depth, owned
// by the holder; none for the empty picture.
GdiBitmap BitmapFromPicture(const Picture& picture);
