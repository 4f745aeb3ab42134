// CStatic: a static control of a dialog, usually bound by SubclassDlgItem
// so that a derived class paints it (OnPaint).
#pragma once

#include "framework/window.h"

class CStatic : public CWnd {};
