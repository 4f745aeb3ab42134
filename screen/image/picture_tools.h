// Named whole-picture tools of the developer's kit: grey copies, flips,
// turns and mixes on a picture slot or into an out picture, and a grey copy
// of a resource saved as a BMP file. A slot's picture is replaced by the
// new one; an out picture receives a new one and the inputs stay as they
// were.
#pragma once

#include <string>

#include "screen/image/picture.h"

// out := an 8-bit grey picture, grey = (306 red + 601 green + 117 blue) >> 10.
bool GrayscaleCopy(const Picture& bitmap, Picture& out);
// The resource's grey copy saved as a BMP file; false when the file cannot
// be written (an unknown resource saves nothing and gives false too).
bool SaveResourceGrayscale(int resourceId, const std::string& fileName);

// Type 1 turns the picture upside down, 2 mirrors it left to right, 3 does
// both; any other type leaves an unchanged copy. Always true.
bool FlipMirrorBitmap(Picture& slot, int type);
// 90: a quarter turn clockwise as seen; 180: a half turn; 270: a quarter
// turn counter-clockwise; true. Any other angle: false, the slot untouched.
bool RotateBitmap(Picture& slot, int angle);
// A free turn clockwise by the angle in degrees, into the smallest picture
// that holds it, black where nothing lies. Always true.
bool RotateBitmapByAngle(Picture& slot, float angle);

// out := picture a where each pixel with a partner in b at (x + dx, y + dy),
// y counted from the bottom rows of both, has each of blue, green and red
// set to 0 when the two differ by at most the threshold, else to their
// exclusive or. Always true.
bool MixBitmaps(const Picture& a, const Picture& b, Picture& out, int threshold, int dx, int dy);
// The same with the resource as picture a; an unknown resource gives an
// empty out.
bool MixResource(int resourceId, const Picture& b, Picture& out, int threshold, int dx, int dy);
