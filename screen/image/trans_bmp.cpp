#include "screen/image/trans_bmp.h"

CTransBmp ElementCaptures[kElementCaptureSlots];
CTransBmp BoardThumbnail;
RECT BoardThumbnailRect = {0, 0, 0, 0};

Picture CTransBmp::CreateFilledCopy(COLORREF fill) const {
  Picture copy = picture_;
  for (int y = 0; y < copy.height(); ++y) {
    for (int x = 0; x < copy.width(); ++x) {
      if (copy.GetPixel(x, y) == kTransparentColor) copy.SetPixel(x, y, fill);
    }
  }
  return copy;
}
