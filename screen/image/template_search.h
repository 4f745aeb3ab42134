// Template searches: a small picture (a template, usually one of the
// program's bitmap resources) sought in a picture or in a rectangle of the
// window capture. The first match in row order wins (rows from the top,
// each from the left); there is no best match. The result is the match
// point: the matched area's top-left plus half the template's size (integer
// halves), plus the searched rectangle's left and top for the window forms.
//
// A template pixel matches the picture pixel under it when each of red,
// green and blue lies within ColorTolerance. The exact search wants every
// pixel to match; the tolerant one allows FuzzyAllowance(percent, w * h)
// pixels that do not. Pictures with a palette match exactly: no tolerance
// and no allowance. An empty template is found nowhere. Whatever is not
// found leaves the out point as it was.
#pragma once

#include "base/wintypes.h"
#include "screen/image/picture.h"

// percent / 100 * area in single precision, truncated toward zero.
int FuzzyAllowance(int percent, int area);

bool FindTemplate(const Picture& source, const Picture& templ, POINT& out);
bool FindTemplateFuzzy(const Picture& source, const Picture& templ, POINT& out, int percent);
// In the rectangle of the source, read in place (beyond the source it is
// black, as a crop of it is); the point in the source's coordinates.
bool FindTemplateFuzzyInRect(const Picture& source, const Picture& templ, POINT& out, int left,
                             int top, int right, int bottom, int percent);

// In the rectangle of the window's picture (CaptureRect). show_area outlines
// the rectangle and show_hit the match on the screen.
bool FindTemplateInWindow(HWND window, const Picture& templ, POINT& out, int left, int top,
                          int right, int bottom, bool show_hit, bool show_area);
bool FindTemplateFuzzyInWindow(HWND window, const Picture& templ, POINT& out, int left, int top,
                               int right, int bottom, bool show_hit, bool show_area, int percent);

// The same with the bitmap resource of that number as the template; an
// unknown number finds nothing.
bool FindResourceBitmap(HWND window, int template_id, POINT& out, int left, int top, int right,
                        int bottom, bool show_hit, bool show_area);
bool FindResourceBitmapFuzzy(HWND window, int template_id, POINT& out, int left, int top,
                             int right, int bottom, bool show_hit, bool show_area, int percent);
