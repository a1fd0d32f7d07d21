// Group boxes.  Win32.
#include "group_box.h"

namespace ui {

GroupBox::GroupBox(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption)
    : Control(parent, name) {
  CreateHandle("BUTTON", caption, WS_CHILD | WS_VISIBLE | BS_GROUPBOX | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT,
               bounds);
}

void GroupBox::SetEnabled(bool enabled) {
  Control::SetEnabled(enabled);
  for (const auto& child : Children()) child->SetEnabled(enabled);
}

LRESULT GroupBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The button class makes a group box transparent to the mouse; as a container
  // it takes clicks on its own area so that its children's parent sees them.
  if (message == WM_NCHITTEST) return HTCLIENT;
  return Control::WindowProc(message, wParam, lParam);
}

}  // namespace ui
