// Radio buttons.  Win32.
#include "radio_button.h"

namespace ui {

// Our own exclusivity (siblings of the parent) rather than the dialog manager's
// WS_GROUP runs, so it holds however the controls were created.
RadioButton::RadioButton(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption)
    : CheckableButton(parent, name, bounds, caption, BS_RADIOBUTTON) {}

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

}  // namespace ui
