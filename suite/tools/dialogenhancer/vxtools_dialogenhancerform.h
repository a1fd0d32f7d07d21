// The Dialog Enhancer's side of the host's own dialogs: what the shell's
// entry points and the thread hooks of vxtools_winhooks call.  Win32.
#pragma once

#include <windows.h>

#include <cstdint>

namespace suite {

// Start-up, after the hooks are installed: the general settings block and the
// per-dialog settings from the registry.  hostVersionWord: the host interface
// version received at load (snapshots are kept per version, commands are
// translated for it); hostWindow: the host's frame window.
void LoadEnhancerSettings(uint32_t hostVersionWord, HWND hostWindow);
// Termination, before the hooks are removed: writes what LoadEnhancerSettings read.
void SaveEnhancerSettings();
// Termination, after the hooks are removed: frees every snapshot.
void FreeEnhancerData();

// Every message sent within the host's thread, before its window procedure
// sees it (send-message hook).
void OnHostMessage(UINT message, WPARAM wParam, LPARAM lParam, HWND target);
// Every key event the keyboard hook does not consume.
void OnHostKey(WPARAM virtualKey, LPARAM keyData);
// A WM_COMMAND for the host's frame window left the queue (get-message hook):
// a command of the enhanced-dialog table becomes the pending dialog, any other
// command clears it.
void NotePendingCommand(int command);
// The command's dispatch returned: a pending command that opened no dialog is
// dropped, so no later dialog takes its settings.
void DropPendingCommand(int command);
// True for the translated "Select Default Fonts" command while its replacement
// by the suite's Default Fonts window is on.
bool IsReplacedCommand(int command);

// Opens a host dialog with a control chosen (Text Block Manager, Quick Navigator).
void OpenHostDialogAt(int command, int value);
// Holds (down) or releases a synthesized Ctrl key for the next host dialog.
void HoldSyntheticCtrl(bool down);

// The Quick Navigator shortcut of the general settings block (fields 12 to 16).
struct QuickNavigatorShortcut {
  bool allThreeModifiers = true;  // Shift, Ctrl and Alt held together
  int functionKey = 12;           // 1..12 for F1..F12
  bool ctrl = true, alt = false, shift = false;
};
QuickNavigatorShortcut EnhancerShortcut();

}  // namespace suite
