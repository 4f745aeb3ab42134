// A fresh folder under the system's temporary folder, removed with
// everything in it when the object goes. Tests write only here.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::string name = "tw_test_" + std::to_string(stamp) + "_" + std::to_string(std::random_device()());
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder with a trailing separator, as the program's folders are, and
  // without one.
  std::string folder() const { return (path_ / "").string(); }
  std::string path() const { return path_.string(); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

  // The whole file as text ("" when missing), line ends as "\n" whichever
  // way the platform writes them.
  std::string Read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    std::string out;
    for (char c : text) {
      if (c != '\r') out += c;
    }
    return out;
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(file(name), std::ios::binary) << text;
  }

 private:
  std::filesystem::path path_;
};
