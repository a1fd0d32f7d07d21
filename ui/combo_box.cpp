// Combo boxes.  Win32.
#include "combo_box.h"

namespace ui {

ComboBox::ComboBox(Control* parent, const std::string& name, const Rect& bounds, ComboStyle style)
    : Control(parent, name) {
  DWORD kind = style == ComboStyle::DropDownList ? CBS_DROPDOWNLIST : (CBS_DROPDOWN | CBS_AUTOHSCROLL);
  CreateHandle("COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | kind, 0, bounds);
}

int ComboBox::AddItem(const std::string& text, INT_PTR object) {
  auto index = SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  if (index >= 0) SendMessageA(Handle(), CB_SETITEMDATA, static_cast<WPARAM>(index), object);
  return static_cast<int>(index);
}

void ComboBox::Clear() { SendMessageA(Handle(), CB_RESETCONTENT, 0, 0); }
int ComboBox::Count() const { return static_cast<int>(SendMessageA(Handle(), CB_GETCOUNT, 0, 0)); }

std::string ComboBox::Item(int index) const {
  auto length = SendMessageA(Handle(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return std::string();
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(Handle(), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<size_t>(length));
  return text;
}

INT_PTR ComboBox::Object(int index) const {
  return static_cast<INT_PTR>(SendMessageA(Handle(), CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

int ComboBox::IndexOf(const std::string& text) const {
  for (int i = 0; i < Count(); ++i) {
    if (Item(i) == text) return i;
  }
  return -1;
}

int ComboBox::ItemIndex() const { return static_cast<int>(SendMessageA(Handle(), CB_GETCURSEL, 0, 0)); }
void ComboBox::SetItemIndex(int index) { SendMessageA(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0); }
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
