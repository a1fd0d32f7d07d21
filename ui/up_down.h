// Up-down controls: range, position, step and a larger step while Ctrl is held,
// associated with an edit or detached from it.  SetPosition fires nothing of the
// up-down's own (an associated edit's text changes and fires its OnChange).
// Win32.
#pragma once

#include "control.h"

namespace ui {

class Edit;

enum class UpDownButton { Up, Down };

class UpDown : public Control {
 public:
  UpDown(Control* parent, const std::string& name, const Rect& bounds, int min, int max, bool wrap = false);

  int Min() const;
  int Max() const;
  void SetRange(int min, int max);
  int Position() const;
  void SetPosition(int position);
  int Increment = 1;      // one click
  int CtrlIncrement = 1;  // one click with Ctrl held

  Edit* Associate() const { return associate_; }
  void SetAssociate(Edit* edit);  // the edit shows the position
  // Detached: the association is removed, the edit is remembered (DetachedEdit)
  // and the up-down takes the edit's top and height.  A click then changes no
  // position; OnClick gets the step and the handler changes the edit.
  void Detach();
  Edit* DetachedEdit() const { return detached_; }

  std::function<void(UpDownButton button, int step)> OnClick;
  std::function<void(bool& allowChange)> OnChanging;

 protected:
  bool HandleNotify(NMHDR* header, LRESULT& result) override;
  bool HandleScroll(WORD code) override;

 private:
  Edit* associate_ = nullptr;
  Edit* detached_ = nullptr;
  UpDownButton lastButton_ = UpDownButton::Up;
  int lastStep_ = 1;
};

}  // namespace ui
