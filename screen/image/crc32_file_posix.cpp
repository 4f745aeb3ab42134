// The file CRCs on a POSIX system: the error codes are errno values.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "screen/image/crc32.h"

namespace {

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(const char* name) : fd_(open(name, O_RDONLY)) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

DWORD CCrc32Static::FileCrc32(const char* file_name, DWORD& crc) {
  crc = 0;
  FileDescriptor file(file_name);
  if (file.get() < 0) return static_cast<DWORD>(errno);
  DWORD running = 0xFFFFFFFFu;
  BYTE block[4096];
  for (;;) {
    ssize_t n = read(file.get(), block, sizeof(block));
    if (n < 0) {
      if (errno == EINTR) continue;
      return static_cast<DWORD>(errno);
    }
    if (n == 0) break;
    running = Crc32Bytes(running, block, static_cast<size_t>(n));
  }
  crc = ~running;
  return 0;
}

DWORD CCrc32Static::FileCrc32Mapped(const char* file_name, DWORD& crc) {
  crc = 0;
  FileDescriptor file(file_name);
  if (file.get() < 0) return static_cast<DWORD>(errno);
  struct stat info;
  if (fstat(file.get(), &info) != 0) return kCrcBadLength;
  const unsigned long long size = static_cast<unsigned long long>(info.st_size);
  DWORD running = 0xFFFFFFFFu;
  for (unsigned long long offset = 0; offset < size;) {
    size_t length = static_cast<size_t>(std::min<unsigned long long>(size - offset, kCrcViewBytes));
    void* view = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, file.get(), static_cast<off_t>(offset));
    if (view == MAP_FAILED) return static_cast<DWORD>(errno);
    running = Crc32Bytes(running, static_cast<const BYTE*>(view), length);
    munmap(view, length);
    offset += length;
  }
  crc = ~running;
  return 0;
}
