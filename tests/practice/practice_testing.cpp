#include "tests/practice/practice_testing.h"

#include <string>

#include "screen/image/bmp_file.h"
#include "screen/image/capture.h"
#include "screen/image/color_match.h"
#include "screen/image/template_search.h"

namespace practice_testing {

Picture LoadTemplate(int id) {
  Picture p;
  ReadBmpFile(std::string(TW_RES_DIR) + "/" + std::to_string(id) + ".bmp", p);
  return p;
}

bool SearchTemplate(const Picture& frame, const Picture& templ, practice::Box rect, int tolerance,
                    int percent, POINT* centre) {
  Picture crop;
  CropBitmap(frame, rect.left, rect.top, rect.right, rect.bottom, crop);
  ColorTolerance = tolerance;
  POINT hit{};
  bool found = FindTemplateFuzzy(crop, templ, hit, percent);
  ColorTolerance = 0;
  if (found) *centre = POINT{rect.left + hit.x, rect.top + hit.y};
  return found;
}

Picture InBrowserWindow(const Picture& page, int left, int top, int edge) {
  Picture w(page.width() + left + edge, page.height() + top + edge);
  w.Fill(RGB(222, 225, 230));
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) w.SetPixel(x + left, y + top, page.GetPixel(x, y));
  }
  return w;
}

}  // namespace practice_testing
