// The font dialog of comdlg32: a Font in and out (name, size, bold, italic,
// underline, strikeout, colour), owned by a given window.  Win32.
#pragma once

#include <windows.h>

#include "font.h"

namespace ui {

class FontDialog {
 public:
  Font font;
  // Modal; true when the user pressed OK (then `font` holds the choice).
  bool Execute(HWND owner);
};

}  // namespace ui
