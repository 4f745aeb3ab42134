// CToolTipCtrl: a tooltip window for the tools (rectangles of a window)
// that it is given. Its window is a popup owned by the top-level window of
// the parent, so it goes with that window; the object lets go of it then.
#pragma once

#include <string>

#include "framework/window.h"

class CToolTipCtrl : public CWnd {
 public:
  ~CToolTipCtrl() override;
  // Creates the tooltip window (WS_POPUP plus style) for parent's tools.
  bool Create(const CWnd& parent, DWORD style);
  void Activate(bool active);
  int GetToolCount() const;
  // A tool: the rectangle of window (its client coordinates) with this id.
  bool AddTool(const CWnd& window, const std::string& text, const RECT& rect, UINT_PTR id);
  void UpdateTipText(const std::string& text, const CWnd& window, UINT_PTR id);
  // Hands a mouse message to the tooltip, which shows or hides itself.
  void RelayEvent(const MSG& message);
};
