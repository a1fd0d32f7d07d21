// The items of list boxes and combo boxes.  Win32.
#include "string_list_control.h"

namespace ui {

// Serves list boxes and combo boxes with the same code by taking the message numbers from
// messages_. The window holds the items, so each call asks it afresh. AddItem attaches the object
// at the index the window returns, as a sorted list may not add at the end; a negative index is an
// error and is passed on.
int StringListControl::AddItem(const std::string& text, INT_PTR object) {
  auto index = SendMessageA(Handle(), messages_.add, 0, reinterpret_cast<LPARAM>(text.c_str()));
  if (index >= 0) SendMessageA(Handle(), messages_.setData, static_cast<WPARAM>(index), object);
  return static_cast<int>(index);
}

void StringListControl::Clear() { SendMessageA(Handle(), messages_.reset, 0, 0); }
int StringListControl::Count() const { return static_cast<int>(SendMessageA(Handle(), messages_.count, 0, 0)); }

std::string StringListControl::Item(int index) const {
  auto length = SendMessageA(Handle(), messages_.textLength, static_cast<WPARAM>(index), 0);
  if (length < 0) return std::string();
  // One byte more than the length, for the terminating null the window writes: a text of 3 needs
  // 4, and the resize then drops the null.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(Handle(), messages_.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<size_t>(length));
  return text;
}

INT_PTR StringListControl::Object(int index) const {
  return static_cast<INT_PTR>(SendMessageA(Handle(), messages_.getData, static_cast<WPARAM>(index), 0));
}

// Compares exactly, case included, and gives the first of equal texts; each step sends several
// messages, so the cost grows with the list.
int StringListControl::IndexOf(const std::string& text) const {
  for (int i = 0; i < Count(); ++i) {
    if (Item(i) == text) return i;
  }
  return -1;
}

int StringListControl::ItemIndex() const {
  return static_cast<int>(SendMessageA(Handle(), messages_.getSelection, 0, 0));
}

void StringListControl::SetItemIndex(int index) {
  SendMessageA(Handle(), messages_.setSelection, static_cast<WPARAM>(index), 0);
}

}  // namespace ui
