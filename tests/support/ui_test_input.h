// Win32 tests of the class library: running what is queued with keys handed
// to the active form first, as the suite's keyboard hook does, and posting a
// key's press and release to a window.  Win32.
#pragma once

#include <windows.h>

#include "ui.h"

namespace testsupport {

inline void PumpUiMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (ui::Application::HandleDialogKey(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

inline void PostKeyPress(HWND window, WORD key) {
  PostMessageA(window, WM_KEYDOWN, key, 1);
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

}  // namespace testsupport
