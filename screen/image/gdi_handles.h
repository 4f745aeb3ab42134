// Scoped holders for the GDI objects that the image code creates: each is
// released by its holder's destructor, on every way out. Windows build only.
#pragma once

#include <windows.h>

#include <utility>

// Owns a bitmap handle; DeleteObject at the end.
class GdiBitmap {
 public:
  GdiBitmap() = default;
  explicit GdiBitmap(HBITMAP h) : h_(h) {}
  ~GdiBitmap() { reset(); }
  GdiBitmap(GdiBitmap&& o) noexcept : h_(o.release()) {}
  GdiBitmap& operator=(GdiBitmap&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = o.release();
    }
    return *this;
  }
  GdiBitmap(const GdiBitmap&) = delete;
  GdiBitmap& operator=(const GdiBitmap&) = delete;

  HBITMAP get() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }
  // Hands the handle over; the caller deletes it.
  HBITMAP release() { return std::exchange(h_, nullptr); }
  void reset() {
    if (h_ != nullptr) DeleteObject(h_);
    h_ = nullptr;
  }

 private:
  HBITMAP h_ = nullptr;
};

// A memory device context compatible with another (nullptr: the screen).
class MemoryDC {
 public:
  explicit MemoryDC(HDC compatible_with) : dc_(CreateCompatibleDC(compatible_with)) {}
  ~MemoryDC() {
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// The device context of a window's whole area (the desktop's: the screen).
class WindowDC {
 public:
  explicit WindowDC(HWND window) : window_(window), dc_(GetWindowDC(window)) {}
  ~WindowDC() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// An object selected into a device context; the previous one is selected
// again at the end.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~Selection() {
    if (old_ != nullptr && old_ != HGDI_ERROR) SelectObject(dc_, old_);
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};
