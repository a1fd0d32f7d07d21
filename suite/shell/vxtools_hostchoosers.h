// The host's three choosers that only a plug-in invocation may run:
// FX_SelectionDialog, FX_SelectExpressionDialog and FX_FontDialog, each with
// the suite's version word last.  A host without the function answers 0 and
// leaves the values alone.  Win32.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/shell_requests.h"

namespace suite {

int16_t HostSelectionDialog(HWND owner, int16_t kind, int32_t* value, int32_t* changed);
int16_t HostExpressionDialog(HWND owner, int32_t* value, int32_t* changed, void* callerRecord);
int16_t HostFontDialog(const FontDialogRequest& request);

}  // namespace suite
