// What the Dialog Enhancer's Win32 files share: the records and settings, the
// pending dialog and control, the one enhanced dialog that may be current,
// the harvest, and the helpers the window procedures call.  Win32.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "vxtools_dialogenhancerform.h"

namespace suite {
namespace enhancer {

struct CurrentDialog {
  HWND window = nullptr;
  int index = -1;
  WNDPROC replaced = nullptr;
  dialogenhancer::Snapshot openingSnapshot;
  POINT opened{0, 0};
  bool cancelRelabelled = false;
  std::string savedCancelCaption;
  RECT iconRect{0, 0, 0, 0};
  bool menuOpen = false;
};

// FX_GetDlgItemVal and FX_SetDlgItemVal of the host, with the suite's version word.
DialogItemValues HostDialogItemValues();

struct State {
  dialogenhancer::EnhancedDialogTable records = dialogenhancer::MakeEnhancedDialogTable();
  dialogenhancer::GeneralSettings general;
  dialogenhancer::LayoutSettings layout;
  // Stored snapshots that were not read at start-up (their dialog's
  // SettingsMode was 0): a none left by the session keeps them.
  std::array<bool, dialogenhancer::kEnhancedDialogCount> lastUnread{}, pasteUnread{};
  uint32_t hostVersionWord = 0;
  HWND hostWindow = nullptr;

  dialogenhancer::PendingDialog pending;
  // Set by OpenHostDialogAt for the dialog its command opens.
  bool pendingControlSet = false;
  int pendingControl = 0;
  bool pendingFocus = false;
  int pendingControlCommand = 0;
  // The synthesized Ctrl key, and the command taken while it was held.
  bool syntheticCtrlHeld = false;
  int syntheticCtrlCommand = 0;

  CurrentDialog current;
  // Colour coding of a dialog opened from the hit list.
  bool hitColoring = false;
  HBRUSH brush = nullptr;
  COLORREF brushColour = 0;
  dialogenhancer::SearchWords search;
  HBITMAP iconBitmap = nullptr;  // the caption icon, loaded at its first drawing

  // The host's values of combo boxes and buttons (FX_GetDlgItemVal, FX_SetDlgItemVal).
  DialogItemValues values = HostDialogItemValues();

  // Harvest mode: the target, and the dialog being read.
  dialogenhancer::HarvestTarget* harvestTarget = nullptr;
  HWND harvestDialog = nullptr;
  WNDPROC harvestReplaced = nullptr;
};
State& state();

// The record of the current enhanced dialog (it exists while current.window does).
inline dialogenhancer::EnhancedDialog& currentRecord() { return state().records[state().current.index]; }

// The dialog's top-left corner on the screen.
POINT DialogPosition(HWND dialog);
// Moves the dialog there (size kept) when the position is a valid stored one.
void MoveToStoredPosition(HWND dialog, int x, int y);
// Releases a held synthetic Ctrl key.
void ReleaseSyntheticCtrl();
// Opens the icon menu at a screen point (once at a time).
void OpenIconMenu(HWND dialog, POINT at);
// Where Ctrl+Alt+Space opens it.
POINT IconMenuScreenPoint(HWND dialog);
// The command translated for the running host.
int Translated(int command);

}  // namespace enhancer
}  // namespace suite
