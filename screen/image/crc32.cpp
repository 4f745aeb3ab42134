#include "screen/image/crc32.h"

namespace {

// Entry i is i shifted right eight times, each time XORed with the
// polynomial when the bit shifted out is 1.
constexpr std::array<DWORD, 256> MakeCrc32Table() {
  std::array<DWORD, 256> table{};
  for (DWORD i = 0; i < 256; ++i) {
    DWORD c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    table[i] = c;
  }
  return table;
}

}  // namespace

constexpr std::array<DWORD, 256> Crc32Table = MakeCrc32Table();

DWORD Crc32Bytes(DWORD crc, const BYTE* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) crc = Crc32Step(crc, bytes[i]);
  return crc;
}

DWORD CCrc32Static::UpdateCrc(BYTE byte, DWORD& crc) {
  crc = ~Crc32Step(crc, byte);
  return 0;
}

DWORD CCrc32Static::TextCrc32(const char* text, DWORD& crc) {
  crc = 0xFFFFFFFFu;
  for (const char* p = text; *p != '\0'; ++p) crc = Crc32Step(crc, static_cast<BYTE>(*p));
  crc = ~crc;
  return 0;
}
