// hookprobe.fxt: a test plug-in that watches the host's thread through the
// same kinds of window hooks the real plug-ins install, so scripts can check
// which messages the host sends, posts and takes from its queue, in order,
// and which key and message-filter events reach a plug-in on each input path.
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
HHOOK g_keyboard = nullptr;
HHOOK g_msgFilter = nullptr;
std::vector<std::string> g_events;
// The input log: keys and commands as the keyboard, message-filter and
// get-message hooks see them, in one order (ProbeInputLog).
std::vector<std::string> g_input;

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

const char* inputName(UINT message) {
  switch (message) {
    case WM_KEYDOWN: return "WM_KEYDOWN";
    case WM_KEYUP: return "WM_KEYUP";
    case WM_SYSKEYDOWN: return "WM_SYSKEYDOWN";
    case WM_SYSKEYUP: return "WM_SYSKEYUP";
    case WM_COMMAND: return "WM_COMMAND";
    default: return nullptr;
  }
}

const char* filterCodeName(int code) {
  switch (code) {
    case MSGF_DIALOGBOX: return "MSGF_DIALOGBOX";
    case MSGF_MENU: return "MSGF_MENU";
    case MSGF_SCROLLBAR: return "MSGF_SCROLLBAR";
    case MSGF_NEXTWINDOW: return "MSGF_NEXTWINDOW";
    default: return nullptr;
  }
}

// "<how> WM_KEYDOWN 0x1B" (virtual key) or "<how> WM_COMMAND 10501".
void noteInput(const std::string& how, const MSG& msg) {
  const char* name = inputName(msg.message);
  if (!name) return;
  char line[96];
  if (msg.message == WM_COMMAND) std::snprintf(line, sizeof line, "%s %s %u", how.c_str(), name, LOWORD(msg.wParam));
  else std::snprintf(line, sizeof line, "%s %s 0x%02X", how.c_str(), name, static_cast<unsigned>(msg.wParam & 0xFF));
  g_input.push_back(line);
}

LRESULT CALLBACK keyboardProc(int code, WPARAM wParam, LPARAM lParam) {
  // Bit 31 of the key data: the key is being released.
  if (code == HC_ACTION) {
    char line[48];
    std::snprintf(line, sizeof line, "key %s 0x%02X", (static_cast<uint32_t>(lParam) & 0x80000000u) ? "up" : "down",
                  static_cast<unsigned>(wParam & 0xFF));
    g_input.push_back(line);
  }
  return CallNextHookEx(g_keyboard, code, wParam, lParam);
}

LRESULT CALLBACK msgFilterProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0) {
    const char* name = filterCodeName(code);
    noteInput(std::string("filter ") + (name ? name : std::to_string(code)), *reinterpret_cast<const MSG*>(lParam));
  }
  return CallNextHookEx(g_msgFilter, code, wParam, lParam);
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
    noteInput("dequeued", *msg);
  }
  return CallNextHookEx(g_getMessage, code, wParam, lParam);
}

}  // namespace

#define ENTRY extern "C" __declspec(dllexport)

ENTRY int32_t WINAPI FinaleExtensionVersion(int32_t raw) { return raw; }

ENTRY int16_t WINAPI FinaleExtensionInit(HWND, int32_t) {
  g_callWndProc = SetWindowsHookExA(WH_CALLWNDPROC, callWndProc, nullptr, GetCurrentThreadId());
  g_getMessage = SetWindowsHookExA(WH_GETMESSAGE, getMessageProc, nullptr, GetCurrentThreadId());
  g_keyboard = SetWindowsHookExA(WH_KEYBOARD, keyboardProc, nullptr, GetCurrentThreadId());
  g_msgFilter = SetWindowsHookExA(WH_MSGFILTER, msgFilterProc, nullptr, GetCurrentThreadId());
  return g_callWndProc && g_getMessage && g_keyboard && g_msgFilter;
}

ENTRY int16_t WINAPI FinaleExtensionEnumerate(int32_t, int16_t, hostapi::EnumerationRecord*) { return 0; }
ENTRY int32_t WINAPI FinaleExtensionInvoke(HWND, int16_t, int32_t, int32_t) { return 0; }
ENTRY int16_t WINAPI FinaleExtensionGetMenuStatus(int32_t) { return 1; }

ENTRY void WINAPI FinaleExtensionTerminate(int32_t) {
  if (g_callWndProc) UnhookWindowsHookEx(g_callWndProc);
  if (g_getMessage) UnhookWindowsHookEx(g_getMessage);
  if (g_keyboard) UnhookWindowsHookEx(g_keyboard);
  if (g_msgFilter) UnhookWindowsHookEx(g_msgFilter);
  g_callWndProc = g_getMessage = g_keyboard = g_msgFilter = nullptr;
}

// Takes the log: the events since it was last taken, one a line in the order
// they happened ("sent WM_MDICREATE", "dequeued WM_COMMAND 10501"), for the
// scripts' "sequence" tables.  Returns the text's length; a buffer too small
// gets nothing and keeps the log.
ENTRY int32_t WINAPI ProbeLog(char* buffer, int32_t size) { return zelto_test::takeLog(g_events, buffer, size); }

// Takes the input log, as ProbeLog: "key down 0x1B" / "key up 0x1B"
// (WH_KEYBOARD, virtual key), "filter MSGF_MENU WM_KEYDOWN 0x28" or
// "filter 4096 WM_COMMAND 10501" (WH_MSGFILTER: its code, named when the
// system defines it, and the message), "dequeued WM_KEYDOWN 0x1B" and
// "dequeued WM_COMMAND 10501" (WH_GETMESSAGE, removed from the queue).
// Keys, system keys and commands only.
ENTRY int32_t WINAPI ProbeInputLog(char* buffer, int32_t size) { return zelto_test::takeLog(g_input, buffer, size); }

// Calls a notification callback once, as a library raising an event would:
// (event, 2, pointer to the 16-bit value).
ENTRY int32_t WINAPI ProbeNotify(int32_t(WINAPI* callback)(int32_t, int32_t, const void*), int32_t event, int32_t value) {
  const int16_t word = static_cast<int16_t>(value);
  return callback ? callback(event, 2, &word) : -1;
}
