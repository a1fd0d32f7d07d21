// Static texts (labels): caption, alignment, sunken border, font style and
// colours; OnClick when clicked; Alt+letter of the caption focuses the
// FocusControl.  Win32.
#pragma once

#include "control.h"

namespace ui {

enum class Alignment { Left, Center, Right };

class StaticText : public Control {
 public:
  StaticText(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption,
             Alignment alignment = Alignment::Left, bool sunken = false);
  std::function<void()> OnClick;
  Control* FocusControl = nullptr;  // what the caption's accelerator focuses

  bool HandleAccelerator(char ch) override;

 protected:
  bool HandleCommand(WORD code) override;
};

}  // namespace ui
