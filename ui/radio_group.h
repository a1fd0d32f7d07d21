// Radio groups: a group box of radio buttons made from a list of captions, with
// ItemIndex.  SetItemIndex checks the button and fires OnClick, as a click does.  Win32.
#pragma once

#include <vector>

#include "group_box.h"
#include "radio_button.h"

namespace ui {

class RadioGroup : public GroupBox {
 public:
  RadioGroup(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption,
             const std::vector<std::string>& items);

  int ItemIndex() const;  // -1: none checked
  void SetItemIndex(int index);
  RadioButton* Button(int index) const { return buttons_.at(static_cast<size_t>(index)); }
  int Count() const { return static_cast<int>(buttons_.size()); }
  std::function<void()> OnClick;

 private:
  std::vector<RadioButton*> buttons_;
};

}  // namespace ui
