// The main dialog's size on screens of more than 96 pixels per inch: the
// skin's width a little wider and its height taller by a factor that grows
// with the resolution. Pure arithmetic.
#pragma once


// Below this sum of the screen's horizontal and vertical pixels per inch
// (96 each gives 192) the dialog keeps its template's size.
constexpr int kHighDpiSum = 194;

// The window size for a skin of skin_w x skin_h at a pixels-per-inch sum s:
// (int)(skin_w x 1.03) by (int)(skin_h x k), k = 1.39 from 290, 1.21 from
// 242, else 1.18. False when s is below kHighDpiSum.
struct DialogSize {
  int width;
  int height;
};
bool HighDpiWindowSize(int s, int skin_w, int skin_h, DialogSize* out);
