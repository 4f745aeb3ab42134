// The page as the browser shows it in its render area: the practice page
// (848 x 600) at the render area's top left corner, drawn scaled by the
// zoom, and page background beyond it. View coordinates count from the
// render area's top left pixel.
#pragma once

#include "base/wintypes.h"
#include "screen/image/picture.h"

namespace practice {

// The render area's picture: view pixel (vx, vy) shows page pixel
// (vx * 100 / zoom, vy * 100 / zoom), or the page background when that lies
// outside the page.
Picture ComposeView(const Picture& page, int width, int height, int zoom);

// The page point under a view point (mouse input goes through the zoom).
POINT ViewToPage(POINT view, int zoom);

}  // namespace practice
