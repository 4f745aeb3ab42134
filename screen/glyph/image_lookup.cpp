// TextRecog::LookupImage: the fingerprints of res/image_fingerprints.txt,
// checked and read at compile time.
#include <string_view>

#include "screen/glyph/data_file_check.h"
#include "screen/glyph/image_fingerprint_format.h"
#include "screen/glyph/text_recog.h"

namespace {

constexpr std::string_view kFingerprintText =
#include "image_fingerprints_text.inc"
    ;

constexpr FingerprintTableCheck kCheck = CheckFingerprintTable(kFingerprintText);

static_assert(DataFileIsValid<FingerprintTableError, kCheck.error, kCheck.line>());

constexpr auto kFingerprints = ReadFingerprintTable<kCheck.count>(kFingerprintText);

}  // namespace

std::string TextRecog::LookupImage(uint32_t fingerprint) {
  for (const ImageFingerprint& entry : kFingerprints) {
    if (entry.fingerprint == fingerprint) return entry.text;
  }
  return ".";
}
