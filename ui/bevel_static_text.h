// A static text with an etched rule from the end of its caption to its right
// edge: the section caption of dialogs.  Win32.
#pragma once

#include "static_text.h"

namespace ui {

class BevelStaticText : public StaticText {
 public:
  BevelStaticText(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption);
  // Where the rule starts: the caption's width (its first "&" left out when the
  // control shows accelerators) + 5.
  int RuleStart() const;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void DrawRule();
};

}  // namespace ui
