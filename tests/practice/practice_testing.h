// Helpers of the practice board's tests: the committed template pictures and
// the template search as the screen reader runs it on a frame.
#pragma once

#include "base/wintypes.h"
#include "practice/layout.h"
#include "screen/image/picture.h"

namespace practice_testing {

// res/<id>.bmp; the empty picture when it is missing.
Picture LoadTemplate(int id);

// The screen reader's search: the template sought in the page rectangle of
// the frame with per-channel tolerance `tolerance`, exact (percent 0) or
// allowing `percent` per cent of its pixels off. True and the match point.
bool SearchTemplate(const Picture& frame, const Picture& templ, practice::Box rect, int tolerance,
                    int percent, POINT* centre);

// The page placed in a browser-like window: `left` and `top` pixels of frame
// on those sides and `edge` on the other two, as Chrome frames its page.
Picture InBrowserWindow(const Picture& page, int left, int top, int edge);

}  // namespace practice_testing
