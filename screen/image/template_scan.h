// The scan under every template search: the first place of the template in
// the source, in row order (rows from the top, each from the left), where at
// most `allowance` template pixels fall outside tolerance t of the source
// pixel below them. Both pictures 24-bit.
#pragma once

#include "base/wintypes.h"
#include "screen/image/picture.h"

// The source is the rectangle `area` (inclusive) of `picture`, read in place;
// where it leaves the picture its pixels have the colour `outside`. True and
// the top-left corner of the first place, relative to the area.
//
// The work is bounded by the picture, not by the area: places that lie
// wholly outside the picture all see the same pixels, so the first of them
// stands for all. An area with a side beyond Picture::kMaxSide, or whose
// part on the picture with the template's margin would take more than
// Picture::kMaxBytes to hold, finds nothing.
bool ScanForTemplate(const Picture& picture, RECT area, const Picture& templ, int t,
                     int allowance, POINT& top_left, COLORREF outside = RGB(0, 0, 0));

// The same over a whole picture, written as the rule reads and nothing
// more: each place compared pixel by pixel until its mismatches exceed the
// allowance. Tests and the benchmark hold ScanForTemplate against it.
bool ScanForTemplatePlain(const Picture& source, const Picture& templ, int t, int allowance,
                          POINT& top_left);
