// TextRecog::LookupImage: the fingerprints of res/image_fingerprints.txt,
// checked and read at compile time.
#include <string_view>

#include "screen/glyph/image_fingerprint_format.h"
#include "screen/glyph/text_recog.h"

namespace {

constexpr std::string_view kFingerprintText =
#include "image_fingerprints_text.inc"
    ;

constexpr FingerprintTableCheck kCheck = CheckFingerprintTable(kFingerprintText);

template <FingerprintTableError error, int line>
constexpr bool FingerprintFileIsValid() {
  static_assert(error == FingerprintTableError::kNone,
                "res/image_fingerprints.txt is malformed: see 'error' and 'line' in the instantiation above");
  return true;
}
static_assert(FingerprintFileIsValid<kCheck.error, kCheck.line>());

constexpr auto kFingerprints = ReadFingerprintTable<kCheck.count>(kFingerprintText);

}  // namespace

std::string TextRecog::LookupImage(uint32_t fingerprint) {
  for (const ImageFingerprint& entry : kFingerprints) {
    if (entry.fingerprint == fingerprint) return entry.text;
  }
  return ".";
}
