// Radio groups.  Win32.
#include "radio_group.h"

namespace ui {

// Makes one radio button per caption, each a child of the group box, and reads the selection from
// the buttons instead of storing it. The shared parent lets RadioButton uncheck the others by
// itself.
RadioGroup::RadioGroup(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption,
                       const std::vector<std::string>& items)
    : GroupBox(parent, name, bounds, caption) {
  const int rowHeight = 20;
  for (size_t i = 0; i < items.size(); ++i) {
    // Rows start at y 18 and are 20 apart: item 2 sits at y 58.
    auto* button = Add<RadioButton>(name + "Item" + std::to_string(i),
                                    Rect{10, 18 + static_cast<int>(i) * rowHeight, bounds.width - 20, rowHeight - 2},
                                    items[i]);
    button->OnClick = [this] { Fire(OnClick); };
    buttons_.push_back(button);
  }
}

int RadioGroup::ItemIndex() const {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i]->Checked()) return static_cast<int>(i);
  }
  return -1;
}

void RadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= Count()) {
    // Unchecking fires no OnClick, so an index out of range clears the group silently.
    for (auto* button : buttons_) button->SetChecked(false);
    return;
  }
  buttons_[static_cast<size_t>(index)]->SetChecked(true);
}

}  // namespace ui
