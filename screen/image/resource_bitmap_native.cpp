#include <string>

#include "screen/image/bmp_file.h"
#include "screen/image/resource_bitmap.h"
#include "screen/image/resource_decode.h"

namespace {

std::string& Folder() {
  static std::string folder = TW_BITMAP_RESOURCE_DIR;
  return folder;
}

}  // namespace

void SetBitmapResourceFolder(const std::string& folder) {
  Folder() = folder;
  ForgetBitmapResources();
}

Picture DecodeBitmapResource(int id) {
  Picture p;
  ReadBmpFile(Folder() + "/" + std::to_string(id) + ".bmp", p);
  return ToTrueColor(p);
}
