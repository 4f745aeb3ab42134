// Learn mode: every glyph or picture that could not be named is saved once
// per run as a BMP file in the developer output folder, with a debug-log
// line holding its fingerprint, its number and, for a glyph, its code in the
// glyph table's record format.
#include <algorithm>

#include "screen/glyph/glyph_code.h"
#include "screen/glyph/text_recog.h"
#include "screen/image/bmp_file.h"
#include "screen/image/fingerprint.h"
#include "base/debug_log.h"
#include "base/developer_output.h"

int SavedGlyphCount = 0;
std::vector<uint32_t> SavedGlyphFingerprints;
int SavedImageCount = 0;
std::vector<uint32_t> SavedImageFingerprints;

std::string LearnFilePrefix(const char* name) {
  std::string folder = DeveloperOutputFolder();
  return folder.empty() ? std::string() : folder + name;
}

namespace {

// Counts the picture and writes <prefix><count>.bmp, unless its fingerprint
// was saved before (then the count is taken back and the result is false).
// A file that cannot be written is skipped; an empty prefix writes none.
bool SaveOnce(const Picture& picture, const std::string& prefix, int& count,
              std::vector<uint32_t>& fingerprints, uint32_t& fingerprint) {
  ++count;
  DWORD value = 0;
  BitmapFingerprint(picture, value);
  fingerprint = static_cast<uint32_t>(value);
  if (std::find(fingerprints.begin(), fingerprints.end(), fingerprint) != fingerprints.end()) {
    --count;
    return false;
  }
  fingerprints.push_back(fingerprint);
  if (!prefix.empty()) SaveBitmapFile(picture, prefix + std::to_string(count) + ".bmp");
  return true;
}

}  // namespace

void TextRecog::SaveUnknownGlyph(const Picture& glyph, COLORREF other, const std::string& prefix) {
  uint32_t fingerprint = 0;
  if (!SaveOnce(glyph, prefix, SavedGlyphCount, SavedGlyphFingerprints, fingerprint)) return;
  std::string code = GlyphCodeText(GlyphCode(glyph, other));
  WriteDebugLog("case 0x%x: return 'new lett %d' ; %s", static_cast<unsigned>(fingerprint), SavedGlyphCount,
                code.c_str());
}

void TextRecog::SaveUnknownImage(const Picture& bitmap, const std::string& prefix) {
  uint32_t fingerprint = 0;
  if (!SaveOnce(bitmap, prefix, SavedImageCount, SavedImageFingerprints, fingerprint)) return;
  WriteDebugLog("case 0x%x: return \"new image %d\" ;", static_cast<unsigned>(fingerprint), SavedImageCount);
}
