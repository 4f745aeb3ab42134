// CComboBox: a combo box or drop-down list (CB_ messages). Lists are filled
// in code: what a dialog template lists is not relied on.
#pragma once

#include <string>

#include "framework/window.h"

class CComboBox : public CWnd {
 public:
  void ResetContent();
  // Index of the new entry, or a negative value on failure.
  int AddString(const std::string& text);
  int GetCount() const;
  // -1: nothing selected.
  int GetCurSel() const;
  // An index outside the list clears the selection.
  void SetCurSel(int index);
};
