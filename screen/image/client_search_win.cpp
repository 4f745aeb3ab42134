// The searches over a window's client area: its rectangle in game-window
// coordinates, then the window form of the search.
#include <windows.h>

#include "screen/image/color_pixel.h"
#include "screen/image/template_family.h"
#include "screen/image/template_search.h"
#include "base/window_helpers.h"

namespace {

// A rectangle of client coordinates in game-window coordinates.
RECT ToWindow(HWND window, RECT client) {
  ClientRectToWindow(window, client);
  return client;
}

RECT WholeClient(HWND window) {
  RECT client = {0, 0, 0, 0};
  GetClientRect(window, &client);
  return ToWindow(window, client);
}

}  // namespace

bool FindResourceInClientQuadrant(HWND window, int template_id, POINT& out, int quadrant,
                                  bool show_hit, bool show_area) {
  RECT client = {0, 0, 0, 0};
  GetClientRect(window, &client);
  RECT r = ToWindow(window, ClientQuadrant(client.right, client.bottom, quadrant));
  return FindResourceBitmap(window, template_id, out, r.left, r.top, r.right, r.bottom, show_hit,
                            show_area);
}

bool FindResourceInClient(HWND window, int template_id, POINT& out, bool show_hit,
                          bool show_area) {
  return FindResourceInClientQuadrant(window, template_id, out, 0, show_hit, show_area);
}

bool FindTemplateInClient(HWND window, const Picture& templ, POINT& out, bool show_hit,
                          bool show_area) {
  RECT r = WholeClient(window);
  return FindTemplateInWindow(window, templ, out, r.left, r.top, r.right, r.bottom, show_hit,
                              show_area);
}

bool FindColorPixelInClient(HWND window, COLORREF color, POINT& out, int mode, int direction,
                            bool show_area) {
  RECT r = WholeClient(window);
  return FindColorPixelInWindow(window, color, out, r.left, r.top, r.right, r.bottom, mode,
                                direction, show_area);
}

bool FindLeftmostColorInClient(HWND window, COLORREF color, POINT& out, bool show_area) {
  return FindColorPixelInClient(window, color, out, kColumnScan, kForward, show_area);
}
