// The seven card readers. Each first counts the box's pixels of the card
// colour: a box with none, or with nothing else, holds no mark to read.
#include <cstdint>
#include <string>

#include "screen/game_screen.h"
#include "screen/glyph/glyph_fonts.h"
#include "screen/image/color_count.h"

namespace {
constexpr COLORREF kWhite = 0xFFFFFF;

// Whether count is every pixel of the box. The sides in 64 bits: a box may
// reach across the whole int range.
bool FillsBox(RECT box, int count) {
  const int64_t w = static_cast<int64_t>(box.right) - box.left + 1;
  const int64_t h = static_cast<int64_t>(box.bottom) - box.top + 1;
  return w > 0 && h > 0 && w <= count && h <= count && w * h == count;
}

std::string WithoutDots(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != '.') out += c;
  }
  return out;
}

// A table that holds '1' and '0' glyphs reads the ten as "10" and may take
// a J or Q for those digits.
char FixUpRank(const std::string& text) {
  if (text.size() == 2 && text[0] == '1' && (text[1] == '0' || text[1] == 'Q')) return 'T';
  if (text == "1") return 'J';
  if (text == "0") return 'Q';
  return 0;
}
}  // namespace

char GameScreen::ReadInWindow(RECT box, COLORREF color, int tolerance, int font, char unread,
                              bool rankFixUp) {
  int count = CountColorPixelsInWindow(GameWindow, color, box.left, box.top, box.right,
                                       box.bottom, tolerance);
  if (count == 0 || FillsBox(box, count)) return unread;
  recogniser.Init(GameWindow, GameOrigin.x, GameOrigin.y, font);
  std::string text =
      WithoutDots(recogniser.ReadText(box, color, kWhite, LearnGlyphs, tolerance, 1, true));
  if (rankFixUp) {
    if (char fixed = FixUpRank(text)) return fixed;
  }
  return text.empty() ? unread : text[0];
}

char GameScreen::ReadInBitmap(const Picture& bitmap, RECT box, COLORREF color, int tolerance,
                              int font, char unread) {
  int count =
      CountColorPixelsInBitmap(bitmap, color, box.left, box.top, box.right, box.bottom, tolerance);
  if (count == 0 || FillsBox(box, count)) return unread;
  recogniser.Init(GameWindow, GameOrigin.x, GameOrigin.y, font);
  std::string text =
      WithoutDots(recogniser.ReadTextFromBitmap(box, bitmap, color, kWhite, LearnGlyphs, tolerance, 1, true));
  return text.empty() ? unread : text[0];
}

char GameScreen::ReadTableauRank(RECT box, COLORREF color, int tolerance) {
  return ReadInWindow(box, color, tolerance, FontTableauRank, '.', true);
}

char GameScreen::ReadTableauSuit(RECT box, COLORREF color, int tolerance) {
  return ReadInWindow(box, color, tolerance, FontTableauSuit, 'X', false);
}

char GameScreen::ReadSuitFromBitmap(const Picture& bitmap, RECT box, COLORREF color,
                                    int tolerance) {
  return ReadInBitmap(bitmap, box, color, tolerance, FontTableauSuitCrop, 'X');
}

char GameScreen::ReadWasteRank(const Picture& bitmap, RECT box, COLORREF color, int tolerance) {
  return ReadInBitmap(bitmap, box, color, tolerance, FontWasteRank, '.');
}

char GameScreen::ReadWasteSuit(const Picture& bitmap, RECT box, COLORREF color, int tolerance) {
  return ReadInBitmap(bitmap, box, color, tolerance, FontWasteSuit, '.');
}

char GameScreen::ReadFoundationRank(RECT box, COLORREF color, int tolerance) {
  return ReadInWindow(box, color, tolerance, FontFoundationRank, '.', true);
}

char GameScreen::ReadFoundationSuit(RECT box, COLORREF color, int tolerance) {
  return ReadInWindow(box, color, tolerance, FontFoundationSuit, 'X', false);
}
