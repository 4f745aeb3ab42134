// CBufferDC: a paint DC for WM_PAINT that draws into a memory bitmap of the
// window's client size and copies the finished picture to the window in
// one step when it goes, so a picture built in layers never flickers.
//
// Without a window, or when painting yields no DC, nothing is buffered:
// the object's DC is null, and the end copies, selects and deletes nothing
// (painting is still ended when it was begun).
//
// Windows build only.
#pragma once

#include <windows.h>

class CBufferDC {
 public:
  explicit CBufferDC(HWND window);
  ~CBufferDC();
  CBufferDC(const CBufferDC&) = delete;
  CBufferDC& operator=(const CBufferDC&) = delete;

  // The DC to draw on: the memory DC while buffering, else null.
  HDC get() const { return MemoryDC; }
  operator HDC() const { return MemoryDC; }
  bool buffered() const { return MemoryDC != nullptr; }
  // The client rectangle: the buffer's size and where it is copied to.
  const RECT& buffer_rect() const { return BufferRect; }

  // Copies the buffer to the window's paint DC (the destructor does).
  void CopyToPaintDC();
  // RestoreDC on the buffer, keeping the buffer's bitmap selected.
  BOOL RestoreDC(int saved);
  // Grows the buffer to the rectangle when it is larger (never shrinks it;
  // the drawing so far is kept), then sets the DC's bounds rectangle.
  UINT SetBoundsRect(const RECT* rect, UINT flags);

 private:
  HWND Window;
  PAINTSTRUCT Paint{};
  HDC PaintDC = nullptr;
  HDC MemoryDC = nullptr;
  HBITMAP BufferBitmap = nullptr;
  HGDIOBJ OldBitmap = nullptr;
  RECT BufferRect{0, 0, 0, 0};
  int BitmapReplaced = 0;
};
