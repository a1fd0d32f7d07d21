// A framework operation inside one host edit.  Win32.
#include "framework_edit_win32.h"

#include <string>

#include "core/framework_errors.h"
#include "fx_host.h"

namespace framework {

bool RunFrameworkEdit(HWND owner, const char* label, const std::function<void()>& operation) noexcept {
  if (!hostapi::FX_StartFinaleEdit(label)) return false;
  std::string message;
  if (TF_Guarded(operation, &message)) {
    hostapi::FX_EndFinaleEdit();
    return true;
  }
  // The edit is cancelled before the box appears, because MessageBoxA runs its own message loop
  // and the edit would stay open until the user answered.
  hostapi::FX_CancelFinaleEdit();
  MessageBoxA(owner, message.c_str(), "Error", MB_OK | MB_ICONERROR);
  return false;
}

}  // namespace framework
