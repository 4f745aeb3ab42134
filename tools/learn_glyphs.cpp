// Learns the glyph table from the practice board's frames with the
// recogniser's own learn mode, and writes it as res/glyph_table.txt.
//
// Every glyph that the board draws where a card reader looks is read the way
// the reader reads it. When the reading is not the character the board
// drew, the same read runs again in learn mode, which logs the glyph's code
// in the table's record format; the code joins its font's section with the
// drawn character as its label. So the table holds a record only where the
// records before it did not already read the glyph right, in the order the
// glyphs were first met.
//
// Usage: learn_glyphs [--out FILE] [--check-only]
//   --check-only reads with the compiled table and reports its accuracy.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "practice/klondike.h"
#include "practice/practice_board.h"
#include "practice/scenarios.h"
#include "practice/truth.h"
#include "screen/game_screen.h"
#include "base/geometry.h"
#include "screen/glyph/glyph_fonts.h"
#include "screen/glyph/glyph_table.h"
#include "screen/image/capture.h"
#include "screen/image/color_count.h"
#include "base/debug_log.h"
#include "base/developer_output.h"
#include "tools/glyph_frames.h"

namespace {

// The table being learned: per font, its records in order.
struct LearnedTable {
  std::map<int, std::vector<std::vector<int>>> records;

  std::vector<int> Flatten() const {
    std::vector<int> flat;
    for (const GlyphFont& f : kGlyphFonts) {
      flat.push_back(f.id);
      flat.push_back(f.threshold);
      flat.push_back(0);
      auto it = records.find(f.id);
      if (it != records.end()) {
        for (const auto& r : it->second) flat.insert(flat.end(), r.begin(), r.end());
      }
      flat.push_back(kGlyphSectionEnd);
    }
    return flat;
  }
};

// The debug log lines written since the last call.
class LogReader {
 public:
  explicit LogReader(std::string path) : path_(std::move(path)) {}
  std::vector<std::string> NewLines() {
    std::vector<std::string> lines;
    std::ifstream in(path_);
    std::string line;
    size_t n = 0;
    while (std::getline(in, line)) {
      if (n++ >= seen_) lines.push_back(line);
    }
    seen_ = n;
    return lines;
  }

 private:
  std::string path_;
  size_t seen_ = 0;
};

// The record of a learn-mode log line "case 0x..: return 'new lett n' ; ,r,..,0,-1"
// with the label in place of the -1; empty when the line holds no code.
std::vector<int> RecordFromLogLine(const std::string& line, char label) {
  size_t at = line.find("; ,");
  if (at == std::string::npos) return {};
  std::vector<int> code;
  std::stringstream s(line.substr(at + 3));
  std::string field;
  while (std::getline(s, field, ',')) {
    if (!field.empty()) code.push_back(std::stoi(field));
  }
  if (code.empty() || code.back() != -1) return {};
  code.back() = GlyphLabelFor(label);
  return code;
}

bool RunsFit(const std::vector<int>& record) {
  for (int v : record) {
    if (v > kGlyphMaxRun) return false;
  }
  return true;
}

// The ink a mark is drawn in: the card colour with pixels in the box.
COLORREF InkOf(HWND window, const practice::Box& b) {
  int black = CountColorPixelsInWindow(window, kBlackCardInk, b.left, b.top, b.right, b.bottom,
                                       kCardInkTolerance);
  return black > 0 ? kBlackCardInk : kRedCardInk;
}

RECT ToRect(const practice::Box& b) { return RECT{b.left, b.top, b.right, b.bottom}; }

// Reads one drawn glyph the way its reader does.
char ReadAsTheReaderDoes(GameScreen& screen, const practice::GlyphTruth& g) {
  RECT box = ToRect(g.box);
  if (g.font == FontDigits) {
    // The number readers: white digits on a dark ground.
    screen.recogniser.Init(screen.GameWindow, 0, 0, FontDigits);
    std::string text = screen.recogniser.ReadText(box, 0xFFFFFF, 0x000000, screen.LearnGlyphs,
                                                  25, 1, true);
    for (char c : text) {
      if (c != '.') return c;
    }
    return '.';
  }
  COLORREF ink = InkOf(screen.GameWindow, g.box);
  switch (g.font) {
    case FontTableauRank:
      return screen.ReadTableauRank(box, ink, kCardInkTolerance);
    case FontTableauSuit:
      return screen.ReadTableauSuit(box, ink, kCardInkTolerance);
    case FontFoundationRank:
      return screen.ReadFoundationRank(box, ink, kCardInkTolerance);
    case FontFoundationSuit:
      return screen.ReadFoundationSuit(box, ink, kCardInkTolerance);
    case FontTableauSuitCrop:
      return screen.ReadSuitFromBitmap(FramedCrop(screen.GameWindow, box), RectAtOrigin(box), ink,
                                       kCardInkTolerance);
    case FontWasteRank:
      return screen.ReadWasteRank(FramedCrop(screen.GameWindow, box), RectAtOrigin(box), ink,
                                  kCardInkTolerance);
    case FontWasteSuit:
      return screen.ReadWasteSuit(FramedCrop(screen.GameWindow, box), RectAtOrigin(box), ink,
                                  kCardInkTolerance);
  }
  return '.';
}

struct Tally {
  std::map<int, int> read;
  std::map<int, int> wrong;
};

// Reads every drawn glyph of every frame; with a learner, adds what was
// misread. Returns the tally of the final reads.
Tally ReadFrames(const std::vector<GlyphFrame>& frames, LearnedTable* learner,
                 const GlyphSections* fixed, LogReader* log) {
  const HWND window = reinterpret_cast<HWND>(static_cast<intptr_t>(1));
  Tally tally;
  std::vector<int> flat;
  std::unique_ptr<GlyphSections> sections;
  // One screen per table; a screen frees the window capture when it goes.
  std::unique_ptr<GameScreen> screen;
  auto rebuild = [&] {
    screen.reset();
    if (learner) {
      flat = learner->Flatten();
      sections = std::make_unique<GlyphSections>(flat);
    }
    screen = std::make_unique<GameScreen>(learner ? *sections : *fixed);
    screen->GameWindow = window;
  };
  rebuild();
  int conflicts = 0;
  int too_wide = 0;

  for (const GlyphFrame& frame : frames) {
    WindowCapture = frame.picture;
    for (const practice::GlyphTruth& g : frame.glyphs) {
      char got = ReadAsTheReaderDoes(*screen, g);
      if (learner && got != g.character) {
        // Learn mode logs a picture once per run, but the same picture may
        // be wanted in another font's section: forget what was logged.
        SavedGlyphFingerprints.clear();
        screen->LearnGlyphs = true;
        ReadAsTheReaderDoes(*screen, g);
        screen->LearnGlyphs = false;
        bool added = false;
        for (const std::string& line : log->NewLines()) {
          std::vector<int> record = RecordFromLogLine(line, g.character);
          if (record.empty()) continue;
          if (!RunsFit(record)) {
            ++too_wide;
            continue;
          }
          learner->records[g.font].push_back(record);
          added = true;
        }
        if (added) {
          rebuild();
          WindowCapture = frame.picture;
          got = ReadAsTheReaderDoes(*screen, g);
        }
        if (got != g.character) ++conflicts;
      }
      ++tally.read[g.font];
      if (got != g.character) ++tally.wrong[g.font];
    }
  }
  if (learner) {
    std::printf("glyphs that learning could not fix: %d; codes with a run over %d: %d\n",
                conflicts, kGlyphMaxRun, too_wide);
  }
  return tally;
}

void PrintTally(const char* title, const Tally& t) {
  std::printf("%s\n", title);
  int all = 0;
  int bad = 0;
  for (const GlyphFont& f : kGlyphFonts) {
    auto r = t.read.find(f.id);
    int n = r == t.read.end() ? 0 : r->second;
    auto w = t.wrong.find(f.id);
    int e = w == t.wrong.end() ? 0 : w->second;
    all += n;
    bad += e;
    std::printf("  font %d: %6d read, %4d wrong\n", f.id, n, e);
  }
  std::printf("  all:       %6d read, %4d wrong\n", all, bad);
}

std::string TableHeader(const std::string& path) {
  // The format description at the top of the current file stays.
  std::ifstream in(path);
  std::string header;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] != '#') break;
    header += line + "\n";
  }
  return header;
}

bool WriteTable(const std::string& path, const LearnedTable& t) {
  std::string header = TableHeader(path);
  std::ofstream out(path, std::ios::trunc);
  if (!out) return false;
  out << header;
  for (const GlyphFont& f : kGlyphFonts) {
    out << f.id << "," << f.threshold << ",0\n";
    auto it = t.records.find(f.id);
    if (it != t.records.end()) {
      for (const auto& r : it->second) {
        for (int v : r) out << "," << v;
        out << "\n";
      }
    }
    out << kGlyphSectionEnd << "\n\n";
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::string out_path = std::string(TW_SOURCE_DIR) + "/res/glyph_table.txt";
  bool check_only = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out_path = argv[++i];
    } else if (std::strcmp(argv[i], "--check-only") == 0) {
      check_only = true;
    } else {
      std::fprintf(stderr, "usage: learn_glyphs [--out FILE] [--check-only]\n");
      return 2;
    }
  }

  if (check_only) {
    Tally t = ReadFrames(GlyphFrames(/*noise=*/true), nullptr, &GlyphTableSections(), nullptr);
    PrintTally("compiled table, frames with noise:", t);
    int wrong = 0;
    for (auto& [font, n] : t.wrong) wrong += n;
    return wrong == 0 ? 0 : 1;
  }

  std::string log_path = out_path + ".learn.log";
  std::remove(log_path.c_str());
  SetDebugLogPath(log_path);
  SetDeveloperOutputFolder("");
  LogReader log(log_path);

  LearnedTable learned;
  std::vector<GlyphFrame> clean = GlyphFrames(/*noise=*/false);
  PrintTally("learning, frames without noise:", ReadFrames(clean, &learned, nullptr, &log));

  std::vector<int> flat = learned.Flatten();
  GlyphSections sections(flat);
  PrintTally("learned table, frames with noise:",
             ReadFrames(GlyphFrames(/*noise=*/true), nullptr, &sections, nullptr));
  int records = 0;
  for (auto& [font, list] : learned.records) records += static_cast<int>(list.size());
  std::printf("records: %d, table size: %zu ints\n", records, flat.size());

  std::remove(log_path.c_str());
  if (!WriteTable(out_path, learned)) {
    std::fprintf(stderr, "learn_glyphs: cannot write %s\n", out_path.c_str());
    return 1;
  }
  std::printf("wrote %s\n", out_path.c_str());
  return 0;
}
