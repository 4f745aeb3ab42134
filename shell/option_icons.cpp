#include "shell/option_icons.h"

#include "framework/app.h"
#include "res/resource.h"

HICON BrowseIcon = nullptr;
HICON TestSoundIcon = nullptr;

namespace {
HICON LoadSmallIcon(int id) {
  return static_cast<HICON>(LoadImageA(ResourceModule(), MAKEINTRESOURCEA(id), IMAGE_ICON, 16, 16, 0));
}
}  // namespace

void LoadOptionIcons() {
  if (BrowseIcon == nullptr) BrowseIcon = LoadSmallIcon(IDI_BROWSE);
  if (TestSoundIcon == nullptr) TestSoundIcon = LoadSmallIcon(IDI_TEST_SOUND);
}
