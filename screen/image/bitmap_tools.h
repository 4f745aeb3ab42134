// Developer tools on captures and bitmaps: a rectangle's fingerprint, crops
// of a resource or a picture, a paste, and the dialog skin with its dark
// colours whitened, saved for editing. Rectangles are inclusive.
#pragma once

#include <string>

#include "base/wintypes.h"
#include "screen/image/picture.h"

// The fingerprint of the window's rectangle (CaptureRect); with outline the
// rectangle is then outlined in green on the window.
DWORD CaptureFingerprint(HWND window, RECT rect, bool outline);

// The rectangle of a bitmap resource, (right - left + 1) x (bottom - top + 1)
// pixels; black where it reaches beyond the picture, empty for an unknown
// resource.
Picture CropResourceBitmap(int left, int top, int right, int bottom, int resourceId);
// The same of a picture the caller keeps.
Picture CropBitmapHandle(int left, int top, int right, int bottom, const Picture& bitmap);

// (right - x + 1) x (bottom - y + 1) pixels from the source's top-left
// corner onto the destination at (x, y); what falls outside either picture
// is left out.
void PasteBitmap(int x, int y, int right, int bottom, const Picture& source, Picture& destination);

// The name the whitened skin is saved under, in the developer folder.
constexpr const char* kWhitenedSkinFile = "skin_whitened_disp.bmp";
// The skin picture (resource 156) with its orange and three dark colours
// turned white, saved as kWhitenedSkinFile in the developer folder (which
// is not created: without it nothing is written). The unchanged skin is
// shown on the screen.
void ExportWhitenedSkin();
