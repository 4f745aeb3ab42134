#include "practice/browser/browser_options.h"

#include <cerrno>
#include <cstdlib>

namespace practice {

namespace {

bool ParseInt(const std::string& s, long min, long max, int* out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < min || v > max) return false;
  *out = static_cast<int>(v);
  return true;
}

bool ParseUnsigned(const std::string& s, uint32_t* out) {
  if (s.empty() || s[0] == '-') return false;
  errno = 0;
  char* end = nullptr;
  unsigned long long v = std::strtoull(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v > 0xFFFFFFFFull) return false;
  *out = static_cast<uint32_t>(v);
  return true;
}

// "A<sep>B" into two ints within the range.
bool ParsePair(const std::string& s, char sep, long min, long max, int* a, int* b) {
  size_t at = s.find(sep);
  if (at == std::string::npos) return false;
  return ParseInt(s.substr(0, at), min, max, a) && ParseInt(s.substr(at + 1), min, max, b);
}

constexpr long kBig = 100000;

const char* const kNames[] = {
    "--seed",  "--first-deal", "--board-look", "--dialog-look", "--results-look",
    "--site-look", "--origin", "--noise", "--noise-seed", "--size", "--zoom", "--pos",
    "--class", "--render-class", "--title", "--log", "--truth", "--paint-delay",
};

bool Known(const std::string& name) {
  for (const char* n : kNames) {
    if (name == n) return true;
  }
  return false;
}

}  // namespace

bool ParseBrowserOptions(const std::vector<std::string>& args, BrowserOptions* out,
                         std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    if (name.rfind("--", 0) != 0) {
      *error = "unknown argument: " + name;
      return false;
    }
    size_t eq = name.find('=');
    if (eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    if (!Known(name)) {
      *error = "unknown option: " + name;
      return false;
    }
    if (eq == std::string::npos) {
      if (i + 1 >= args.size()) {
        *error = name + " needs a value";
        return false;
      }
      value = args[++i];
    }
    PracticeOptions& b = out->board;
    bool ok = true;
    if (name == "--seed") {
      ok = ParseUnsigned(value, &b.seed);
    } else if (name == "--first-deal") {
      ok = ParseInt(value, 0, kBig * 100, &b.first_deal);
    } else if (name == "--board-look") {
      ok = ParseInt(value, -1, kBoardLooks - 1, &b.looks.board);
    } else if (name == "--dialog-look") {
      ok = ParseInt(value, -1, kDialogLooks - 1, &b.looks.dialog);
    } else if (name == "--results-look") {
      ok = ParseInt(value, -1, kResultsLooks - 1, &b.looks.results);
    } else if (name == "--site-look") {
      ok = ParseInt(value, -1, kSiteLooks - 1, &b.looks.site);
    } else if (name == "--origin") {
      ok = ParsePair(value, ',', 0, kBig, &b.origin_x, &b.origin_y);
    } else if (name == "--noise") {
      ok = ParseInt(value, 0, 255, &b.noise);
    } else if (name == "--noise-seed") {
      ok = ParseUnsigned(value, &b.noise_seed);
    } else if (name == "--size") {
      ok = ParsePair(value, 'x', 1, 8000, &out->render_width, &out->render_height);
    } else if (name == "--zoom") {
      ok = ParseInt(value, kMinZoom, kMaxZoom, &out->zoom);
    } else if (name == "--pos") {
      ok = ParsePair(value, ',', -kBig, kBig, &out->left, &out->top);
    } else if (name == "--class") {
      ok = !value.empty();
      out->window_class = value;
    } else if (name == "--render-class") {
      ok = !value.empty();
      out->render_class = value;
    } else if (name == "--title") {
      out->title = value;
    } else if (name == "--log") {
      out->log_path = value;
    } else if (name == "--truth") {
      out->truth_path = value;
    } else if (name == "--paint-delay") {
      ok = ParseInt(value, 0, 10000, &out->paint_delay);
    }
    if (!ok) {
      *error = "bad value for " + name + ": " + value;
      return false;
    }
  }
  return true;
}

}  // namespace practice
