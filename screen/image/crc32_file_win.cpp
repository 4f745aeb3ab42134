// The file CRCs on Windows: the error codes are GetLastError values.
#include <windows.h>

#include <algorithm>

#include "screen/image/crc32.h"

namespace {

// Sequential reading; the attribute bits mean nothing for an existing file.
constexpr DWORD kOpenFlags = FILE_FLAG_SEQUENTIAL_SCAN | FILE_ATTRIBUTE_READONLY |
                             FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                             FILE_ATTRIBUTE_ARCHIVE;

// Closes the handle when it goes out of scope.
class ScopedHandle {
 public:
  explicit ScopedHandle(HANDLE h) : h_(h) {}
  ~ScopedHandle() {
    if (valid()) CloseHandle(h_);
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  bool valid() const { return h_ != nullptr && h_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return h_; }

 private:
  HANDLE h_;
};

HANDLE OpenForCrc(const char* file_name) {
  return CreateFileA(file_name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                     kOpenFlags, nullptr);
}

}  // namespace

DWORD CCrc32Static::FileCrc32(const char* file_name, DWORD& crc) {
  crc = 0;
  ScopedHandle file(OpenForCrc(file_name));
  if (!file.valid()) return GetLastError();
  DWORD running = 0xFFFFFFFFu;
  BYTE block[4096];
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(file.get(), block, sizeof(block), &n, nullptr)) return GetLastError();
    if (n == 0) break;
    running = Crc32Bytes(running, block, n);
  }
  crc = ~running;
  return 0;
}

DWORD CCrc32Static::FileCrc32Mapped(const char* file_name, DWORD& crc) {
  crc = 0;
  ScopedHandle file(OpenForCrc(file_name));
  if (!file.valid()) return GetLastError();
  DWORD high = 0;
  DWORD low = GetFileSize(file.get(), &high);
  if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return kCrcBadLength;
  const unsigned long long size = (static_cast<unsigned long long>(high) << 32) | low;
  if (size == 0) return 0;
  ScopedHandle mapping(CreateFileMappingA(file.get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
  if (!mapping.valid()) return GetLastError();
  DWORD running = 0xFFFFFFFFu;
  for (unsigned long long offset = 0; offset < size;) {
    SIZE_T length = static_cast<SIZE_T>(std::min<unsigned long long>(size - offset, kCrcViewBytes));
    const void* view = MapViewOfFile(mapping.get(), FILE_MAP_READ, static_cast<DWORD>(offset >> 32),
                                     static_cast<DWORD>(offset), length);
    if (view == nullptr) return GetLastError();
    running = Crc32Bytes(running, static_cast<const BYTE*>(view), length);
    UnmapViewOfFile(view);
    offset += length;
  }
  crc = ~running;
  return 0;
}
