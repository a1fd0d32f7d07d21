// The "Point-at Settings" dialog (TGapsEditDlg): the two gap limits of the
// point-at marks, whole numbers of measures from 2 to 1000.  Win32.
#pragma once

#include <windows.h>

#include <cstdint>

#include "ui.h"

namespace suite::rehearsal {

class TGapsEditDlg : public ui::Form {
 public:
  explicit TGapsEditDlg(HWND owner);

  void SetLimits(int32_t larger, int32_t smaller);
  // The limits typed (valid after OK).
  bool Limits(int32_t* larger, int32_t* smaller) const;

  ui::Edit *LargerEdit, *SmallerEdit;
  ui::UpDown *LargerUpDown, *SmallerUpDown;
  ui::Button *OKBtn, *CancelBtn;
};

}  // namespace suite::rehearsal
