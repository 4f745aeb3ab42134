#include "screen/image/picture_tools.h"

#include "screen/image/bmp_file.h"
#include "screen/image/picture_transforms.h"
#include "screen/image/resource_bitmap.h"

bool GrayscaleCopy(const Picture& bitmap, Picture& out) {
  out = Greyscale(bitmap);
  return true;
}

bool SaveResourceGrayscale(int resourceId, const std::string& fileName) {
  const Picture picture = LoadBitmapResource(resourceId);
  if (picture.empty()) return false;
  return SaveBitmapFile(Greyscale(picture), fileName);
}

bool FlipMirrorBitmap(Picture& slot, int type) {
  switch (type) {
    case 1:
      slot = FlipVertical(slot);
      break;
    case 2:
      slot = Mirror(slot);
      break;
    case 3:
      slot = RotateHalf(slot);
      break;
    default:
      slot = ToTrueColor(slot);
      break;
  }
  return true;
}

bool RotateBitmap(Picture& slot, int angle) {
  switch (angle) {
    case 90:
      slot = RotateClockwise(slot);
      return true;
    case 180:
      slot = RotateHalf(slot);
      return true;
    case 270:
      slot = RotateCounterClockwise(slot);
      return true;
    default:
      return false;
  }
}

bool RotateBitmapByAngle(Picture& slot, float angle) {
  slot = Rotate(slot, angle);
  return true;
}

bool MixBitmaps(const Picture& a, const Picture& b, Picture& out, int threshold, int dx, int dy) {
  out = MixXorThreshold(a, b, dx, dy, threshold);
  return true;
}

bool MixResource(int resourceId, const Picture& b, Picture& out, int threshold, int dx, int dy) {
  return MixBitmaps(LoadBitmapResource(resourceId), b, out, threshold, dx, dy);
}
