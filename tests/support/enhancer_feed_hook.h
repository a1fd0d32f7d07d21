// A send-message hook of the calling thread that hands every message to the
// Dialog Enhancer as the suite's own hook does, for the Dialog Enhancer's
// test and benchmark on dialogs of their own.  Win32.
#pragma once

#include <windows.h>

#include "vxtools_dialogenhancerform.h"

class EnhancerFeedHook {
 public:
  EnhancerFeedHook() { hook() = SetWindowsHookExA(WH_CALLWNDPROC, feed, nullptr, GetCurrentThreadId()); }
  ~EnhancerFeedHook() { UnhookWindowsHookEx(hook()); }
  EnhancerFeedHook(const EnhancerFeedHook&) = delete;
  EnhancerFeedHook& operator=(const EnhancerFeedHook&) = delete;

 private:
  static HHOOK& hook() {
    static HHOOK handle = nullptr;
    return handle;
  }
  static LRESULT CALLBACK feed(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
      const auto* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
      suite::OnHostMessage(m->message, m->wParam, m->lParam, m->hwnd);
    }
    return CallNextHookEx(hook(), code, wParam, lParam);
  }
};
