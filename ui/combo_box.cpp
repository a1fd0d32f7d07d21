// Combo boxes.  Win32.
#include "combo_box.h"

namespace ui {

namespace {
// Hands StringListControl the CB_ messages for a combo box and turns the box's notifications into
// events. The parent reflects WM_COMMAND to HandleCommand, where a list choice fires OnSelect
// before OnChange and typing fires OnChange alone; for other codes it returns false and the
// default handling follows.
const StringListMessages kComboBoxMessages{CB_ADDSTRING,   CB_SETITEMDATA, CB_GETITEMDATA,
                                           CB_GETCOUNT,    CB_GETLBTEXTLEN, CB_GETLBTEXT,
                                           CB_RESETCONTENT, CB_GETCURSEL,  CB_SETCURSEL};
}  // namespace

ComboBox::ComboBox(Control* parent, const std::string& name, const Rect& bounds, ComboStyle style)
    : StringListControl(parent, name, kComboBoxMessages) {
  // CBS_AUTOHSCROLL lets typed text run past the width of the edit.
  DWORD kind = style == ComboStyle::DropDownList ? CBS_DROPDOWNLIST : (CBS_DROPDOWN | CBS_AUTOHSCROLL);
  CreateHandle("COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | kind, 0, bounds);
}

bool ComboBox::DroppedDown() const { return SendMessageA(Handle(), CB_GETDROPPEDSTATE, 0, 0) != 0; }
void ComboBox::SetDroppedDown(bool dropped) { SendMessageA(Handle(), CB_SHOWDROPDOWN, dropped ? TRUE : FALSE, 0); }

bool ComboBox::HandleCommand(WORD code) {
  if (code == CBN_SELCHANGE) {
    Fire(OnSelect);
    Fire(OnChange);
    return true;
  }
  if (code == CBN_EDITCHANGE) {
    Fire(OnChange);
    return true;
  }
  return false;
}

}  // namespace ui
