// Radio buttons: one checked among the radio buttons of the same parent.
// SetChecked(true) unchecks the others and fires OnClick, as a click does.  Win32.
#pragma once

#include "control.h"

namespace ui {

class RadioButton : public Control {
 public:
  RadioButton(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption);

  bool Checked() const;
  void SetChecked(bool checked);  // true: the others of the parent are unchecked; fires OnClick
  std::function<void()> OnClick;  // when this button becomes checked

  bool HandleAccelerator(char ch) override;

 protected:
  bool HandleCommand(WORD code) override;

 private:
  void UncheckSiblings();
};

}  // namespace ui
