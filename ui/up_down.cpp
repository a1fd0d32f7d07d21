// Up-down controls.  Win32.
#include "up_down.h"

#include <commctrl.h>

#include "edit.h"

namespace ui {

// Wraps the native up-down control and turns its messages into OnChanging and OnClick. A click
// arrives first at HandleNotify, before the position moves, where the step is chosen and
// OnChanging may veto it. With an associated edit, the control then applies the step and
// HandleScroll fires OnClick; without one, HandleNotify fires OnClick itself and the position
// stays put.
UpDown::UpDown(Control* parent, const std::string& name, const Rect& bounds, int min, int max, bool wrap)
    : Control(parent, name) {
  CreateHandle(UPDOWN_CLASSA, "", WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS | UDS_SETBUDDYINT | UDS_NOTHOUSANDS |
                                      (wrap ? UDS_WRAP : 0),
               0, bounds);
  SetRange(min, max);
}

int UpDown::Min() const {
  int min = 0, max = 0;
  SendMessageA(Handle(), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&min), reinterpret_cast<LPARAM>(&max));
  return min;
}

int UpDown::Max() const {
  int min = 0, max = 0;
  SendMessageA(Handle(), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&min), reinterpret_cast<LPARAM>(&max));
  return max;
}

void UpDown::SetRange(int min, int max) {
  SendMessageA(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
}

int UpDown::Position() const { return static_cast<int>(SendMessageA(Handle(), UDM_GETPOS32, 0, 0)); }
void UpDown::SetPosition(int position) { SendMessageA(Handle(), UDM_SETPOS32, 0, static_cast<LPARAM>(position)); }

void UpDown::SetAssociate(Edit* edit) {
  associate_ = edit;
  if (edit) detached_ = nullptr;
  SendMessageA(Handle(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit ? edit->Handle() : nullptr), 0);
}

void UpDown::Detach() {
  // Saved first, because SetAssociate(nullptr) clears associate_.
  Edit* edit = associate_;
  SetAssociate(nullptr);
  detached_ = edit;
  if (!edit) return;
  Rect own = Bounds(), beside = edit->Bounds();
  SetBounds(Rect{own.left, beside.top, own.width, beside.height});
}

bool UpDown::HandleNotify(NMHDR* header, LRESULT& result) {
  if (header->code != UDN_DELTAPOS) return false;
  auto* change = reinterpret_cast<NMUPDOWN*>(header);
  bool up = change->iDelta > 0;
  // GetKeyState sets the high bit while the key is down, which makes the SHORT negative.
  int step = GetKeyState(VK_CONTROL) < 0 ? CtrlIncrement : Increment;
  // Kept for HandleScroll, whose scroll code carries neither direction nor step.
  lastButton_ = up ? UpDownButton::Up : UpDownButton::Down;
  lastStep_ = step;
  bool allow = true;
  Fire(OnChanging, allow);
  // A nonzero result makes the control drop the change.
  if (!allow) {
    result = 1;
    return true;
  }
  if (!associate_) {
    // Detached (or never associated): the position is not the value; the
    // handler steps whatever it shows.
    Fire(OnClick, lastButton_, step);
    result = 1;
    return true;
  }
  // Only the sign of the incoming delta is used: with Increment 1, an accelerated 5 becomes 1 and
  // -5 becomes -1.
  change->iDelta = up ? step : -step;  // the control applies the delta it gets back
  result = 0;
  return true;
}

bool UpDown::HandleScroll(WORD code) {
  // SB_ENDSCROLL counts as handled but fires nothing.
  if (code != SB_THUMBPOSITION || !associate_) return code == SB_ENDSCROLL;
  Fire(OnClick, lastButton_, lastStep_);
  return true;
}

}  // namespace ui
