#include "support/window_picture.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/gdi_holders.h"

std::vector<unsigned char> CaptureWindowPicture(HWND window) {
  if (window == nullptr || !IsWindow(window)) return {};
  RECT r;
  if (!GetWindowRect(window, &r)) return {};
  RECT screen;
  screen.left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  screen.top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  screen.right = screen.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
  screen.bottom = screen.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
  RECT shown;
  if (!IntersectRect(&shown, &r, &screen)) return {};
  const int width = shown.right - shown.left;
  const int height = shown.bottom - shown.top;

  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up, as BMP files store rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  GdiBitmap picture(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!picture || bits == nullptr) return {};
  {
    ClientDC screen_dc(nullptr);
    MemoryDC memory(screen_dc);
    Selection selected(memory, picture);
    if (!BitBlt(memory, 0, 0, width, height, screen_dc, shown.left, shown.top, SRCCOPY)) return {};
  }
  GdiFlush();

  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~static_cast<std::size_t>(3);
  const std::size_t pixel_bytes = stride * static_cast<std::size_t>(height);
  BITMAPFILEHEADER file_header = {};
  file_header.bfType = 0x4D42;  // "BM"
  file_header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  file_header.bfSize = static_cast<DWORD>(file_header.bfOffBits + pixel_bytes);
  info.bmiHeader.biSizeImage = static_cast<DWORD>(pixel_bytes);

  std::vector<unsigned char> bytes(file_header.bfOffBits + pixel_bytes);
  std::memcpy(bytes.data(), &file_header, sizeof file_header);
  std::memcpy(bytes.data() + sizeof file_header, &info.bmiHeader, sizeof info.bmiHeader);
  std::memcpy(bytes.data() + file_header.bfOffBits, bits, pixel_bytes);
  return bytes;
}
