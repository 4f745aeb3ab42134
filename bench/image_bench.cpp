// The searches that run on every screen read, on one synthetic 849 x 601
// window capture: felt with a gentle gradient and noise, rows of cards with
// coloured marks, a frame band. The template searches look in a 424 x 300
// region for a 19 x 19, a 76 x 14 and two wide templates (146 x 9 and
// 140 x 11, whose 20 % allowance passes 255 pixels), once for one that is
// absent and once for one placed near the region's end (so nearly every
// place is tried either way), at ColorTolerance 25. OpenCV's matchTemplate
// (TM_SQDIFF) with a threshold test over the same region and template is
// the reference; a table of ratios to it follows the figures.
//
// Before timing, every search's result (found or not, and the point) is
// checked against the plain form of the rule.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "screen/image/capture.h"
#include "screen/image/color_count.h"
#include "screen/image/color_match.h"
#include "screen/image/fingerprint.h"
#include "screen/image/template_scan.h"
#include "screen/image/template_search.h"

namespace {

constexpr int kTolerance = 25;
constexpr RECT kRegion = {200, 150, 623, 449};  // 424 x 300

uint8_t Clamp(int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

void FillRect(Picture& p, int l, int t, int r, int b, COLORREF c) {
  for (int y = t; y <= b; ++y) {
    for (int x = l; x <= r; ++x) {
      if (p.contains(x, y)) p.SetPixel(x, y, c);
    }
  }
}

Picture MakeCapture() {
  std::mt19937 random(2024);
  Picture p(849, 601);
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      int noise = static_cast<int>(random() % 7) - 3;
      p.SetPixel(x, y, RGB(Clamp(28 + noise), Clamp(100 + y / 12 + noise), Clamp(48 + x / 40)));
    }
  }
  FillRect(p, 0, 0, 848, 40, RGB(120, 130, 150));  // frame band
  FillRect(p, 0, 41, 848, 43, RGB(60, 60, 70));
  const COLORREF marks[] = {RGB(0, 0, 0), RGB(200, 20, 30)};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 8; ++col) {
      int l = 20 + col * 102, t = 70 + row * 130 + (col % 2) * 20;
      FillRect(p, l, t, l + 70, t + 95, RGB(252, 252, 250));
      FillRect(p, l, t, l + 70, t, RGB(150, 150, 150));
      FillRect(p, l, t + 95, l + 70, t + 95, RGB(150, 150, 150));
      COLORREF ink = marks[(row + col) % 2];
      for (int n = 0; n < 40; ++n) {
        int x = l + 4 + static_cast<int>(random() % 12), y = t + 4 + static_cast<int>(random() % 20);
        FillRect(p, x, y, x + 1, y + 1, ink);
      }
      FillRect(p, l + 25, t + 35, l + 45, t + 60, ink);
    }
  }
  return p;
}

// A picture of smooth colour rings: nothing like it is on the capture.
Picture MakeMarker(int w, int h, int seed) {
  std::mt19937 random(seed);
  Picture m(w, h);
  int base_r = 80 + static_cast<int>(random() % 100), base_b = 60 + static_cast<int>(random() % 120);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int ring = ((x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2)) % 97;
      m.SetPixel(x, y, RGB(Clamp(base_r + ring), Clamp(255 - ring * 2), Clamp(base_b + (x * 13 + y * 7) % 60)));
    }
  }
  return m;
}

void Paste(Picture& into, const Picture& what, int x, int y) {
  for (int j = 0; j < what.height(); ++j) {
    for (int i = 0; i < what.width(); ++i) into.SetPixel(x + i, y + j, what.GetPixel(i, j));
  }
}

struct Scene {
  Picture capture = MakeCapture();
  std::map<std::string, Picture> templates;
  Scene() {
    const int rw = kRegion.right - kRegion.left + 1, rh = kRegion.bottom - kRegion.top + 1;
    Picture small = MakeMarker(19, 19, 1), wide = MakeMarker(76, 14, 2);
    Picture wider = MakeMarker(146, 9, 5), widest = MakeMarker(140, 11, 6);
    Paste(capture, small, kRegion.left + rw - 19 - 6, kRegion.top + rh - 19 - 2);
    Paste(capture, wide, kRegion.left + rw - 76 - 30, kRegion.top + rh - 14 - 1);
    Paste(capture, wider, kRegion.left + 10, kRegion.top + rh - 9 - 3);
    Paste(capture, widest, kRegion.left + 160, kRegion.top + rh - 11 - 20);
    templates["19x19 present"] = small;
    templates["76x14 present"] = wide;
    templates["146x9 present"] = wider;
    templates["140x11 present"] = widest;
    templates["19x19 absent"] = MakeMarker(19, 19, 3);
    templates["76x14 absent"] = MakeMarker(76, 14, 4);
    templates["146x9 absent"] = MakeMarker(146, 9, 9);
    templates["140x11 absent"] = MakeMarker(140, 11, 8);
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

// The search under test, held against the plain rule: the same answer, and
// found exactly when the template was placed.
void CheckAgainstTheRule(const std::string& name, int percent) {
  Scene& s = TheScene();
  const Picture& templ = s.templates.at(name);
  WindowCapture = s.capture;
  ColorTolerance = kTolerance;
  POINT fast{-1, -1};
  bool found = FindTemplateFuzzyInWindow(nullptr, templ, fast, kRegion.left, kRegion.top,
                                         kRegion.right, kRegion.bottom, false, false, percent);
  Picture region;
  CropBitmap(s.capture, kRegion.left, kRegion.top, kRegion.right, kRegion.bottom, region);
  POINT corner{-1, -1};
  bool expected = ScanForTemplatePlain(region, templ, kTolerance,
                                       FuzzyAllowance(percent, templ.width() * templ.height()), corner);
  ColorTolerance = 0;
  POINT point{corner.x + templ.width() / 2 + kRegion.left, corner.y + templ.height() / 2 + kRegion.top};
  bool placed = name.find("present") != std::string::npos;
  if (found != expected || found != placed || (found && (fast.x != point.x || fast.y != point.y))) {
    std::fprintf(stderr, "%s at %d %%: the search disagrees with the rule\n", name.c_str(), percent);
    std::exit(1);
  }
}

void BM_FindTemplate(benchmark::State& state, std::string name, int percent) {
  CheckAgainstTheRule(name, percent);
  const Picture& templ = TheScene().templates.at(name);
  WindowCapture = TheScene().capture;
  for (auto _ : state) {
    ColorTolerance = kTolerance;
    POINT out{};
    bool found = percent == 0 ? FindTemplateInWindow(nullptr, templ, out, kRegion.left, kRegion.top,
                                                     kRegion.right, kRegion.bottom, false, false)
                              : FindTemplateFuzzyInWindow(nullptr, templ, out, kRegion.left,
                                                          kRegion.top, kRegion.right,
                                                          kRegion.bottom, false, false, percent);
    ColorTolerance = 0;
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(out);
  }
}

// OpenCV: the sum of squared differences at every place, then the first
// place in row order within the threshold (every channel 25 off).
void BM_OpenCvMatchTemplate(benchmark::State& state, std::string name) {
  const Picture& capture = TheScene().capture;
  const Picture& templ = TheScene().templates.at(name);
  cv::Mat whole(capture.height(), capture.width(), CV_8UC3, const_cast<uint8_t*>(capture.row(0)),
                capture.stride());
  cv::Mat region = whole(cv::Rect(kRegion.left, kRegion.top, kRegion.right - kRegion.left + 1,
                                  kRegion.bottom - kRegion.top + 1));
  cv::Mat t(templ.height(), templ.width(), CV_8UC3, const_cast<uint8_t*>(templ.row(0)), templ.stride());
  const float threshold = static_cast<float>(templ.width() * templ.height() * 3 * kTolerance * kTolerance);
  cv::Mat scores;
  for (auto _ : state) {
    cv::matchTemplate(region, t, scores, cv::TM_SQDIFF);
    cv::Point hit(-1, -1);
    for (int y = 0; y < scores.rows && hit.x < 0; ++y) {
      const float* row = scores.ptr<float>(y);
      for (int x = 0; x < scores.cols; ++x) {
        if (row[x] <= threshold) {
          hit = cv::Point(x, y);
          break;
        }
      }
    }
    benchmark::DoNotOptimize(hit);
  }
}

void BM_CountColorPixelsInWindow(benchmark::State& state) {
  WindowCapture = TheScene().capture;
  for (auto _ : state) {
    int n = CountColorPixelsInWindow(nullptr, RGB(252, 252, 250), 300, 200, 319, 214, 25);
    benchmark::DoNotOptimize(n);
  }
}

void BM_BitmapFingerprint(benchmark::State& state) {
  Picture crop;
  CropBitmap(TheScene().capture, 400, 300, 426, 306, crop);
  for (auto _ : state) {
    DWORD fp = 0;
    benchmark::DoNotOptimize(BitmapFingerprint(crop, fp));
    benchmark::DoNotOptimize(fp);
  }
}

// Keeps each benchmark's time per iteration for the table of ratios, under
// the benchmark's own name: the median when repetitions report aggregates
// (with or without their single runs), else the last run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, as the library's own reporter does.
  RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

  std::map<std::string, double> ns;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.run_type == Run::RT_Aggregate && !median) continue;  // mean, spread: not a time to take
      const std::string name = r.run_name.str();
      if (!median && medians_.count(name) != 0) continue;
      if (median) medians_.insert(name);
      ns[name] = r.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
  }

 private:
  std::set<std::string> medians_;
};

const char* const kCases[] = {"19x19 absent", "19x19 present", "76x14 absent", "76x14 present",
                              "146x9 absent", "146x9 present", "140x11 absent", "140x11 present"};
const int kPercents[] = {0, 5, 15, 20};

std::string SearchName(const std::string& c, int percent) {
  return "FindTemplate" + std::string(percent ? "Fuzzy " + std::to_string(percent) + "%" : "") + "/" + c;
}

}  // namespace

int main(int argc, char** argv) {
  for (const char* c : kCases) {
    for (int percent : kPercents) {
      benchmark::RegisterBenchmark(SearchName(c, percent).c_str(), BM_FindTemplate, std::string(c), percent)
          ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark((std::string("OpenCV matchTemplate/") + c).c_str(),
                                 BM_OpenCvMatchTemplate, std::string(c))
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("CountColorPixelsInWindow/20x15", BM_CountColorPixelsInWindow);
  benchmark::RegisterBenchmark("BitmapFingerprint/27x7", BM_BitmapFingerprint);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nSearch of a 424 x 300 region, tolerance %d: time, and how many times faster than "
              "OpenCV matchTemplate with the same template\n", kTolerance);
  for (const char* c : kCases) {
    auto ref = reporter.ns.find(std::string("OpenCV matchTemplate/") + c);
    if (ref == reporter.ns.end()) continue;
    std::printf("  %-14s OpenCV %9.1f us\n", c, ref->second / 1000);
    const Picture& templ = TheScene().templates.at(c);
    for (int percent : kPercents) {
      auto ours = reporter.ns.find(SearchName(c, percent));
      if (ours == reporter.ns.end()) continue;
      const std::string what =
          percent ? "fuzzy " + std::to_string(percent) + " % (" +
                        std::to_string(FuzzyAllowance(percent, templ.width() * templ.height())) + ")"
                  : "exact";
      std::printf("    %-22s %9.1f us  %6.1fx\n", what.c_str(), ours->second / 1000,
                  ref->second / ours->second);
    }
  }
  benchmark::Shutdown();
  return 0;
}
