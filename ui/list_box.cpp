// List boxes.  Win32.
#include "list_box.h"

namespace ui {

ListBox::ListBox(Control* parent, const std::string& name, const Rect& bounds) : Control(parent, name) {
  CreateHandle("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
               WS_EX_CLIENTEDGE, bounds);
}

int ListBox::AddItem(const std::string& text, INT_PTR object) {
  auto index = SendMessageA(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  if (index >= 0) SendMessageA(Handle(), LB_SETITEMDATA, static_cast<WPARAM>(index), object);
  return static_cast<int>(index);
}

void ListBox::DeleteItem(int index) { SendMessageA(Handle(), LB_DELETESTRING, static_cast<WPARAM>(index), 0); }
void ListBox::Clear() { SendMessageA(Handle(), LB_RESETCONTENT, 0, 0); }
int ListBox::Count() const { return static_cast<int>(SendMessageA(Handle(), LB_GETCOUNT, 0, 0)); }

std::string ListBox::Item(int index) const {
  auto length = SendMessageA(Handle(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return std::string();
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(Handle(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<size_t>(length));
  return text;
}

INT_PTR ListBox::Object(int index) const {
  return static_cast<INT_PTR>(SendMessageA(Handle(), LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

int ListBox::ItemIndex() const { return static_cast<int>(SendMessageA(Handle(), LB_GETCURSEL, 0, 0)); }
void ListBox::SetItemIndex(int index) { SendMessageA(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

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
