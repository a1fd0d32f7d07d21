// The font dialog.  Win32.
#include "font_dialog.h"

#include <commdlg.h>

namespace ui {

// Runs ChooseFont on a copy of the current font and writes the choice back only when the dialog is
// accepted.
bool FontDialog::Execute(HWND owner) {
  LOGFONTA logFont = font.ToLogFont();
  CHOOSEFONTA choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = owner;
  choose.lpLogFont = &logFont;
  choose.Flags = CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS | CF_EFFECTS;
  choose.rgbColors = font.color == clDefault ? GetSysColor(COLOR_WINDOWTEXT) : font.color;
  if (!ChooseFontA(&choose)) return false;
  font = Font::FromLogFont(logFont, choose.rgbColors);
  // iPointSize is in tenths of a point: 85 gives 90 / 10 = 9.
  if (choose.iPointSize > 0) font.size = (choose.iPointSize + 5) / 10;
  return true;
}

}  // namespace ui
