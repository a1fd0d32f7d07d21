// List boxes: items with objects and ItemIndex.  SetItemIndex fires nothing; a
// click on an item fires OnClick, a double click OnDblClick.  Win32.
#pragma once

#include "control.h"

namespace ui {

class ListBox : public Control {
 public:
  ListBox(Control* parent, const std::string& name, const Rect& bounds);

  int AddItem(const std::string& text, INT_PTR object = 0);
  void DeleteItem(int index);
  void Clear();
  int Count() const;
  std::string Item(int index) const;
  INT_PTR Object(int index) const;
  int ItemIndex() const;
  void SetItemIndex(int index);  // fires nothing

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

 protected:
  bool HandleCommand(WORD code) override;
};

}  // namespace ui
