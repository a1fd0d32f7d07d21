// Combo boxes, drop-down list or editable: items with objects, ItemIndex, text,
// dropped-down state.  SetItemIndex and SetText fire nothing; a choice in the
// list fires OnSelect then OnChange, typing fires OnChange.  Win32.
#pragma once

#include "string_list_control.h"

namespace ui {

enum class ComboStyle { DropDownList, DropDown };

class ComboBox : public StringListControl {
 public:
  // bounds.height is the height with the list dropped down.
  ComboBox(Control* parent, const std::string& name, const Rect& bounds, ComboStyle style = ComboStyle::DropDownList);

  bool DroppedDown() const;
  void SetDroppedDown(bool dropped);

  std::function<void()> OnChange;
  std::function<void()> OnSelect;

 protected:
  bool HandleCommand(WORD code) override;
};

}  // namespace ui
