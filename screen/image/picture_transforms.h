// Whole-picture transforms of the image kit. Each returns a new 24-bit
// picture (a palette picture is read through its palette), except Greyscale,
// which returns an 8-bit grey palette picture.
#pragma once

#include "screen/image/picture.h"

// Rows reversed, top to bottom.
Picture FlipVertical(const Picture& p);
// Pixels reversed within each row.
Picture Mirror(const Picture& p);
// Grey = (306 red + 601 green + 117 blue) >> 10, as the index of a palette of
// the 256 greys.
Picture Greyscale(const Picture& p);

// Quarter turns as the picture is seen, and the half turn.
Picture RotateClockwise(const Picture& p);
Picture RotateCounterClockwise(const Picture& p);
Picture RotateHalf(const Picture& p);
// Turned clockwise as seen by the angle in degrees about the picture's
// centre, into the smallest picture that holds the turned one; each pixel
// takes the nearest source pixel, black where none lies.
Picture Rotate(const Picture& p, float degrees);

// Where `second` overlaps the picture, read at (x + dx, y + dy) with y
// counted from the bottom rows of both (dy upward), each of blue, green and
// red becomes 0 when the two values differ by at most the threshold, else
// their exclusive or. Pixels without a counterpart keep their colour.
Picture MixXorThreshold(const Picture& p, const Picture& second, int dx, int dy, int threshold);
