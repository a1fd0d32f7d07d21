// The Dialog Enhancer's side of the host's own dialogs: what the shell's
// entry points and the thread hooks of vxtools_winhooks call, what the
// Dialog Enhancer window (Settings Search, Enhancements) reads and sets, and
// the replaced window procedures of enhanced and harvested dialogs.  Win32.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "enhanced_dialogs.h"
#include "enhancer_rules.h"
#include "enhancer_settings.h"

namespace suite {

// Start-up, after the hooks are installed: the general settings block, the
// window layout block and the per-dialog settings from the registry.
// hostVersionWord: the host interface version received at load (snapshots are
// kept per version, commands are translated for it); hostWindow: the host's
// frame window.
void LoadEnhancerSettings(uint32_t hostVersionWord, HWND hostWindow);
// Termination, before the hooks are removed: writes the general block and every
// dialog's values (a snapshot that is none deletes its value).
void SaveEnhancerSettings();
// Termination, after the hooks are removed: frees every snapshot and harvested text.
void FreeEnhancerData();

// Every message sent within the host's thread, before its window procedure
// sees it (send-message hook): recognises dialogs as they initialise.
void OnHostMessage(UINT message, WPARAM wParam, LPARAM lParam, HWND target);
// Every key event the keyboard hook does not consume: the icon menu's
// Ctrl+Alt+Space and the "Revert" label of Cancel while Alt is held.
void OnHostKey(WPARAM virtualKey, LPARAM keyData);
// A WM_COMMAND for the host's frame window left the queue (get-message hook):
// a command of the enhanced-dialog table becomes the pending dialog, any other
// command clears it.
void NotePendingCommand(int command);
// The command's dispatch returned: a pending command that opened no dialog is
// dropped (with a pending control identifier and a synthetic Ctrl held for
// it), so no later dialog takes its settings or a posted OK.
void DropPendingCommand(int command);
// True for the translated "Select Default Fonts" command while its replacement
// by the suite's Default Fonts window is on.
bool IsReplacedCommand(int command);

// Opens a host dialog with a control chosen (Text Block Manager, Quick
// Navigator): for "File Info" (10023) the control with identifier `value`
// gets the focus, otherwise entry `value` of combo box 6 is selected.
void OpenHostDialogAt(int command, int value);
// Opens a dialog of the Settings Search's hit list (command as the oldest
// host numbers it) with the colour coding of the search words on.
void OpenFromHitList(int command);
// Holds (down) or releases a synthesized Ctrl key for the next host dialog.
void HoldSyntheticCtrl(bool down);

// The words of the last Settings Search, which the colour coding looks for.
void SetColourCodingSearch(const dialogenhancer::SearchWords& search);
// Harvest mode: the next dialog that initialises is read into the target and
// cancelled before it shows.  The Settings Search sends each dialog's command
// between the two calls.
void BeginHarvest(dialogenhancer::HarvestTarget* target);
void EndHarvest();

// The data the Dialog Enhancer window edits.
dialogenhancer::EnhancedDialogTable& EnhancerRecords();
dialogenhancer::GeneralSettings& EnhancerGeneral();
dialogenhancer::LayoutSettings& EnhancerLayout();

// The current enhanced dialog (null when none) and the snapshot of its controls.
HWND CurrentEnhancedDialog();
std::string TakeControlSnapshot();
void ApplyControlSnapshot(const std::string& snapshot);
// The same on any dialog.
std::string TakeControlSnapshot(HWND dialog);
void ApplyControlSnapshot(HWND dialog, const std::string& snapshot);

// How the snapshot reads and sets the host's values of combo boxes, check
// boxes, radio buttons and bitmap buttons: the host's FX_GetDlgItemVal and
// FX_SetDlgItemVal.  Tests outside the host give their own.
struct DialogItemValues {
  int32_t (*get)(HWND dialog, int item, int kind);
  int16_t (*set)(HWND dialog, int item, int kind, int32_t value);
};
void SetDialogItemValues(const DialogItemValues& values);

// The replaced window procedures.
LRESULT CALLBACK EnhancedDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK HarvestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The Quick Navigator shortcut of the general settings block (fields 12 to 16).
struct QuickNavigatorShortcut {
  bool allThreeModifiers = true;  // Shift, Ctrl and Alt held together
  int functionKey = 12;           // 1..12 for F1..F12
  bool ctrl = true, alt = false, shift = false;
};
QuickNavigatorShortcut EnhancerShortcut();

}  // namespace suite
