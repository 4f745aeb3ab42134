#include "screen/image/resource_bitmap.h"

#include <string>

#include "screen/image/bmp_file.h"

namespace {

std::string& Folder() {
  static std::string folder = TW_BITMAP_RESOURCE_DIR;
  return folder;
}

}  // namespace

void SetBitmapResourceFolder(const std::string& folder) { Folder() = folder; }

Picture LoadBitmapResource(int id) {
  if (id <= 0 || id > 0xFFFF) return Picture();
  Picture p;
  ReadBmpFile(Folder() + "/" + std::to_string(id) + ".bmp", p);
  return ToTrueColor(p);
}
