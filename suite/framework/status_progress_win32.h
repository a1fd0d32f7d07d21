// The progress of long loads, saves and copies in the host's status bar: a
// progress bar child of the host's "msctls_statusbar32" window.  Win32.
#pragma once

#include <windows.h>

namespace framework {

// At the plug-in's start-up: the host main window (whose status bar shows the
// progress) and this module (which creates the bars).  Until then, and after
// DoneStatusProgress, every progress run is refused with code 2.
void InitStatusProgress(HWND host, HINSTANCE module) noexcept;
// At termination: no progress runs any more.
void DoneStatusProgress() noexcept;

}  // namespace framework
