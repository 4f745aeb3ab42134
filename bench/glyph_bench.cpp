// Reading card marks against a glyph table of the real size: 316 glyphs in
// the eight sections, with each font's glyph count and sizes. The records
// are random strokes (a fixed seed), which costs the same to compare as the
// game's glyphs: every record of the section is scored for every glyph.
//
// A screen read of the card board reads, at the most, 13 x 7 tableau
// positions, 3 waste slots and 4 foundations, each a rank box and a suit box
// (about 20 x 15 pixels) in up to two colours: 392 box reads.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "screen/glyph/glyph_code.h"
#include "screen/glyph/glyph_fonts.h"
#include "screen/glyph/glyph_sections.h"
#include "screen/glyph/text_recog.h"

namespace {

constexpr COLORREF kInk = 0x000000;
constexpr COLORREF kRed = 0x0000CC;
constexpr COLORREF kPaper = 0xFFFFFF;

struct FontShape {
  int id, glyphs, min_w, max_w, min_h, max_h;
};
const FontShape kShapes[] = {
    {FontDigits, 45, 6, 10, 9, 13},         {FontTableauRank, 139, 10, 18, 12, 14},
    {FontTableauSuit, 20, 13, 14, 9, 10},   {FontTableauSuitCrop, 26, 16, 17, 11, 13},
    {FontWasteRank, 38, 6, 16, 13, 13},     {FontFoundationSuit, 4, 13, 14, 10, 10},
    {FontFoundationRank, 35, 10, 18, 13, 14}, {FontWasteSuit, 9, 13, 14, 9, 9},
};

// A glyph of random strokes: one or two ink runs per row, ink in every
// column but the empty first and last, so that it reads as one glyph.
Picture RandomGlyph(std::mt19937& rng, int w, int h) {
  Picture p(w, h);
  p.Fill(kPaper);
  for (int y = 0; y < h; ++y) {
    int strokes = 1 + static_cast<int>(rng() % 2);
    for (int s = 0; s < strokes; ++s) {
      int a = 1 + static_cast<int>(rng() % (w - 2));
      int b = a + static_cast<int>(rng() % (w - 1 - a));
      for (int x = a; x <= b; ++x) p.SetPixel(x, y, kInk);
    }
  }
  for (int x = 1; x < w - 1; ++x) p.SetPixel(x, static_cast<int>(rng() % h), kInk);
  return p;
}

struct BenchTable {
  std::vector<int> values;
  std::vector<Picture> tableau_ranks;  // the pictures of FontTableauRank's records
  std::vector<Picture> tableau_suits;
};

BenchTable MakeTable() {
  std::mt19937 rng(1234);
  BenchTable t;
  for (const FontShape& f : kShapes) {
    const GlyphFont* font = FindGlyphFont(f.id);
    t.values.insert(t.values.end(), {f.id, font->threshold, 0});
    for (int g = 0; g < f.glyphs; ++g) {
      int w = f.min_w + static_cast<int>(rng() % (f.max_w - f.min_w + 1));
      int h = f.min_h + static_cast<int>(rng() % (f.max_h - f.min_h + 1));
      Picture p = RandomGlyph(rng, w, h);
      std::vector<int> code = GlyphCode(p, kPaper);
      code.back() = GlyphLabelFor(font->labels[g % std::char_traits<char>::length(font->labels)]);
      t.values.insert(t.values.end(), code.begin(), code.end());
      if (f.id == FontTableauRank) t.tableau_ranks.push_back(p);
      if (f.id == FontTableauSuit) t.tableau_suits.push_back(p);
    }
    t.values.push_back(kGlyphSectionEnd);
  }
  return t;
}

const BenchTable& Table() {
  static const BenchTable table = MakeTable();
  return table;
}

// A 20 x 15 box on white with the glyph drawn at (2, 1) in the ink colour.
Picture Box(const Picture& glyph, COLORREF ink) {
  Picture box(20, 15);
  box.Fill(kPaper);
  for (int y = 0; y < glyph.height() && y + 1 < box.height(); ++y) {
    for (int x = 0; x < glyph.width() && x + 2 < box.width(); ++x) {
      if (glyph.GetPixel(x, y) != kPaper) box.SetPixel(x + 2, y + 1, ink);
    }
  }
  return box;
}

std::string ReadBox(TextRecog& recog, const Picture& box, COLORREF ink) {
  RECT area{0, 0, box.width() - 1, box.height() - 1};
  return recog.ReadTextFromBitmap(area, box, ink, kPaper, false, 0, 1, true);
}

// One box holding the glyph in black, read in the colour `read`.
void ReadOneBox(benchmark::State& state, int font, const Picture& glyph, COLORREF read) {
  GlyphSections sections(Table().values);
  TextRecog recog(sections);
  recog.Init(nullptr, 0, 0, font);
  Picture box = Box(glyph, kInk);
  std::string text;
  for (auto _ : state) {
    text = ReadBox(recog, box, read);
    benchmark::DoNotOptimize(text);
  }
  state.counters["glyphs"] = static_cast<double>(text.size());
}

void BM_RankBox(benchmark::State& state) {
  ReadOneBox(state, FontTableauRank, Table().tableau_ranks[70], kInk);
}
BENCHMARK(BM_RankBox);

void BM_SuitBox(benchmark::State& state) {
  ReadOneBox(state, FontTableauSuit, Table().tableau_suits[10], kInk);
}
BENCHMARK(BM_SuitBox);

// A box read in the colour its mark is not drawn in finds no glyph.
void BM_BoxInTheOtherColour(benchmark::State& state) {
  ReadOneBox(state, FontTableauRank, Table().tableau_ranks[70], kRed);
}
BENCHMARK(BM_BoxInTheOtherColour);

// 98 positions, each rank and suit box read in black and in red.
void BM_FullBoard(benchmark::State& state) {
  GlyphSections sections(Table().values);
  TextRecog recog(sections);
  std::vector<Picture> ranks, suits;
  for (int i = 0; i < 98; ++i) {
    COLORREF ink = i % 2 == 0 ? kInk : kRed;
    ranks.push_back(Box(Table().tableau_ranks[i % Table().tableau_ranks.size()], ink));
    suits.push_back(Box(Table().tableau_suits[i % Table().tableau_suits.size()], ink));
  }
  for (auto _ : state) {
    for (int i = 0; i < 98; ++i) {
      for (COLORREF ink : {kInk, kRed}) {
        recog.Init(nullptr, 0, 0, FontTableauRank);
        benchmark::DoNotOptimize(ReadBox(recog, ranks[i], ink));
        recog.Init(nullptr, 0, 0, FontTableauSuit);
        benchmark::DoNotOptimize(ReadBox(recog, suits[i], ink));
      }
    }
  }
  state.counters["per_box"] =
      benchmark::Counter(98 * 4, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["table_ints"] = static_cast<double>(Table().values.size());
}
BENCHMARK(BM_FullBoard)->Unit(benchmark::kMillisecond);

// What the section scan from index 0 would cost on every glyph, for the
// section that lies last in the table.
void BM_SectionScanFromIndexZero(benchmark::State& state) {
  const std::vector<int>& v = Table().values;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ScanGlyphSection(v.data(), static_cast<int>(v.size()), FontWasteSuit));
  }
}
BENCHMARK(BM_SectionScanFromIndexZero);

}  // namespace

BENCHMARK_MAIN();
