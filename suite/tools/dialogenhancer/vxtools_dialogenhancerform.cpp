// The Dialog Enhancer's side of the host's own dialogs (first stand: the
// interface the shell and the hooks call, nothing enhanced yet).  Win32.
#include "vxtools_dialogenhancerform.h"

#include "host_commands.h"

namespace suite {

namespace {
uint32_t g_hostVersionWord = 0;
}

void LoadEnhancerSettings(uint32_t hostVersionWord, HWND) { g_hostVersionWord = hostVersionWord; }
void SaveEnhancerSettings() {}
void FreeEnhancerData() {}
void OnHostMessage(UINT, WPARAM, LPARAM, HWND) {}
void OnHostKey(WPARAM, LPARAM) {}
void NotePendingCommand(int) {}
void DropPendingCommand(int) {}
bool IsReplacedCommand(int command) {
  return command != 0 && command == hostapi::translateHostCommand(11708, g_hostVersionWord);
}
void OpenHostDialogAt(int, int) {}
void HoldSyntheticCtrl(bool) {}
QuickNavigatorShortcut EnhancerShortcut() { return {}; }

}  // namespace suite
