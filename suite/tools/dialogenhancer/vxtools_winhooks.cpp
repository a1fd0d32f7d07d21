// The suite's four thread hooks on the host's user-interface thread.  Win32.
#include "vxtools_winhooks.h"

#include <commctrl.h>

#include <cstdint>

#include "core/export_guard.h"
#include "core/winhooks_rules.h"
#include "corda_binding.h"
#include "host_commands.h"
#include "ui.h"
#include "vxtools_dialogenhancerform.h"
#include "vxtools_menugroup.h"
#include "vxtools_shell.h"

namespace suite {

namespace {

enum HookSlot { kSendMessage, kKeyboard, kGetMessage, kMessageFilter, kHookCount };
HHOOK g_hooks[kHookCount] = {};

int g_nesting = 0;  // send-message hook: messages sent while the suite handles one pass untouched
bool g_menuLoop = false;
bool g_sizeMoveLoop = false;

// The host commands that hosts up to 2002 let the suite replace.
constexpr uint32_t kFirstHostWithoutReplacement = 0x08000000;

// A command taken from the host's queue whose dispatch has not yet been seen
// to return.  The dispatch runs between the get-message hook call that took
// it and the next call of the same message loop; loops that the dispatch runs
// (a dialog's) call the hook deeper on the stack.  So the dispatch has
// returned when the hook is called again no deeper than when it took the
// command.  A null message posted behind the command makes sure the loop
// takes one more message even when the queue would be empty.
struct WatchedDispatch {
  bool active = false;
  int command = 0;
  uintptr_t stackLevel = 0;
} g_dispatch;
// Frames of one loop differ only by what the system's own message retrieval
// puts on the stack; a nested dialog or menu loop is far deeper.
constexpr uintptr_t kSameLoopSlack = 256;

uintptr_t stackLevel() { return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)); }

void dropReturnedDispatch(uintptr_t level) {
  if (!g_dispatch.active || level + kSameLoopSlack < g_dispatch.stackLevel) return;
  g_dispatch.active = false;
  DropPendingCommand(g_dispatch.command);
}

void watchDispatch(int command, uintptr_t level) {
  g_dispatch = WatchedDispatch{true, command, level};
  PostMessageA(HostMainWindow(), WM_NULL, 0, 0);
}

bool passesEverything(int code) { return code < 0 || ShellTerminating(); }

// The suite's active form, when it is the active window.
ui::Form* activeSuiteForm() {
  ui::Form* form = ui::Application::ActiveForm();
  return form && form->Handle() && GetActiveWindow() == form->Handle() ? form : nullptr;
}

// The Quick Navigator's popup opens here with the Quick Navigator; until then
// the shortcut is recognised and nothing happens.
void showQuickNavigatorPopup() {}

// The Quick Navigator is told about popup-menu loops here, with the Quick Navigator.
void quickNavigatorMenuLoop(bool /*entering*/) {}

void onSentMessage(const CWPSTRUCT& m) {
  if (activeSuiteForm()) {
    switch (m.message) {
      case WM_ENTERMENULOOP: g_menuLoop = true; break;
      case WM_EXITMENULOOP: g_menuLoop = false; break;
      case WM_ENTERSIZEMOVE: g_sizeMoveLoop = true; break;
      case WM_EXITSIZEMOVE: g_sizeMoveLoop = false; break;
      default: break;
    }
  }
  OnHostMessage(m.message, m.wParam, m.lParam, m.hwnd);
  if ((m.message == WM_ENTERMENULOOP || m.message == WM_EXITMENULOOP) && m.wParam != 0) {
    quickNavigatorMenuLoop(m.message == WM_ENTERMENULOOP);
  } else if (m.message == WM_MDICREATE) {
    RunMenuGrouping();
    // The Quick Navigator's check of its stored items follows here, with the Quick Navigator.
  }
}

LRESULT CALLBACK sendMessageHook(int code, WPARAM wParam, LPARAM lParam) {
  if (!passesEverything(code) && code == HC_ACTION && lParam) {
    if (g_nesting++ == 0) {
      corda::guarded([] {}, [&] { onSentMessage(*reinterpret_cast<const CWPSTRUCT*>(lParam)); });
    }
    --g_nesting;
  }
  return CallNextHookEx(g_hooks[kSendMessage], code, wParam, lParam);
}

// A menu loop runs on this thread.  Popup menus opened without notification
// (TPM_NONOTIFY, as the class library's are) send no WM_ENTERMENULOOP, and the
// key that closes a menu reaches this hook when the loop removes it from the
// queue, after the loop has handled it but before it has ended.
bool threadInMenuLoop() {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0;
}

// The focus is the edit of a tree's or list's in-place label editing: it
// keeps Esc and Return as the suite's in-place editors do (Tag 9997), so that
// Escape ends the edit and not the window.
bool focusEditsLabel() {
  HWND focus = GetFocus();
  HWND owner = focus ? GetParent(focus) : nullptr;
  if (!owner) return false;
  char cls[32] = {};
  GetClassNameA(owner, cls, sizeof cls);
  if (lstrcmpiA(cls, WC_TREEVIEWA) == 0) return reinterpret_cast<HWND>(SendMessageA(owner, TVM_GETEDITCONTROL, 0, 0)) == focus;
  if (lstrcmpiA(cls, WC_LISTVIEWA) == 0) return reinterpret_cast<HWND>(SendMessageA(owner, LVM_GETEDITCONTROL, 0, 0)) == focus;
  return false;
}

// Dialog keys for the suite's active modeless form; true when consumed.
bool routeDialogKey(unsigned key, uint32_t keyData) {
  ui::Form* form = ui::Application::ActiveForm();
  KeyRoutingState state;
  state.hasActiveForm = form && form->Handle();
  state.modal = form && form->IsModal();
  state.inMenuLoop = g_menuLoop || threadInMenuLoop();
  state.inSizeMoveLoop = g_sizeMoveLoop;
  state.formIsActiveWindow = state.hasActiveForm && GetActiveWindow() == form->Handle();
  if (!RoutesKeys(state, keyData)) return false;
  ui::Control* control = form->ActiveControl();
  auto* combo = dynamic_cast<ui::ComboBox*>(control);
  const intptr_t tag = focusEditsLabel() ? kTagKeepsEscAndReturn : control ? control->Tag : 0;
  const bool keeps = (control || tag) && ControlKeepsKey(combo && combo->DroppedDown(), tag, key);
  const bool button = dynamic_cast<ui::Button*>(control) || dynamic_cast<ui::CheckableButton*>(control);
  switch (RouteKey(key, keeps, button)) {
    case RoutedKey::CloseForm:
      form->Close();
      return true;
    case RoutedKey::DialogKey:
      return SendMessageA(form->Handle(), ui::CM_DIALOGKEY, key, static_cast<LPARAM>(keyData)) != 0;
    case RoutedKey::PassOn:
      break;
  }
  return false;
}

bool quickNavigatorShortcutDown() {
  const QuickNavigatorShortcut s = EnhancerShortcut();
  ShortcutSetting setting;
  setting.allThreeModifiers = s.allThreeModifiers;
  setting.functionKey = s.functionKey;
  setting.ctrl = s.ctrl;
  setting.alt = s.alt;
  setting.shift = s.shift;
  ModifierKeys now;
  now.shift = GetKeyState(VK_SHIFT) < 0;
  now.ctrl = GetKeyState(VK_CONTROL) < 0;
  now.alt = GetKeyState(VK_MENU) < 0;
  const unsigned functionKey = ShortcutFunctionKey(setting);
  return ShortcutMatches(setting, now, functionKey != 0 && GetKeyState(static_cast<int>(functionKey)) < 0);
}

LRESULT CALLBACK keyboardHook(int code, WPARAM wParam, LPARAM lParam) {
  if (!passesEverything(code) && code == HC_ACTION) {
    const unsigned key = static_cast<unsigned>(wParam);
    const uint32_t keyData = static_cast<uint32_t>(lParam);
    if (corda::guarded(false, [&] { return routeDialogKey(key, keyData); })) return 1;
    corda::guarded([] {}, [&] {
      if (quickNavigatorShortcutDown() && IsWindowEnabled(HostMainWindow())) showQuickNavigatorPopup();
      OnHostKey(wParam, lParam);
    });
  }
  return CallNextHookEx(g_hooks[kKeyboard], code, wParam, lParam);
}

void onRetrievedMessage(const MSG& m, bool removed, uintptr_t level) {
  dropReturnedDispatch(level);
  if (m.message != WM_COMMAND) return;
  // The first command the host takes binds cordalib; a hook never tells the user.
  CordaHandshake(kCordaRequestedMajor, kCordaRequestedMinor, BindCaller::kHook);
  if (m.hwnd != HostMainWindow() || !removed) return;
  const int command = LOWORD(m.wParam);
  if (IsReplacedCommand(command)) return;
  NotePendingCommand(command);
  watchDispatch(command, level);
}

LRESULT CALLBACK getMessageHook(int code, WPARAM wParam, LPARAM lParam) {
  if (!passesEverything(code) && code == HC_ACTION && lParam) {
    const uintptr_t level = stackLevel();
    corda::guarded([] {}, [&] { onRetrievedMessage(*reinterpret_cast<const MSG*>(lParam), wParam == PM_REMOVE, level); });
  }
  return CallNextHookEx(g_hooks[kGetMessage], code, wParam, lParam);
}

// True when the host's "Select Default Fonts" must open the suite's window instead.
bool replacesFontCommand(const MSG& m) {
  if (m.message != WM_COMMAND || m.hwnd != HostMainWindow()) return false;
  const int command = LOWORD(m.wParam);
  const int fontCommand = hostapi::translateHostCommand(11708, HostVersionWord());
  return fontCommand != 0 && command == fontCommand && !Shell().fontPassThrough && IsReplacedCommand(command) &&
         HostVersionWord() < kFirstHostWithoutReplacement;
}

LRESULT CALLBACK messageFilterHook(int code, WPARAM wParam, LPARAM lParam) {
  if (!passesEverything(code) && lParam) {
    const MSG& m = *reinterpret_cast<const MSG*>(lParam);
    const bool consumed = corda::guarded(false, [&] {
      if (!replacesFontCommand(m)) return false;
      RequestDefaultFonts(true);
      return true;
    });
    if (consumed) return 1;
  }
  return CallNextHookEx(g_hooks[kMessageFilter], code, wParam, lParam);
}

}  // namespace

bool InstallDialogHooks(HWND hostFrame, HINSTANCE module) {
  for (HHOOK& hook : g_hooks) hook = nullptr;
  // The thread that owns the host's frame; no handle to its process is needed.
  const DWORD thread = hostFrame ? GetWindowThreadProcessId(hostFrame, nullptr) : 0;
  if (!thread) return false;
  g_hooks[kSendMessage] = SetWindowsHookExA(WH_CALLWNDPROC, sendMessageHook, module, thread);
  g_hooks[kKeyboard] = SetWindowsHookExA(WH_KEYBOARD, keyboardHook, module, thread);
  g_hooks[kGetMessage] = SetWindowsHookExA(WH_GETMESSAGE, getMessageHook, module, thread);
  g_hooks[kMessageFilter] = SetWindowsHookExA(WH_MSGFILTER, messageFilterHook, module, thread);
  return true;
}

void RemoveDialogHooks() {
  for (HHOOK& hook : g_hooks) {
    if (hook) UnhookWindowsHookEx(hook);
    hook = nullptr;
  }
  g_dispatch = WatchedDispatch{};
  g_menuLoop = g_sizeMoveLoop = false;
}

}  // namespace suite
