// Message boxes of the test's thread answered with OK as they become active,
// their captions and texts kept in order: a WH_CBT hook on the thread while
// the catcher lives.  Win32.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

struct ShownBox {
  std::string caption;
  std::string text;
};

class MessageBoxCatcher {
 public:
  MessageBoxCatcher() {
    shown().clear();
    hook() = SetWindowsHookExA(WH_CBT, Procedure, nullptr, GetCurrentThreadId());
  }
  ~MessageBoxCatcher() {
    UnhookWindowsHookEx(hook());
    hook() = nullptr;
  }
  MessageBoxCatcher(const MessageBoxCatcher&) = delete;
  MessageBoxCatcher& operator=(const MessageBoxCatcher&) = delete;

  // The boxes shown since the last take, and none after it.
  std::vector<ShownBox> take() {
    std::vector<ShownBox> boxes;
    boxes.swap(shown());
    return boxes;
  }

 private:
  static std::vector<ShownBox>& shown() {
    static std::vector<ShownBox> boxes;
    return boxes;
  }
  static HHOOK& hook() {
    static HHOOK installed = nullptr;
    return installed;
  }
  static LRESULT CALLBACK Procedure(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
      HWND box = reinterpret_cast<HWND>(wParam);
      char className[32] = {}, caption[200] = {}, text[2000] = {};
      GetClassNameA(box, className, sizeof className);
      if (std::string(className) == "#32770") {
        GetWindowTextA(box, caption, sizeof caption);
        GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
        shown().push_back({caption, text});
        PostMessageA(box, WM_COMMAND, IDOK, 0);
      }
    }
    return CallNextHookEx(hook(), code, wParam, lParam);
  }
};

}  // namespace testsupport
