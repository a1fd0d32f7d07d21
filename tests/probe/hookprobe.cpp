// hookprobe.fxt: a test plug-in that watches the host's thread through the
// same kinds of window hooks the real plug-ins install, so scripts can check
// which messages the host sends, posts and takes from its queue, in order.
// Win32.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "log_export.h"
#include "plugin_entry.h"

namespace {

HHOOK g_callWndProc = nullptr;
HHOOK g_getMessage = nullptr;
std::vector<std::string> g_events;

const char* messageName(UINT message) {
  switch (message) {
    case WM_MDICREATE: return "WM_MDICREATE";
    case WM_MDIDESTROY: return "WM_MDIDESTROY";
    case WM_MDIACTIVATE: return "WM_MDIACTIVATE";
    case WM_COMMAND: return "WM_COMMAND";
    default: return nullptr;
  }
}

void note(const char* how, UINT message, WPARAM wParam) {
  const char* name = messageName(message);
  if (!name) return;
  char line[64];
  if (message == WM_COMMAND) std::snprintf(line, sizeof line, "%s %s %u", how, name, LOWORD(wParam));
  else std::snprintf(line, sizeof line, "%s %s", how, name);
  g_events.push_back(line);
}

LRESULT CALLBACK callWndProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto* msg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    note("sent", msg->message, msg->wParam);
  }
  return CallNextHookEx(g_callWndProc, code, wParam, lParam);
}

LRESULT CALLBACK getMessageProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && wParam == PM_REMOVE) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    note("dequeued", msg->message, msg->wParam);
  }
  return CallNextHookEx(g_getMessage, code, wParam, lParam);
}

}  // namespace

#define ENTRY extern "C" __declspec(dllexport)

ENTRY int32_t WINAPI FinaleExtensionVersion(int32_t raw) { return raw; }

ENTRY int16_t WINAPI FinaleExtensionInit(HWND, int32_t) {
  g_callWndProc = SetWindowsHookExA(WH_CALLWNDPROC, callWndProc, nullptr, GetCurrentThreadId());
  g_getMessage = SetWindowsHookExA(WH_GETMESSAGE, getMessageProc, nullptr, GetCurrentThreadId());
  return g_callWndProc && g_getMessage;
}

ENTRY int16_t WINAPI FinaleExtensionEnumerate(int32_t, int16_t, hostapi::EnumerationRecord*) { return 0; }
ENTRY int32_t WINAPI FinaleExtensionInvoke(HWND, int16_t, int32_t, int32_t) { return 0; }
ENTRY int16_t WINAPI FinaleExtensionGetMenuStatus(int32_t) { return 1; }

ENTRY void WINAPI FinaleExtensionTerminate(int32_t) {
  if (g_callWndProc) UnhookWindowsHookEx(g_callWndProc);
  if (g_getMessage) UnhookWindowsHookEx(g_getMessage);
  g_callWndProc = g_getMessage = nullptr;
}

// Takes the log: the events since it was last taken, one a line in the order
// they happened ("sent WM_MDICREATE", "dequeued WM_COMMAND 10501"), for the
// scripts' "sequence" tables.  Returns the text's length; a buffer too small
// gets nothing and keeps the log.
ENTRY int32_t WINAPI ProbeLog(char* buffer, int32_t size) { return zelto_test::takeLog(g_events, buffer, size); }

// Calls a notification callback once, as a library raising an event would:
// (event, 2, pointer to the 16-bit value).
ENTRY int32_t WINAPI ProbeNotify(int32_t(WINAPI* callback)(int32_t, int32_t, const void*), int32_t event, int32_t value) {
  const int16_t word = static_cast<int16_t>(value);
  return callback ? callback(event, 2, &word) : -1;
}
