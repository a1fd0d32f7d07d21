// Combo boxes, drop-down list or editable: items with objects, ItemIndex, text,
// dropped-down state.  SetItemIndex and SetText fire nothing; a choice in the
// list fires OnSelect then OnChange, typing fires OnChange.  Win32.
#pragma once

#include "control.h"

namespace ui {

enum class ComboStyle { DropDownList, DropDown };

class ComboBox : public Control {
 public:
  // bounds.height is the height with the list dropped down.
  ComboBox(Control* parent, const std::string& name, const Rect& bounds, ComboStyle style = ComboStyle::DropDownList);

  int AddItem(const std::string& text, INT_PTR object = 0);
  void Clear();
  int Count() const;
  std::string Item(int index) const;
  INT_PTR Object(int index) const;
  int IndexOf(const std::string& text) const;  // exact, -1 when absent

  int ItemIndex() const;
  void SetItemIndex(int index);  // fires nothing
  bool DroppedDown() const;
  void SetDroppedDown(bool dropped);

  std::function<void()> OnChange;
  std::function<void()> OnSelect;

 protected:
  bool HandleCommand(WORD code) override;
};

}  // namespace ui
