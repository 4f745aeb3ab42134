// The other forms of the template search: sources and templates taken from
// the program's bitmap resources or given as pictures, a rectangle of a
// source, a quadrant or the whole of a window's client area, and searches
// of two-colour reductions. Each gives what FindTemplate gives; a resource
// number that the program does not hold finds nothing.
#pragma once

#include "base/wintypes.h"
#include "screen/image/picture.h"

bool FindResourceInResource(int source_id, int template_id, POINT& out);
bool FindTemplateInResource(int source_id, const Picture& templ, POINT& out);
// In the rectangle of the source resource, the point in the resource's
// coordinates.
bool FindTemplateFuzzyInResourceRect(int source_id, const Picture& templ, POINT& out, int left,
                                     int top, int right, int bottom, int percent);
bool FindResourceInBitmap(const Picture& source, int template_id, POINT& out);
bool FindResourceFuzzyInBitmap(const Picture& source, int template_id, POINT& out, int percent);
// In the rectangle of the source, the point in the source's coordinates.
bool FindResourceInBitmapRect(const Picture& source, int template_id, POINT& out, int left,
                              int top, int right, int bottom);

// Quadrant 1 to 4 (top-left, top-right, bottom-left, bottom-right) of the
// client rectangle (0, 0, width, height); any other number the whole.
RECT ClientQuadrant(int width, int height, int quadrant);

#ifdef _WIN32
// In the window's client area (or a quadrant of it), in game-window
// coordinates.
bool FindResourceInClientQuadrant(HWND window, int template_id, POINT& out, int quadrant,
                                  bool show_hit, bool show_area);
bool FindResourceInClient(HWND window, int template_id, POINT& out, bool show_hit,
                          bool show_area);
bool FindTemplateInClient(HWND window, const Picture& templ, POINT& out, bool show_hit,
                          bool show_area);
#endif

// Both sides reduced to `color` and its opposite (black for white, else
// white) within the tolerance, then the exact search: of the picture in the
// resource, or of the resource in the picture. False when either reduction
// matched no pixel.
bool FindMaskedBitmapInResource(int source_id, const Picture& templ, POINT& out, COLORREF color,
                                int tolerance);
bool FindMaskedResourceInBitmap(const Picture& source, int template_id, POINT& out,
                                COLORREF color, int tolerance);

// ReduceToTwoColors of the resource.
bool ReduceResourceToTwoColors(int id, COLORREF a, COLORREF b, Picture& out, int tolerance);
