// How each build decodes one bitmap resource; the kept pictures of
// resource_bitmap.h come from here. Not for other callers.
#pragma once

#include "screen/image/picture.h"

// The resource's picture, 24-bit; the empty picture when the program does
// not hold it. id lies in 1..65535.
Picture DecodeBitmapResource(int id);

// Forgets every kept picture (natively, when the resource folder changes).
void ForgetBitmapResources();
