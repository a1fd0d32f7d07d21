// Static texts.  Win32.
#include "static_text.h"

namespace ui {

// A label on the STATIC window class; SS_NOTIFY is what makes Windows send the STN_CLICKED that
// HandleCommand turns into OnClick.
StaticText::StaticText(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption,
                       Alignment alignment, bool sunken)
    : Control(parent, name) {
  DWORD style = WS_CHILD | WS_VISIBLE | SS_NOTIFY;
  style |= alignment == Alignment::Center ? SS_CENTER : alignment == Alignment::Right ? SS_RIGHT : SS_LEFT;
  if (sunken) style |= SS_SUNKEN;
  CreateHandle("STATIC", caption, style, 0, bounds);
}

bool StaticText::HandleCommand(WORD code) {
  if (code != STN_CLICKED) return false;
  Fire(OnClick);
  return true;
}

bool StaticText::HandleAccelerator(char ch) {
  // With a target that is missing, disabled or without a window, the letter stays unclaimed and
  // the focus doesn't move.
  if (!FocusControl || !FocusControl->Handle() || !IsWindowEnabled(FocusControl->Handle()) ||
      !CaptionHasAccelerator(Text(), ch))
    return false;
  FocusControl->SetFocus();
  return true;
}

}  // namespace ui
