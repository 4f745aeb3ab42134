// The scan under every template search: the first place of the template in
// the source, in row order (rows from the top, each from the left), where at
// most `allowance` template pixels fall outside tolerance t of the source
// pixel below them. Both pictures 24-bit.
#pragma once

#include "base/wintypes.h"
#include "screen/image/picture.h"

// The source is the rectangle `area` (inclusive) of `picture`, read in place;
// where it leaves the picture its pixels are black. True and the top-left
// corner of the first place, relative to the area.
bool ScanForTemplate(const Picture& picture, RECT area, const Picture& templ, int t,
                     int allowance, POINT& top_left);

// The same over a whole picture, written as the rule reads and nothing
// more: each place compared pixel by pixel until its mismatches exceed the
// allowance. ScanForTemplate falls back on it where its lanes cannot hold
// the allowance; tests and the benchmark hold the two against each other.
bool ScanForTemplatePlain(const Picture& source, const Picture& templ, int t, int allowance,
                          POINT& top_left);
