// Check boxes: SetChecked fires OnClick when the state changes, as a click does.  Win32.
#pragma once

#include "control.h"

namespace ui {

class CheckBox : public Control {
 public:
  CheckBox(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption);

  bool Checked() const;
  void SetChecked(bool checked);  // fires OnClick when it changes the state
  std::function<void()> OnClick;

  bool HandleAccelerator(char ch) override;  // toggles

 protected:
  bool HandleCommand(WORD code) override;
};

}  // namespace ui
