// A plain top-level window at the screen's top left that plays the host's
// main window in Win32 tests (owner of the forms and popups under test).  Win32.
#pragma once

#include <windows.h>

namespace testsupport {

inline LRESULT CALLBACK plainHostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// Registers the class (once) and creates the visible window; null on failure.
inline HWND CreateTestHostWindow(const char* className, int width, int height) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = plainHostProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  windowClass.lpszClassName = className;
  RegisterClassA(&windowClass);
  return CreateWindowExA(0, className, "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, width, height, nullptr,
                         nullptr, GetModuleHandleA(nullptr), nullptr);
}

}  // namespace testsupport
