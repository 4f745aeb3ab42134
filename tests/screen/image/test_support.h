// Small helpers of the image tests: pictures drawn from text, a tolerance
// that is reset on every way out, and a temporary folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "screen/image/color_match.h"
#include "screen/image/picture.h"

// One character per pixel, one string per row from the top; characters not
// in the map are black.
inline Picture PictureFromText(const std::vector<std::string>& rows,
                               const std::map<char, COLORREF>& colors) {
  Picture p(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      auto it = colors.find(rows[y][x]);
      p.SetPixel(x, y, it == colors.end() ? RGB(0, 0, 0) : it->second);
    }
  }
  return p;
}

class ScopedTolerance {
 public:
  explicit ScopedTolerance(int t) { ColorTolerance = t; }
  ~ScopedTolerance() { ColorTolerance = 0; }
};

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
 public:
  TempFolder() {
    std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int n = 0;; ++n) {
      path_ = base / ("tw_image_test_" + std::to_string(n));
      if (std::filesystem::create_directory(path_)) break;
    }
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
