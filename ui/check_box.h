// Check boxes: SetChecked fires OnClick when the state changes, as a click does.
// Also the base they share with radio buttons.  Win32.
#pragma once

#include "control.h"

namespace ui {

// A button with a check: the state is the button's own (BM_GETCHECK); Alt+letter
// focuses it and gives it the check a click would give.
class CheckableButton : public Control {
 public:
  bool Checked() const;
  virtual void SetChecked(bool checked) = 0;
  std::function<void()> OnClick;
  bool HandleAccelerator(char ch) override;

 protected:
  CheckableButton(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption,
                  DWORD buttonStyle);
  virtual bool CheckedAfterClick() const = 0;
};

class CheckBox : public CheckableButton {
 public:
  CheckBox(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption);
  void SetChecked(bool checked) override;  // fires OnClick when it changes the state

 protected:
  bool HandleCommand(WORD code) override;
  bool CheckedAfterClick() const override { return !Checked(); }
};

}  // namespace ui
