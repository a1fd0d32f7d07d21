// One host edit around a framework operation: the edit is kept when the
// operation succeeds and cancelled when it fails, and the failure is shown
// in one message box.  Nothing is thrown out of it, so window procedures,
// hooks and exports call it directly.  Win32.
#pragma once

#include <windows.h>

#include <functional>

namespace framework {

// label: the edit's label as the host shows it (" [Zelto!]" included).
// False when the operation failed (the document is as before).
bool RunFrameworkEdit(HWND owner, const char* label, const std::function<void()>& operation) noexcept;

}  // namespace framework
