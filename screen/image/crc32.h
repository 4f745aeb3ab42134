// CRC-32 of the reflected polynomial 0xEDB88320 (IEEE 802.3, zlib), and the
// byte step from which the picture fingerprint is built.
#pragma once

#include <array>
#include <cstddef>

#include "base/wintypes.h"

extern const std::array<DWORD, 256> Crc32Table;

// The standard step: crc = (crc >> 8) ^ Crc32Table[(crc ^ byte) & 0xFF].
inline DWORD Crc32Step(DWORD crc, BYTE byte) {
  return (crc >> 8) ^ Crc32Table[(crc ^ byte) & 0xFF];
}

// The standard step over a block of bytes.
DWORD Crc32Bytes(DWORD crc, const BYTE* bytes, size_t count);

// The CRC routines need no object; the class only groups them.
class CCrc32Static {
 public:
  virtual ~CCrc32Static() = default;

  // crc := NOT(standard step). Chained from 0xFFFFFFFF over several bytes
  // this is not the standard CRC-32 (abc gives 0xA6FFBCB0, not
  // 0x352441C2); it is the fingerprint of pictures. Returns 0.
  static DWORD UpdateCrc(BYTE byte, DWORD& crc);

  // The standard CRC-32 of a file's bytes, read in blocks. Returns 0, or the
  // system's error code when the file cannot be opened or read; crc is then
  // 0.
  static DWORD FileCrc32(const char* file_name, DWORD& crc);
  // The same through mapped views of at most 10 MiB. Returns 0, the system's
  // error code of a failed open or mapping, or 24 when the file's size cannot
  // be read; crc is 0 after any failure and for an empty file.
  static DWORD FileCrc32Mapped(const char* file_name, DWORD& crc);
  // The standard CRC-32 of a NUL-terminated text. Returns 0.
  static DWORD TextCrc32(const char* text, DWORD& crc);
};

// Length of one mapped view of CCrc32Static::FileCrc32Mapped.
constexpr unsigned kCrcViewBytes = 0xA00000;
// What CCrc32Static::FileCrc32Mapped returns when a file's size cannot be read.
constexpr DWORD kCrcBadLength = 24;
