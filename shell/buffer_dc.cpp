#include "shell/buffer_dc.h"

#include "base/gdi_holders.h"

CBufferDC::CBufferDC(HWND window) : Window(window) {
  if (window == nullptr) return;
  PaintDC = BeginPaint(window, &Paint);
  if (PaintDC == nullptr) return;
  GetClientRect(window, &BufferRect);
  const int w = BufferRect.right - BufferRect.left, h = BufferRect.bottom - BufferRect.top;
  MemoryDC = CreateCompatibleDC(PaintDC);
  BufferBitmap = CreateCompatibleBitmap(PaintDC, w > 0 ? w : 1, h > 0 ? h : 1);
  if (MemoryDC == nullptr || BufferBitmap == nullptr) {
    if (MemoryDC != nullptr) DeleteDC(MemoryDC);
    if (BufferBitmap != nullptr) DeleteObject(BufferBitmap);
    MemoryDC = nullptr;
    BufferBitmap = nullptr;
    return;
  }
  OldBitmap = SelectObject(MemoryDC, BufferBitmap);
}

CBufferDC::~CBufferDC() {
  if (MemoryDC != nullptr) {
    CopyToPaintDC();
    SelectObject(MemoryDC, OldBitmap);
    DeleteObject(BufferBitmap);
    DeleteDC(MemoryDC);
  }
  if (PaintDC != nullptr) EndPaint(Window, &Paint);
}

void CBufferDC::CopyToPaintDC() {
  if (MemoryDC == nullptr) return;
  BitBlt(PaintDC, BufferRect.left, BufferRect.top, BufferRect.right - BufferRect.left,
         BufferRect.bottom - BufferRect.top, MemoryDC, 0, 0, SRCCOPY);
}

BOOL CBufferDC::RestoreDC(int saved) {
  if (MemoryDC == nullptr) return FALSE;
  BOOL result = ::RestoreDC(MemoryDC, saved);
  // A state saved before the buffer grew holds the old bitmap.
  if (BitmapReplaced != 0 && BufferBitmap != nullptr) SelectObject(MemoryDC, BufferBitmap);
  return result;
}

UINT CBufferDC::SetBoundsRect(const RECT* rect, UINT flags) {
  if (MemoryDC == nullptr) return 0;
  if (rect != nullptr) {
    RECT chosen = *rect;
    if (chosen.right - chosen.left < BufferRect.right - BufferRect.left ||
        chosen.bottom - chosen.top < BufferRect.bottom - BufferRect.top) {
      chosen = BufferRect;
    }
    const int w = chosen.right - chosen.left, h = chosen.bottom - chosen.top;
    HBITMAP grown = CreateCompatibleBitmap(PaintDC, w > 0 ? w : 1, h > 0 ? h : 1);
    if (grown != nullptr) {
      {
        ::MemoryDC copy(PaintDC);
        Selection into(copy, grown);
        BitBlt(copy, BufferRect.left - chosen.left, BufferRect.top - chosen.top,
               BufferRect.right - BufferRect.left, BufferRect.bottom - BufferRect.top, MemoryDC, 0,
               0, SRCCOPY);
      }
      HGDIOBJ replaced = SelectObject(MemoryDC, grown);
      if (replaced != nullptr && replaced != BufferBitmap) DeleteObject(replaced);
      DeleteObject(BufferBitmap);
      BufferBitmap = grown;
      BitmapReplaced = 1;
      BufferRect = chosen;
    }
  }
  return ::SetBoundsRect(MemoryDC, rect != nullptr ? &BufferRect : nullptr, flags);
}
