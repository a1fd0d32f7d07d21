// Check boxes.  Win32.
#include "check_box.h"

namespace ui {

CheckBox::CheckBox(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption)
    : Control(parent, name) {
  CreateHandle("BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, bounds);
}

bool CheckBox::Checked() const { return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::SetChecked(bool checked) {
  if (checked == Checked()) return;
  SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  Fire(OnClick);
}

bool CheckBox::HandleCommand(WORD code) {
  if (code != BN_CLICKED) return false;
  Fire(OnClick);
  return true;
}

bool CheckBox::HandleAccelerator(char ch) {
  if (!CaptionHasAccelerator(Text(), ch)) return false;
  SetFocus();
  SetChecked(!Checked());
  return true;
}

}  // namespace ui
