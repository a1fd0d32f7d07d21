// Radio buttons: one checked among the radio buttons of the same parent.
// SetChecked(true) unchecks the others and fires OnClick, as a click does.  Win32.
#pragma once

#include "check_box.h"

namespace ui {

class RadioButton : public CheckableButton {
 public:
  RadioButton(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption);
  // true: the others of the parent are unchecked; OnClick fires when this one becomes checked.
  void SetChecked(bool checked) override;

 protected:
  bool HandleCommand(WORD code) override;
  bool CheckedAfterClick() const override { return true; }

 private:
  void UncheckSiblings();
};

}  // namespace ui
