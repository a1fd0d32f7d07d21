// List boxes: items with objects and ItemIndex.  SetItemIndex fires nothing; a
// click on an item fires OnClick, a double click OnDblClick.  Win32.
#pragma once

#include "string_list_control.h"

namespace ui {

class ListBox : public StringListControl {
 public:
  ListBox(Control* parent, const std::string& name, const Rect& bounds);

  void DeleteItem(int index);

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

 protected:
  bool HandleCommand(WORD code) override;
};

}  // namespace ui
