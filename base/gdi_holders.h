// Scoped holders for GDI objects and device contexts: each is released by
// its holder's destructor, on every way out, never by a remembered call at
// the end of a function. Windows build only.
#pragma once

#include <windows.h>

#include <utility>

// Owns one GDI object of any kind (bitmap, pen, brush, font, region);
// DeleteObject at the end. Converts to its handle so call sites stay plain.
template <class Handle>
class GdiObject {
 public:
  GdiObject() = default;
  explicit GdiObject(Handle h) : h_(h) {}
  ~GdiObject() { reset(); }
  GdiObject(GdiObject&& o) noexcept : h_(o.release()) {}
  GdiObject& operator=(GdiObject&& o) noexcept {
    if (this != &o) reset(o.release());
    return *this;
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  Handle get() const { return h_; }
  operator Handle() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }
  // Hands the handle over; the caller deletes it.
  Handle release() { return std::exchange(h_, nullptr); }
  void reset(Handle h = nullptr) {
    if (h_ != nullptr) DeleteObject(h_);
    h_ = h;
  }

 private:
  Handle h_ = nullptr;
};

using GdiBitmap = GdiObject<HBITMAP>;
using GdiPen = GdiObject<HPEN>;
using GdiBrush = GdiObject<HBRUSH>;
using GdiFont = GdiObject<HFONT>;
using GdiRegion = GdiObject<HRGN>;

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
  operator HDC() const { return dc_; }

 private:
  HDC dc_;
};

// A DC got from a window and given back with ReleaseDC: the whole window's
// (GetWindowDC; the desktop's is the screen) or its client area's (GetDC).
class ReleasedDC {
 public:
  ReleasedDC(const ReleasedDC&) = delete;
  ReleasedDC& operator=(const ReleasedDC&) = delete;
  ~ReleasedDC() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  HDC get() const { return dc_; }
  operator HDC() const { return dc_; }

 protected:
  ReleasedDC(HWND window, HDC dc) : window_(window), dc_(dc) {}

 private:
  HWND window_;
  HDC dc_;
};

class WindowDC : public ReleasedDC {
 public:
  explicit WindowDC(HWND window) : ReleasedDC(window, GetWindowDC(window)) {}
};

class ClientDC : public ReleasedDC {
 public:
  explicit ClientDC(HWND window) : ReleasedDC(window, GetDC(window)) {}
};

// BeginPaint in WM_PAINT, EndPaint at the end.
class PaintDC {
 public:
  explicit PaintDC(HWND window) : window_(window), dc_(BeginPaint(window, &ps_)) {}
  ~PaintDC() { EndPaint(window_, &ps_); }
  PaintDC(const PaintDC&) = delete;
  PaintDC& operator=(const PaintDC&) = delete;
  HDC get() const { return dc_; }
  operator HDC() const { return dc_; }
  const RECT& paint_rect() const { return ps_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT ps_{};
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
