// Push buttons.  Win32.
#include "button.h"

#include "form.h"

namespace ui {

// Wraps the system push button so that a click, reflected as BN_CLICKED, and an accelerator both
// end in Click.
Button::Button(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption)
    : Control(parent, name) {
  CreateHandle("BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, bounds);
}

void Button::SetDefault(bool isDefault) {
  default_ = isDefault;
  SendMessageA(Handle(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void Button::Click() {
  // The form's result is set before OnClick runs, so the handler can still replace it.
  if (Form* form = ParentForm(); form && ModalResult != 0) form->SetModalResult(ModalResult);
  Fire(OnClick);
}

bool Button::HandleCommand(WORD code) {
  if (code != BN_CLICKED) return false;
  Click();
  return true;
}

bool Button::HandleAccelerator(char ch) {
  if (!CaptionHasAccelerator(Text(), ch)) return false;
  Click();
  return true;
}

}  // namespace ui
