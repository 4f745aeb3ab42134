// The records of synthesised input and the arithmetic that builds them:
// absolute cursor coordinates, which mouse button a record names, and the
// points a drag passes through. No platform calls.
#pragma once

#include "base/wintypes.h"

// Mouse record flags, with the platform's values.
constexpr DWORD kMouseMove = 0x0001;
constexpr DWORD kMouseLeftDown = 0x0002;
constexpr DWORD kMouseLeftUp = 0x0004;
constexpr DWORD kMouseRightDown = 0x0008;
constexpr DWORD kMouseRightUp = 0x0010;
constexpr DWORD kMouseMiddleDown = 0x0020;
constexpr DWORD kMouseMiddleUp = 0x0040;
constexpr DWORD kMouseAbsolute = 0x8000;
constexpr DWORD kMouseMoveAbsolute = kMouseMove | kMouseAbsolute;

// One mouse record: a move (absolute coordinates dx, dy in 0 to 65535 over
// the primary screen, kMouseMoveAbsolute), a button press or release at a
// point (the move's flags and coordinates with the button's flag: the
// cursor goes there and the button acts there), or a bare press or release
// at the cursor (the button's flag alone, dx = dy = 0). Mouse data and time
// are always 0; the device adds our mark (kOwnInputMark) as the extra
// information.
struct MouseRecord {
  LONG dx = 0;
  LONG dy = 0;
  DWORD flags = 0;
};

// Keyboard record flag of a release.
constexpr DWORD kKeyUp = 0x0002;

// One key record: a press (flags 0) or a release (kKeyUp) of a virtual key.
struct KeyRecord {
  WORD vk = 0;
  WORD scan = 0;
  DWORD flags = 0;
};

// The absolute coordinate that puts the cursor on pixel `pixel` of a screen
// axis `extent` pixels long. The system maps a coordinate d back to the
// pixel floor(d * extent / 65536); the plain scale 65535 / (extent - 1) lands
// a pixel short for some pixels under that mapping, so its result is raised
// to the first coordinate that maps back to the pixel. The ends stay 0 and
// 65535, and the result still lands on the pixel for a system that scales by
// 65535 / (extent - 1) and rounds.
LONG AbsoluteCoordinate(int pixel, int extent);

// The absolute move record to screen pixel (x, y) of a primary screen
// width x height pixels.
MouseRecord MoveRecordTo(int x, int y, int width, int height);

// Buttons as callers name them: 0 the user's primary button, 1 the
// secondary, 2 the middle one. With swapped buttons, 0 and 1 are exchanged
// so that 0 still acts as the primary button; 2 stays as it is.
int MapButton(int button, bool swapped);

// Press and release flags of a mapped button. A click maps 0, 1, 2 to left,
// right, middle (any other value to left); drags and bare presses map 0 to
// left and every other value to right.
DWORD ClickDownFlag(int mapped);
DWORD ClickUpFlag(int mapped);
DWORD DragDownFlag(int mapped);
DWORD DragUpFlag(int mapped);
// The physical button (0 left, 1 right, 2 middle) whose press or release
// the record's flags carry, and whether it presses; false when they carry
// no button or more than one.
bool FlagButton(DWORD flags, int* button, bool* down);

// The two waypoints of a drag from a to b with `waypoints` requested: a
// moved toward b by 1/(n + 2) and 2/(n + 2) of the way (n = waypoints), per
// axis in whole pixels of the truncated step. The second is used only when
// waypoints is non-zero.
struct DragWaypoints {
  POINT first;
  POINT second;
};
DragWaypoints DragWaypointsFor(POINT a, POINT b, int waypoints);

// Point i of a drag from a to b in n even steps: a + (b - a) * i * (1 / n),
// the fraction in single precision, truncated.
POINT DragStepPoint(POINT a, POINT b, int i, int n);

// The pixel an absolute coordinate puts the cursor on, as the system maps
// it back.
int PixelOfCoordinate(LONG d, int extent);

// The cursor targets of the last few moves sent. Under Wine on X11 each
// move warps the X pointer, and the program whose window lies under it gets
// the X server's motion event for it and feeds that back as input, late
// when its thread is busy: the cursor goes back to an earlier target, and a
// press or release then lands there. A cursor found on an earlier target of
// the trail, not on the last one, can only have got there that way: the
// user's own moves take it elsewhere.
class MoveTrail {
 public:
  void Moved(POINT target);
  // Before a press or release: the cursor went back to an earlier target.
  bool WentBack(POINT cursor) const;
  bool empty() const { return count_ == 0; }
  POINT last() const { return targets_[count_ == 0 ? 0 : count_ - 1]; }

 private:
  static constexpr int kKept = 8;
  POINT targets_[kKept] = {};
  int count_ = 0;
};
