#include "support/new_file.h"

#include <windows.h>

bool WriteNewFile(const std::string& path, const void* data, std::size_t size) {
  if (size > 0xFFFFFFF0u) return false;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr) != FALSE && written == size;
  CloseHandle(file);
  if (!ok) DeleteFileA(path.c_str());
  return ok;
}
