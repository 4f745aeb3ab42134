// Where the main dialog's four buttons and its status display sit over the
// skin, in client pixels. The dialog template's units come out differently
// with every dialog font, so the places are fixed to the skin's drawing.
#pragma once

#include "base/wintypes.h"

// Moves the Show Hint, Play Hint, AutoPlay and collapse buttons (93 x 32)
// and the status display to their places in `dialog`; a control the dialog
// lacks is passed over.
void LayOutMainDialogControls(HWND dialog);
