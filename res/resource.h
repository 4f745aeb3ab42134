// Resource numbers of the program: template bitmaps, dialogs and their
// controls, menus, icons and the skin's bitmaps. Plain #defines, so that the
// resource compiler and C++ read the same header.
#pragma once

// --- Template bitmaps (res/<number>.bmp) ------------------------------------

// --- Dialogs and controls ---------------------------------------------------

// --- Menus and commands -----------------------------------------------------

// --- Icons and skin bitmaps -------------------------------------------------
