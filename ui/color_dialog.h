// The colour dialog of comdlg32: a colour in and out, with the custom colours
// kept between uses of the same object.  Win32.
#pragma once

#include <windows.h>

namespace ui {

class ColorDialog {
 public:
  COLORREF color = RGB(0, 0, 0);
  COLORREF customColors[16] = {};
  bool fullOpen = false;
  // Modal; true when the user pressed OK (then `color` holds the choice).
  bool Execute(HWND owner);
};

}  // namespace ui
