// List boxes.  Win32.
#include "list_box.h"

namespace ui {

namespace {
// Adapts the shared string-list control to the LISTBOX window class: this table gives the base its
// LB_ messages, in the order of the StringListMessages fields, and HandleCommand turns the box's
// notifications into the click callbacks.
const StringListMessages kListBoxMessages{LB_ADDSTRING, LB_SETITEMDATA, LB_GETITEMDATA, LB_GETCOUNT, LB_GETTEXTLEN,
                                          LB_GETTEXT,   LB_RESETCONTENT, LB_GETCURSEL,  LB_SETCURSEL};
}  // namespace

ListBox::ListBox(Control* parent, const std::string& name, const Rect& bounds)
    : StringListControl(parent, name, kListBoxMessages) {
  CreateHandle("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
               WS_EX_CLIENTEDGE, bounds);
}

void ListBox::DeleteItem(int index) { SendMessageA(Handle(), LB_DELETESTRING, static_cast<WPARAM>(index), 0); }

// True marks the code as handled; other codes, such as focus changes, return false.
bool ListBox::HandleCommand(WORD code) {
  if (code == LBN_SELCHANGE) {
    Fire(OnClick);
    return true;
  }
  if (code == LBN_DBLCLK) {
    Fire(OnDblClick);
    return true;
  }
  return false;
}

}  // namespace ui
