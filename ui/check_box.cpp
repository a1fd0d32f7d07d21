// Check boxes.  Win32.
#include "check_box.h"

namespace ui {

// Adds a checked state to the system button, which stores that state itself. A mouse click has
// already toggled a CheckBox when BN_CLICKED arrives, so HandleCommand only fires OnClick, while
// SetChecked has to do both.
CheckableButton::CheckableButton(Control* parent, const std::string& name, const Rect& bounds,
                                 const std::string& caption, DWORD buttonStyle)
    : Control(parent, name) {
  CreateHandle("BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | buttonStyle, 0, bounds);
}

bool CheckableButton::Checked() const { return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

bool CheckableButton::HandleAccelerator(char ch) {
  if (!CaptionHasAccelerator(Text(), ch)) return false;
  SetFocus();
  SetChecked(CheckedAfterClick());
  return true;
}

CheckBox::CheckBox(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption)
    : CheckableButton(parent, name, bounds, caption, BS_AUTOCHECKBOX) {}

void CheckBox::SetChecked(bool checked) {
  if (checked == Checked()) return;
  // BM_SETCHECK sends no BN_CLICKED, so OnClick is fired by hand; an unchanged state has already
  // returned above.
  SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  Fire(OnClick);
}

bool CheckBox::HandleCommand(WORD code) {
  if (code != BN_CLICKED) return false;
  Fire(OnClick);
  return true;
}

}  // namespace ui
