// The host's item values of a dialog's controls (what FX_GetDlgItemVal and
// FX_SetDlgItemVal read and set), answered with the messages the test host
// uses, for tests and benchmarks that run the Dialog Enhancer outside the
// host.  Win32.
#pragma once

#include <windows.h>

#include <cstdint>

#include "fx_functions.h"

// Kind 0: the selected entry of a combo box, from 1; other kinds: 1 checked, 0 not.
inline int32_t MessageItemValue(HWND dialog, int item, int kind) {
  return kind == hostapi::kComboBoxEntry ? static_cast<int32_t>(SendDlgItemMessageA(dialog, item, CB_GETCURSEL, 0, 0)) + 1
                                         : IsDlgButtonChecked(dialog, item) == BST_CHECKED;
}
inline int16_t SetMessageItemValue(HWND dialog, int item, int kind, int32_t value) {
  if (kind == hostapi::kComboBoxEntry) {
    SendDlgItemMessageA(dialog, item, CB_SETCURSEL, static_cast<WPARAM>(value - 1), 0);
  } else {
    CheckDlgButton(dialog, item, value ? BST_CHECKED : BST_UNCHECKED);
  }
  return 1;
}
