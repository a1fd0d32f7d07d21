// Radio buttons.  Win32.
#include "radio_button.h"

namespace ui {

RadioButton::RadioButton(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption)
    : Control(parent, name) {
  // Our own exclusivity (siblings of the parent) rather than the dialog manager's
  // WS_GROUP runs, so it holds however the controls were created.
  CreateHandle("BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_RADIOBUTTON, 0, bounds);
}

bool RadioButton::Checked() const { return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void RadioButton::UncheckSiblings() {
  if (!Parent()) return;
  for (const auto& sibling : Parent()->Children()) {
    auto* radio = dynamic_cast<RadioButton*>(sibling.get());
    if (radio && radio != this) SendMessageA(radio->Handle(), BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

void RadioButton::SetChecked(bool checked) {
  if (checked == Checked()) return;
  SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  if (!checked) return;
  UncheckSiblings();
  Fire(OnClick);
}

bool RadioButton::HandleCommand(WORD code) {
  if (code != BN_CLICKED) return false;
  SetChecked(true);
  return true;
}

bool RadioButton::HandleAccelerator(char ch) {
  if (!CaptionHasAccelerator(Text(), ch)) return false;
  SetFocus();
  SetChecked(true);
  return true;
}

}  // namespace ui
