// Group boxes: a captioned frame that holds controls (hidden and enabled together).  Win32.
#pragma once

#include "control.h"

namespace ui {

class GroupBox : public Control {
 public:
  GroupBox(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption);
  void SetEnabled(bool enabled) override;  // the children follow

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace ui
