// Push buttons: caption with accelerator, Default and Cancel roles, ModalResult.  Win32.
#pragma once

#include "control.h"

namespace ui {

class Button : public Control {
 public:
  Button(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption);

  bool Default() const { return default_; }
  void SetDefault(bool isDefault);  // the button Return presses (drawn as such)
  bool Cancel = false;              // the button Escape presses
  int ModalResult = 0;              // set on the form when clicked (ends a modal loop)

  // Sets the form's ModalResult (when non-zero), then fires OnClick.
  void Click();
  std::function<void()> OnClick;

  bool HandleAccelerator(char ch) override;

 protected:
  bool HandleCommand(WORD code) override;

 private:
  bool default_ = false;
};

}  // namespace ui
