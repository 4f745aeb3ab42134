// The page around the game, the site page, the noise and the art of the
// screens the game never shows on its own.
#include <algorithm>

#include "practice/colors.h"
#include "practice/deal.h"
#include "practice/draw.h"
#include "practice/element_templates.h"
#include "practice/render.h"

namespace practice {

namespace {

constexpr COLORREF kHomeTile = RGB(34, 50, 94);
constexpr COLORREF kHomeRing = RGB(112, 132, 182);
constexpr COLORREF kSiteButton = RGB(28, 112, 212);
constexpr COLORREF kSiteButtonBorder = RGB(12, 60, 140);
constexpr COLORREF kSiteGreen = RGB(30, 150, 80);
constexpr COLORREF kSiteGreenBorder = RGB(10, 84, 40);
constexpr COLORREF kSitePanel = RGB(250, 251, 253);
constexpr COLORREF kSiteText = RGB(70, 78, 96);

void DrawHeader(Picture& p) {
  FillBox(p, Box{0, 0, kPageWidth - 1, kHeaderHeight - 1}, kSiteNavy);
  HorizontalLine(p, 0, kPageWidth - 1, kHeaderHeight - 1, kSiteNavyLight);
  DrawText(p, GlyphSet::kCaptionLarge, "PRACTICE GAMES", 16, 25, kWhite);
  DrawText(p, GlyphSet::kTiny, "CARD GAMES   PUZZLES   WORD GAMES", 300, 23, RGB(170, 184, 214));
}

// The home marker: a white house on a dark tile with a light ring.
void DrawHomeMarker(Picture& p, int cx, int cy) {
  FillBox(p, Box{cx - 11, cy - 11, cx + 11, cy + 11}, kHomeRing);
  FillBox(p, Box{cx - 10, cy - 10, cx + 10, cy + 10}, kHomeTile);
  for (int row = 0; row <= 7; ++row) {  // the roof
    HorizontalLine(p, cx - row, cx + row, cy - 8 + row, kWhite);
  }
  FillBox(p, Box{cx - 5, cy - 1, cx + 5, cy + 7}, kWhite);  // the walls
  FillBox(p, Box{cx - 1, cy + 3, cx + 1, cy + 7}, kHomeTile);  // the door
  FillBox(p, Box{cx + 3, cy + 1, cx + 4, cy + 2}, kHomeTile);  // a window
  FillBox(p, Box{cx + 4, cy - 7, cx + 5, cy - 4}, kWhite);     // the chimney
}

// The sidebar's other icons, which are nothing like the home marker.
void DrawSidebarIcon(Picture& p, int cx, int cy, const char* letter, COLORREF tile) {
  FillRoundBox(p, Box{cx - 11, cy - 11, cx + 11, cy + 11}, 11, tile);
  DrawTextCentred(p, GlyphSet::kCaptionLarge, letter, cx, cy + 6, kWhite);
}

}  // namespace

void DrawGamePageChrome(Picture& p) {
  DrawHeader(p);
  FillBox(p, Box{kSidebarLeft, kHeaderHeight, kPageWidth - 1, kPageHeight - 1}, kSiteNavy);
  VerticalLine(p, kSidebarLeft, kHeaderHeight, kPageHeight - 1, kSiteNavyLight);
  DrawHomeMarker(p, kHomeMarkerX, kHomeMarkerY);
  DrawSidebarIcon(p, kHomeMarkerX, kHomeMarkerY + 60, "S", RGB(150, 60, 150));
  DrawSidebarIcon(p, kHomeMarkerX, kHomeMarkerY + 120, "!", RGB(200, 120, 30));
  DrawSidebarIcon(p, kHomeMarkerX, kHomeMarkerY + 180, "M", RGB(40, 140, 90));
}

SiteCaption SiteCaptionOf(int look) {
  switch (look) {
    case 0: return SiteCaption{"CONTINUE", GlyphSet::kCaption};
    case 1: return SiteCaption{"CONTINUE", GlyphSet::kCaptionLarge};
    case 2: return SiteCaption{"CONTINUE GAME", GlyphSet::kCaption};
    case 3: return SiteCaption{"CONTINUE GAME", GlyphSet::kCaptionLarge};
    case 4: return SiteCaption{"BACK TO GAME", GlyphSet::kCaption};
    default: return SiteCaption{"BACK TO GAME", GlyphSet::kCaptionLarge};
  }
}

int CaptionBaseline(GlyphSet set, int cy) {
  const AtlasGlyph* e = FindAtlasGlyph(set, 'E');
  return cy + (e ? e->top / 2 : 0);
}

Box CaptionInk(GlyphSet set, const std::string& text, int cx, int cy) {
  int pen = cx - TextWidth(set, text) / 2, baseline = CaptionBaseline(set, cy);
  Box ink = {1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
  for (char ch : text) {
    const AtlasGlyph* g = FindAtlasGlyph(set, ch);
    if (!g) continue;
    if (g->width > 0 && g->height > 0) {
      Box b = GlyphBox(*g, pen, baseline);
      ink = Box{std::min(ink.left, b.left), std::min(ink.top, b.top), std::max(ink.right, b.right),
                std::max(ink.bottom, b.bottom)};
    }
    pen += g->advance;
  }
  return ink;
}

void DrawSitePage(Picture& p, const PracticeBoard& b) {
  DrawHeader(p);
  POINT h = b.home_marker();
  Box panel = {150, 70, 698, 578};
  FillRoundBox(p, Box{panel.left - 1, panel.top - 1, panel.right + 1, panel.bottom + 1}, 12,
               RGB(200, 206, 216));
  FillRoundBox(p, panel, 11, kSitePanel);
  DrawTextCentred(p, GlyphSet::kTitle, "YOUR GAME IS WAITING", 424, 140, RGB(24, 34, 62));
  int look = b.site_look();
  bool continue_caption = look < 2;
  DrawTextCentred(p, GlyphSet::kCaption,
                  continue_caption ? "THANKS FOR PLAYING" : "A SHORT BREAK BETWEEN DEALS", 424,
                  continue_caption ? 300 : 320, kSiteText);
  DrawTextCentred(p, GlyphSet::kCaption, "THE NEXT DEAL IS READY", 424,
                  continue_caption ? 330 : 350, kSiteText);
  Offset caption_at = continue_caption ? kContinueCaption : kGameCaption;
  Box button = Shift(continue_caption ? kContinueButton : kGameButton, h.x, h.y);
  // CONTINUE GAME is green, the others blue: BACK TO GAME ends in the same
  // word, and its detector must not take one for the other.
  bool green = look == 2 || look == 3;
  FillRoundBox(p, button, 8, green ? kSiteGreenBorder : kSiteButtonBorder);
  FillRoundBox(p, Box{button.left + 2, button.top + 2, button.right - 2, button.bottom - 2}, 6,
               green ? kSiteGreen : kSiteButton);
  SiteCaption caption = SiteCaptionOf(look);
  int cx = h.x + caption_at.dx, cy = h.y + caption_at.dy;
  // The caption sits in an embossed band: a light line right above it and
  // a dark one right below, across the button.
  Box ink = CaptionInk(caption.set, caption.text, cx, cy);
  HorizontalLine(p, button.left + 5, button.right - 5, ink.top - 1,
                 green ? RGB(130, 220, 160) : RGB(120, 180, 250));
  HorizontalLine(p, button.left + 5, button.right - 5, ink.bottom + 1,
                 green ? RGB(10, 70, 30) : RGB(10, 50, 120));
  DrawTextCentred(p, caption.set, caption.text, cx, CaptionBaseline(caption.set, cy), kWhite);
}

void AddNoise(Picture& p, int amount, uint32_t seed) {
  if (amount <= 0) return;
  DealRandom random(seed);
  uint32_t span = static_cast<uint32_t>(2 * amount + 1);
  for (int y = 0; y < p.height(); ++y) {
    uint8_t* row = p.row(y);
    for (int i = 0; i < p.width() * 3; ++i) {
      int v = row[i] + static_cast<int>(random.Below(span)) - amount;
      row[i] = static_cast<uint8_t>(std::clamp(v, 0, 255));
    }
  }
}

Picture PaleBlueBarArt(int width, int look) {
  // A pale blue bar with darker end caps and a lighter middle row, on the
  // white of its screen.
  Picture p(width + 8, 15);
  p.Fill(kWhite);
  COLORREF bar = look == 0 ? RGB(176, 214, 246) : RGB(150, 196, 240);
  COLORREF light = look == 0 ? RGB(222, 240, 255) : RGB(204, 228, 252);
  COLORREF cap = look == 0 ? RGB(96, 150, 214) : RGB(70, 126, 200);
  FillBox(p, Box{4, 4, 3 + width, 10}, bar);
  HorizontalLine(p, 6, 1 + width, 6, light);
  FillBox(p, Box{4, 4, 5, 10}, cap);
  FillBox(p, Box{2 + width, 4, 3 + width, 10}, cap);
  return p;
}

Picture YellowStripArt(int look) {
  // A yellow vertical strip, the left end of a yellow button, with its
  // shading.
  Picture p(20, 35);
  p.Fill(look == 0 ? RGB(40, 48, 80) : RGB(24, 30, 56));
  COLORREF strip = look == 0 ? RGB(250, 214, 40) : RGB(240, 190, 20);
  FillRoundBox(p, Box{4, 4, 15, 30}, 4, strip);
  VerticalLine(p, 6, 7, 27, RGB(255, 240, 150));
  VerticalLine(p, 14, 7, 27, RGB(200, 150, 10));
  return p;
}

}  // namespace practice

namespace practice {

Picture PracticeBoard::Render() const {
  Picture p;
  RenderInto(p);
  return p;
}

void PracticeBoard::RenderInto(Picture& p) const {
  if (p.width() != kPageWidth || p.height() != kPageHeight || p.has_palette()) {
    p = Picture(kPageWidth, kPageHeight);
  }
  p.Fill(kPageBackground);
  if (screen_ == Screen::kSitePage) {
    DrawSitePage(p, *this);
  } else {
    DrawGamePageChrome(p);
    switch (screen_) {
      case Screen::kBoard: DrawCardBoard(p, *this); break;
      case Screen::kDialog: DrawDialogScreen(p, *this); break;
      case Screen::kScorePanel: DrawScorePanelScreen(p, *this); break;
      case Screen::kResults: DrawResultsScreen(p, *this); break;
      default: break;
    }
  }
  // The noise changes with every move, so successive frames differ.
  AddNoise(p, options_.noise, MixSeed(options_.noise_seed, static_cast<uint32_t>(log_.size())));
}

}  // namespace practice
