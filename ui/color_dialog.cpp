// The colour dialog.  Win32.
#include "color_dialog.h"

#include <commdlg.h>

namespace ui {

// Runs the system colour dialog starting from color, which stays as it was on Cancel or failure;
// customColors is edited in place.
bool ColorDialog::Execute(HWND owner) {
  CHOOSECOLORA choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = owner;
  choose.rgbResult = color;
  choose.lpCustColors = customColors;
  choose.Flags = CC_RGBINIT | CC_ANYCOLOR | (fullOpen ? CC_FULLOPEN : 0);
  if (!ChooseColorA(&choose)) return false;
  color = choose.rgbResult;
  return true;
}

}  // namespace ui
