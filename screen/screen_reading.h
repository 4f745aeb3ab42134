// What the screen read keeps between reads. User-interface thread only.
//
// A flags text has one character per screen element (model/screen_elements.h):
// 'X' when the element was found by the read, '.' when not or when no
// detector for it ran.
#pragma once

#include <string>

// The text every read starts from, 19 dots; built by the main dialog at its
// start. A read before that starts from 19 dots all the same.
extern std::string ScreenStateTemplate;
// The flags of the last complete read; 19 dots before the first one.
extern std::string LastReadFlags;
// Element 13 was not found at the previous read of the card board; true at
// start, so its first sighting counts.
extern bool Element13Absent;

// ScreenStateTemplate, or 19 dots while it is not a flags text.
std::string FreshScreenFlags();
