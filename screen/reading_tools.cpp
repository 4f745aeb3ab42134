// The pixel mask, the suit reader by templates and the number readers.
#include "screen/reading_tools.h"

#include <climits>
#include <cstdint>

#include "res/resource.h"
#include "screen/game_screen.h"
#include "screen/glyph/glyph_fonts.h"
#include "screen/image/capture.h"
#include "screen/image/color_match.h"
#include "screen/image/template_search.h"

namespace {

constexpr COLORREF kDigitInk = 0xFFFFFF;
constexpr COLORREF kDigitGround = 0x000000;
constexpr int kDigitTolerance = 25;
constexpr int kSuitTolerance = 25;

struct SuitTemplate {
  int id;
  char suit;
};
// Three pictures a suit; the first found decides.
constexpr SuitTemplate kSuitTemplates[] = {
    {IDB_SUIT_SMALL_SPADE, 'S'},   {IDB_SUIT_ACE_SPADE, 'S'},   {IDB_SUIT_COURT_SPADE, 'S'},
    {IDB_SUIT_SMALL_DIAMOND, 'D'}, {IDB_SUIT_ACE_DIAMOND, 'D'}, {IDB_SUIT_COURT_DIAMOND, 'D'},
    {IDB_SUIT_SMALL_CLUB, 'C'},    {IDB_SUIT_ACE_CLUB, 'C'},    {IDB_SUIT_COURT_CLUB, 'C'},
    {IDB_SUIT_SMALL_HEART, 'H'},   {IDB_SUIT_ACE_HEART, 'H'},   {IDB_SUIT_COURT_HEART, 'H'},
};

// Sets ColorTolerance for a search and puts it back to 0 on every way out.
class SearchTolerance {
 public:
  explicit SearchTolerance(int t) { ColorTolerance = t; }
  ~SearchTolerance() { ColorTolerance = 0; }
  SearchTolerance(const SearchTolerance&) = delete;
  SearchTolerance& operator=(const SearchTolerance&) = delete;
};

}  // namespace

bool MaskMatch(const std::string& a, const std::string& b, int percent) {
  if (a.size() != b.size()) return false;
  if (a == b) return true;
  int count = 0;
  int hits = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != '1') continue;
    ++count;
    if (b[i] == '1') ++hits;
  }
  if (count == 0) return false;
  return static_cast<float>(hits) / static_cast<float>(count) * 100.0f >=
         static_cast<float>(percent);
}

std::string GameScreen::PixelMask(RECT rect, COLORREF color, int tolerance) {
  Picture crop;
  CaptureRect(GameWindow, rect.left, rect.top, rect.right, rect.bottom, crop, false);
  if (crop.has_palette()) return "";
  std::string mask;
  mask.reserve(static_cast<size_t>(crop.width()) * static_cast<size_t>(crop.height()));
  bool any = false;
  for (int y = 0; y < crop.height(); ++y) {
    const uint8_t* p = crop.row(y);
    for (int x = 0; x < crop.width(); ++x, p += 3) {
      const bool match = PixelMatches(p, color, tolerance);
      any = any || match;
      mask += match ? '1' : '0';
    }
  }
  return any ? mask : "";
}

char GameScreen::ReadSuitByTemplates(RECT rect) {
  SearchTolerance tolerance(kSuitTolerance);
  for (const SuitTemplate& t : kSuitTemplates) {
    POINT at;
    if (FindResourceBitmap(GameWindow, t.id, at, rect.left, rect.top, rect.right, rect.bottom,
                           false, false)) {
      return t.suit;
    }
  }
  return 'X';
}

int GameScreen::ReadNumberAt(int left, int top, int right, int bottom) {
  recogniser.Init(GameWindow, GameOrigin.x, GameOrigin.y, FontDigits);
  // In 64 bits, as the origin may be any point. A box that reaches past the
  // int range lies beyond every window's pixels and holds no digit.
  const int64_t area_left = int64_t{GameOrigin.x} + left;
  const int64_t area_top = int64_t{GameOrigin.y} + top;
  const int64_t area_right = int64_t{GameOrigin.x} + right;
  const int64_t area_bottom = int64_t{GameOrigin.y} + bottom;
  for (int64_t side : {area_left, area_top, area_right, area_bottom}) {
    if (side < INT_MIN || side > INT_MAX) return TextRecog::ToInt("");
  }
  const RECT area{static_cast<LONG>(area_left), static_cast<LONG>(area_top),
                  static_cast<LONG>(area_right), static_cast<LONG>(area_bottom)};
  return TextRecog::ToInt(
      recogniser.ReadText(area, kDigitInk, kDigitGround, false, kDigitTolerance, 1, true));
}

int GameScreen::ReadUpperLeftNumber() {
  const NumberBox b = kUpperLeftNumber;
  return ReadNumberAt(b.left, b.top, b.right, b.bottom);
}

int GameScreen::ReadLowerLeftNumber() {
  const NumberBox b = kLowerLeftNumber;
  return ReadNumberAt(b.left, b.top, b.right, b.bottom);
}

int GameScreen::ReadRightNumber() {
  const NumberBox b = kRightNumber;
  return ReadNumberAt(b.left, b.top, b.right, b.bottom);
}

int GameScreen::ReadDigit(RECT rect, COLORREF ink, int tolerance) {
  recogniser.Init(GameWindow, GameOrigin.x, GameOrigin.y, FontDigits);
  return TextRecog::ToInt(recogniser.ReadGlyph(rect, ink, kDigitGround, false, tolerance));
}
