// The screens between deals: the grey-framed dialog (screen 1), the white
// score panel (screen 2) and the blue results panel (screen 3).
#include <algorithm>
#include <string>

#include "practice/colors.h"
#include "practice/draw.h"
#include "practice/element_templates.h"
#include "practice/render.h"

namespace practice {

namespace {

constexpr COLORREF kBackdrop = RGB(40, 48, 72);
constexpr COLORREF kStripBlack = RGB(0, 0, 0);
// The least coverage a digit pixel needs to be drawn. The score digits are
// drawn without anti-aliasing: a reader takes only near-white pixels as ink
// and cuts glyphs at columns without ink, so the faint thin arcs of an
// anti-aliased 0, 6 or 9 left an empty column inside the digit, which then
// read as two pieces (the left one alike for 0 and 6).
constexpr int kDigitCoverage = 96;
constexpr COLORREF kCaptionDark = 0x212121;

// Grey levels of the dialog frame's band, from its outer edge inwards, per
// look: light, darker and dark. The stripes make its corner unmistakable;
// the dark look's nine levels lie 18 apart, so that a copy of its corner
// shifted by any number of rows or columns differs from it in every stripe
// by more than that marker's tolerance of 15.
constexpr int kDialogBand[3][9] = {
    {96, 206, 176, 146, 196, 166, 136, 186, 116},
    {56, 166, 136, 106, 156, 126, 96, 146, 76},
    {6, 114, 42, 150, 24, 96, 60, 132, 78},
};
constexpr COLORREF kDialogPanel[3] = {RGB(236, 238, 242), RGB(200, 204, 212), RGB(200, 204, 212)};
constexpr COLORREF kDialogText[3] = {RGB(40, 44, 56), RGB(30, 32, 44), RGB(30, 32, 44)};
// The two looks of the cyan buttons differ by more than the buttons'
// detectors' tolerances (up to 45).
constexpr COLORREF kCyan[2] = {RGB(40, 190, 226), RGB(0, 136, 168)};
constexpr COLORREF kCyanBorder[2] = {RGB(0, 96, 130), RGB(0, 56, 86)};

void DrawBackdrop(Picture& p, POINT o) {
  FillRoundBox(p, At(kBoardFrame, o), kFrameRadius, kBackdrop);
}

void DrawCrispGlyph(Picture& p, const AtlasGlyph& g, int pen_x, int baseline, COLORREF c) {
  Box box = GlyphBox(g, pen_x, baseline);
  for (int y = 0; y < g.height; ++y) {
    for (int x = 0; x < g.width; ++x) {
      if (GlyphAlpha(g, x, y) < kDigitCoverage) continue;
      int px = box.left + x, py = box.top + y;
      if (px >= 0 && py >= 0 && px < p.width() && py < p.height()) p.SetPixel(px, py, c);
    }
  }
}

// White digits on a black strip, with a caption above it.
void DrawScoreStrip(Picture& p, Box strip, const char* label, int value, COLORREF label_color) {
  DrawTextCentred(p, GlyphSet::kCaption, label, (strip.left + strip.right + 1) / 2, strip.top - 6,
                  label_color);
  FillRoundBox(p, strip, 5, kStripBlack);
  for (const PlacedGlyph& d : ScoreDigitLayout(strip, value)) {
    DrawCrispGlyph(p, *d.glyph, d.pen_x, d.baseline, kWhite);
  }
}

}  // namespace

std::vector<PlacedGlyph> ScoreDigitLayout(Box strip, int value) {
  std::string digits = std::to_string(value);
  std::vector<PlacedGlyph> out;
  int width = 0;
  // Right end (exclusive) of the last glyph's alpha map: the next one starts
  // at least one empty column after it.
  int ink_end = 0;
  for (size_t i = 0; i < digits.size(); ++i) {
    const AtlasGlyph* g = FindAtlasGlyph(GlyphSet::kDigits, digits[i],
                                         static_cast<int>((i + value) % kGlyphPhases));
    if (!g) continue;
    int pen = out.empty() ? 0 : std::max(width, ink_end + 1 - g->left);
    out.push_back(PlacedGlyph{g, pen, 0});
    ink_end = pen + g->left + g->width;
    width = pen + g->advance + 1;
  }
  const AtlasGlyph* zero = FindAtlasGlyph(GlyphSet::kDigits, '0');
  int baseline = (strip.top + strip.bottom + 1) / 2 + (zero ? zero->top / 2 : 5);
  int left = (strip.left + strip.right + 1) / 2 - width / 2;
  for (PlacedGlyph& d : out) {
    d.pen_x += left;
    d.baseline = baseline;
  }
  return out;
}

std::vector<NumberStrip> NumberStrips(const PracticeBoard& b) {
  std::vector<NumberStrip> out;
  if (b.screen() == Screen::kScorePanel) {
    out.push_back(NumberStrip{At(kScreen2ScoreStrip, b.ScreenOrigin(Screen::kScorePanel)), "SCORE",
                              b.final_score()});
  } else if (b.screen() == Screen::kResults) {
    POINT o3 = b.ScreenOrigin(Screen::kResults);
    out.push_back(NumberStrip{At(kScreen3ScoreStrip, o3), "SCORE", b.final_score()});
    out.push_back(NumberStrip{At(kScreen3MovesStrip, o3), "MOVES", b.final_moves()});
  }
  return out;
}

void DrawTopCaptionButton(Picture& p, Box b, COLORREF face, COLORREF border, COLORREF text,
                          const char* caption, const char* subtitle) {
  FillRoundBox(p, b, 5, border);
  Box inner = {b.left + 1, b.top + 1, b.right - 1, b.bottom - 1};
  FillRoundBox(p, inner, 4, face);
  HorizontalLine(p, inner.left + 2, inner.right - 2, inner.top, MixColors(kWhite, face, 170));
  HorizontalLine(p, inner.left + 1, inner.right - 1, inner.top + 1, MixColors(kWhite, face, 90));
  const AtlasGlyph* e = FindAtlasGlyph(GlyphSet::kCaptionLarge, 'E');
  int baseline = b.top + 3 + (e ? e->top : 12);
  int cx = (b.left + b.right + 1) / 2;
  DrawTextCentred(p, GlyphSet::kCaptionLarge, caption, cx, baseline, text);
  DrawTextCentred(p, GlyphSet::kTiny, subtitle, cx, baseline + 14, MixColors(text, face, 170));
}

void DrawDialogScreen(Picture& p, const PracticeBoard& b) {
  POINT o = b.origin();
  int look = b.dialog_look();
  Box frame = At(kDialogFrame, o);
  for (int d = 0; d < 9; ++d) {
    int g = kDialogBand[look][d];
    FillBox(p, Box{frame.left + d, frame.top + d, frame.right - d, frame.bottom - d},
            RGB(g, g, g + 4));
  }
  Box panel = {frame.left + 9, frame.top + 9, frame.right - 9, frame.bottom - 9};
  FillBox(p, panel, kDialogPanel[look]);
  COLORREF text = kDialogText[look];
  int cx = o.x + 363;
  int button_look = look == 0 ? 0 : 1;
  COLORREF cyan = kCyan[button_look], border = kCyanBorder[button_look];
  switch (b.dialog_page()) {
    case DialogPage::kWon:
      DrawTextCentred(p, GlyphSet::kTitle, "CONGRATULATIONS", cx, o.y - 400, text);
      DrawTextCentred(p, GlyphSet::kCaption, "YOU CLEARED THE BOARD", cx, o.y - 360, text);
      DrawTextCentred(p, GlyphSet::kCaption, "A WIN BONUS WAITS FOR YOU", cx, o.y - 330, text);
      DrawTopCaptionButton(p, At(kCollectButton, o), cyan, border, kWhite, "COLLECT", "YOUR WIN BONUS");
      break;
    case DialogPage::kLost:
      DrawTextCentred(p, GlyphSet::kTitle, "GAME OVER", cx, o.y - 400, text);
      DrawTextCentred(p, GlyphSet::kCaption, "NO MORE MOVES THIS TIME", cx, o.y - 360, text);
      DrawTopCaptionButton(p, At(kNextButton, o), cyan, border, kWhite, "CONTINUE", "TO YOUR RESULTS");
      break;
    case DialogPage::kPlayAgain:
      DrawTextCentred(p, GlyphSet::kTitle, "READY FOR ANOTHER DEAL", cx, o.y - 400, text);
      DrawTextCentred(p, GlyphSet::kCaption, "YOUR LAST SCORE", cx, o.y - 360, text);
      DrawTextCentred(p, GlyphSet::kCaptionLarge, std::to_string(b.final_score()), cx,
                      o.y - 334, text);
      DrawTopCaptionButton(p, At(kPlayAgainButton, o), cyan, border, kWhite, "PLAY AGAIN", "A NEW DEAL");
      break;
  }
}

void DrawScorePanelScreen(Picture& p, const PracticeBoard& b) {
  DrawBackdrop(p, b.origin());
  POINT o2 = b.ScreenOrigin(Screen::kScorePanel);
  Box panel = At(kScorePanel, o2);
  FillRoundBox(p, panel, 11, RGB(40, 100, 210));
  FillRoundBox(p, Box{panel.left + 4, panel.top + 4, panel.right - 4, panel.bottom - 4}, 7, kWhite);
  int cx = (panel.left + panel.right + 1) / 2;
  DrawTextCentred(p, GlyphSet::kTitle, "DEAL SUMMARY", cx, panel.top + 40, RGB(40, 100, 210));
  for (const NumberStrip& n : NumberStrips(b)) {
    DrawScoreStrip(p, n.strip, n.label, n.value, RGB(70, 78, 96));
  }
  Box next = At(kScreen2NextButton, o2);
  FillRoundBox(p, next, 14, RGB(190, 140, 0));
  FillRoundBox(p, Box{next.left + 1, next.top + 1, next.right - 1, next.bottom - 1}, 13,
               RGB(252, 206, 32));
  DrawTextCentred(p, GlyphSet::kCaptionLarge, "NEXT", (next.left + next.right + 1) / 2 + 10,
                  CaptionBaseline(GlyphSet::kCaptionLarge, (next.top + next.bottom + 1) / 2),
                  RGB(80, 56, 0));
}

void DrawResultsScreen(Picture& p, const PracticeBoard& b) {
  DrawBackdrop(p, b.origin());
  POINT o3 = b.ScreenOrigin(Screen::kResults);
  Box panel = At(kResultsPanel, o3);
  FillRoundBox(p, panel, 9, RGB(86, 136, 214));
  FillRoundBox(p, Box{panel.left + 2, panel.top + 2, panel.right - 2, panel.bottom - 2}, 7,
               RGB(30, 72, 150));
  for (const NumberStrip& n : NumberStrips(b)) DrawScoreStrip(p, n.strip, n.label, n.value, kWhite);
  // Title and deal number above the moves, right of the orange button.
  int title_x = o3.x + (kScreen3MovesStrip.left + kScreen3MovesStrip.right + 1) / 2;
  DrawTextCentred(p, GlyphSet::kTitle, "RESULTS", title_x, o3.y + 60, kWhite);
  DrawTextCentred(p, GlyphSet::kCaption, "DEAL " + std::to_string(b.deal_number() + 1), title_x,
                  o3.y + 88, RGB(200, 214, 240));
  int look = b.results_look();
  if (look < 3) {
    Box body = At(kOrangeButton, o3);
    FillRoundBox(p, body, 10, RGB(250, 150, 0));
    static const COLORREF kEdge[3] = {RGB(255, 210, 60), RGB(255, 240, 170), RGB(255, 226, 112)};
    static const int kEdgeWidth[3] = {7, 6, 7};
    static const int kEdgeHeight[3] = {23, 25, 25};
    int x = o3.x + kEdgeCentre.dx, y = o3.y + kEdgeCentre.dy;
    int top = y - kEdgeHeight[look] / 2;
    FillBox(p, Box{x - 3, top, x - 4 + kEdgeWidth[look], top + kEdgeHeight[look] - 1}, kEdge[look]);
    DrawTextCentred(p, GlyphSet::kCaptionLarge, "PLAY AGAIN", x + 87,
                    CaptionBaseline(GlyphSet::kCaptionLarge, y + 1), kCaptionDark);
  } else {
    Box block = At(kBlockButton, o3);
    COLORREF face = look == 3 ? RGB(110, 130, 170) : RGB(150, 170, 210);
    FillRoundBox(p, block, 8, RGB(30, 40, 70));
    FillRoundBox(p, Box{block.left, block.top, block.right, block.bottom - 3}, 8, face);
    DrawTextCentred(p, GlyphSet::kCaptionLarge, "PLAY AGAIN", (block.left + block.right + 1) / 2,
                    CaptionBaseline(GlyphSet::kCaptionLarge, (block.top + block.bottom - 2) / 2),
                    kWhite);
  }
}

}  // namespace practice
