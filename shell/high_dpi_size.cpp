#include "shell/high_dpi_size.h"

bool HighDpiWindowSize(int s, int skin_w, int skin_h, DialogSize* out) {
  if (s < kHighDpiSum) return false;
  const double k = s >= 290 ? 1.39 : s >= 242 ? 1.21 : 1.18;
  out->width = static_cast<int>(skin_w * 1.03);
  out->height = static_cast<int>(skin_h * k);
  return true;
}
