// The report settings file "defaults.zlt" beside the plug-in: read into the
// global report options once per process, written back at termination when
// they changed; a failure is shown in a message box owned by the host main
// window.  Win32.
#pragma once

#include <windows.h>

namespace framework {

// At FinaleExtensionInit: reads the file beside `module` (only the first
// call of the process reads).  False when a message box was shown.
bool LoadReportSettingsFile(HWND owner, HINSTANCE module) noexcept;
// At FinaleExtensionTerminate: writes the global report options when they
// differ from what the file gave (or the defaults, without a file).
bool SaveReportSettingsFile(HWND owner, HINSTANCE module) noexcept;

}  // namespace framework
