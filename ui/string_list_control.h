// The items of list boxes and combo boxes: strings with an object each, and
// the current index.  One code over the two kinds' messages.  Win32.
#pragma once

#include "control.h"

namespace ui {

struct StringListMessages {
  UINT add, setData, getData, count, textLength, text, reset, getSelection, setSelection;
};

class StringListControl : public Control {
 public:
  int AddItem(const std::string& text, INT_PTR object = 0);
  void Clear();
  int Count() const;
  std::string Item(int index) const;
  INT_PTR Object(int index) const;
  int IndexOf(const std::string& text) const;  // exact, -1 when absent
  int ItemIndex() const;  // -1: none
  void SetItemIndex(int index);  // fires nothing

 protected:
  StringListControl(Control* parent, const std::string& name, const StringListMessages& messages)
      : Control(parent, name), messages_(messages) {}

 private:
  const StringListMessages& messages_;
};

}  // namespace ui
