// Notification list and the host-thread hooks that raise events 51-55.
#include "host_events.h"

#include <cstring>

#include "core/export_guard.h"
#include "core/notify_list.h"
#include "fx_host.h"
#include "host_windows.h"
#include "library_state.h"
#include "record_layouts.h"

namespace corda {

namespace {

// Registered client callbacks. Both hooks look at its size first, so with nobody registered they
// just pass the message on.
NotifyList g_callbacks;
HHOOK g_callWndProcHook = nullptr;
HHOOK g_getMessageHook = nullptr;
int16_t g_lastPageView = 2;  // never a real state: the first check raises the event

// Compares the exact class name, case included. The buffer starts zeroed, so a window whose class
// cannot be read compares as an empty name.
bool classIs(HWND window, const char* name) {
  char cls[101] = {};
  GetClassNameA(window, cls, sizeof cls);
  return std::strcmp(cls, name) == 0;
}

// Asks for the parent's class too, so an MDI client inside some other kind of frame does not
// count. A null window gives false.
bool isHostMdiClient(HWND window) {
  return window && classIs(window, hostapi::kMdiClientClass) && classIs(GetParent(window), hostapi::kFrameClass);
}

// Runs before the target window's own procedure gets the message, as WH_CALLWNDPROC does. The
// window is therefore still in its old state here, which the WM_DESTROY branch relies on.
void onDeliveredMessage(const CWPSTRUCT& m) {
  if (m.message == WM_WINDOWPOSCHANGED) {
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(m.lParam);
    // HWND_TOP is the null handle, so a zero field alone proves nothing. With SWP_NOZORDER set the
    // field has no meaning, and without that test a mere move or resize could pass for a change of
    // front document.
    if (pos && pos->hwndInsertAfter == HWND_TOP && !(pos->flags & SWP_NOZORDER) && isHostMdiClient(GetParent(m.hwnd)))
      raiseEvent(kEventDocumentToFront, 0, nullptr);
  } else if (m.message == WM_MDIREFRESHMENU && isHostMdiClient(m.hwnd)) {
    raiseEvent(kEventDocumentToFront, 0, nullptr);
  } else if (m.message == SBM_GETPOS && GetDlgCtrlID(m.hwnd) == hostapi::kScrollBar) {
    // The query for the scroll bar's position serves as the occasion to look at the view. It can
    // come often, so the event is raised just when the state differs from the last one seen.
    const int16_t pageView = isPageView();
    if (pageView != g_lastPageView) {
      g_lastPageView = pageView;
      raiseWordEvent(kEventViewChanged, pageView);
    }
  } else if (m.message == WM_ACTIVATEAPP && m.hwnd == state().hostWindow) {
    raiseWordEvent(kEventHostActivated, m.wParam != 0 ? 1 : 0);
  } else if (m.message == WM_DESTROY && isHostMdiClient(GetParent(m.hwnd))) {
    // The dying window is still the client's child: the last one has no next.
    HWND top = GetWindow(GetParent(m.hwnd), GW_CHILD);
    if (top && !GetWindow(top, GW_HWNDNEXT)) raiseEvent(kEventLastDocumentClosed, 0, nullptr);
  }
}

// A negative code must go straight to the next hook, by the rule for Windows hooks.
LRESULT CALLBACK callWndProcHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0 && g_callbacks.size() > 0 && lParam) onDeliveredMessage(*reinterpret_cast<const CWPSTRUCT*>(lParam));
  return CallNextHookEx(g_callWndProcHook, code, wParam, lParam);
}

LRESULT CALLBACK getMessageHook(int code, WPARAM wParam, LPARAM lParam) {
  // A message can be peeked at with PM_NOREMOVE and fetched later. Acting on PM_REMOVE alone keeps
  // one command from raising its event twice.
  if (code >= 0 && g_callbacks.size() > 0 && wParam == PM_REMOVE && lParam) {
    const MSG& msg = *reinterpret_cast<const MSG*>(lParam);
    if (msg.message == WM_COMMAND && msg.hwnd == state().hostWindow) {
      // The place in this table, counted from 1, is the event's value: command 11701 sends 1 and
      // 11728 sends 6. Reordering the entries changes what clients receive.
      static const UINT kUnitCommands[] = {11701, 11702, 11703, 11704, 11705, 11728};
      for (int16_t i = 0; i < 6; ++i) {
        if (LOWORD(msg.wParam) == kUnitCommands[i]) {
          raiseWordEvent(kEventMeasurementUnit, static_cast<int16_t>(i + 1));
          break;
        }
      }
    }
  }
  return CallNextHookEx(g_getMessageHook, code, wParam, lParam);
}

}  // namespace

int16_t changeNotifyHook(EventCallback callback, bool add) {
  return g_callbacks.change(reinterpret_cast<NotifyCallback>(callback), add);
}

void clearNotifyHooks() { g_callbacks.clear(); }

// Raised from hooks and dialog procedures: a list that cannot be copied for
// want of memory raises nothing.
void raiseEvent(int event, int size, const void* data) {
  // Loops over a copy of the list, so a callback may register or remove callbacks while the event
  // is being raised.
  guarded([] {}, [&] {
    for (NotifyCallback c : g_callbacks.snapshot()) reinterpret_cast<EventCallback>(c)(event, size, data);
  });
}

// The data points at this call's own parameter. A callback that wants the value later must copy it
// before it returns.
void raiseWordEvent(int event, int16_t value) { raiseEvent(event, 2, &value); }

void installHostHooks() {
  DWORD processId = 0;
  const DWORD threadId = GetWindowThreadProcessId(state().hostWindow, &processId);
  // Opened merely to test for access and closed again at once. The hooks need the thread number,
  // not this handle.
  HANDLE process = threadId ? OpenProcess(PROCESS_ALL_ACCESS, FALSE, processId) : nullptr;
  if (!process) return;  // no hooks, so no host events
  CloseHandle(process);
  g_callWndProcHook = SetWindowsHookExA(WH_CALLWNDPROC, callWndProcHook, state().module, threadId);
  g_getMessageHook = SetWindowsHookExA(WH_GETMESSAGE, getMessageHook, state().module, threadId);
}

void removeHostHooks() {
  if (g_callWndProcHook) UnhookWindowsHookEx(g_callWndProcHook);
  if (g_getMessageHook) UnhookWindowsHookEx(g_getMessageHook);
  // Clearing the handles makes a second call do nothing.
  g_callWndProcHook = g_getMessageHook = nullptr;
}

int16_t isPageView() {
  // From 2004 on the host describes its window; otherwise look at the
  // document window: the page-view marker shows in page view.
  if (hostYear() >= 2004) {
    hostapi::WindowInfoRecord info;
    // When the host cannot describe its window, control falls through to the window search below.
    if (hostapi::FX_GetCurrentWindowInfo(info.data())) return info.get(hostapi::WindowInfoRecord::pageView) != 0;
  }
  HWND client = FindWindowExA(state().hostWindow, nullptr, hostapi::kMdiClientClass, nullptr);
  HWND document = client ? reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0)) : nullptr;
  // GetDlgItem gives null for a null parent, so a missing page strip ends as "no marker", which
  // counts as scroll view.
  HWND marker = document ? GetDlgItem(GetDlgItem(document, hostapi::kPageStrip), hostapi::kPageMarker) : nullptr;
  return marker && IsWindowVisible(marker) ? 1 : 0;
}

}  // namespace corda
