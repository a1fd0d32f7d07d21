// The host's own modal dialogs (the dialog table of host/core) and the
// host's bitmap-button class.  Win32.
#pragma once

#include <windows.h>

#include "host_dialog_table.h"

namespace zhost {

// "KOBmpBtn": the host's bitmap button (ko_bmp_btn.cpp).
extern const char kBitmapButtonClass[];
bool registerBitmapButtonClass();

// Runs the dialog the command opens on the host year played, modally on the
// host's thread; false (nothing opens) when that host has no such dialog.
bool openHostDialog(UINT command);
// Builds the dialog from its table entry as an in-memory template and runs it
// with the main window as owner (DialogBoxIndirectParam): the dialog's result.
INT_PTR runDescribedDialog(const HostDialogDescription& description, DLGPROC procedure, LPARAM parameter);
// Fills combo and list boxes and sets the initial check states of the
// table's controls (for WM_INITDIALOG).
void initDialogControls(HWND dialog, const HostDialogDescription& description);
// While on, each host dialog posts itself OK once it has initialised, so a
// script can open one many times in a row (the "opendialog" command).
void setHostDialogsConfirmThemselves(bool on);
// How many host dialogs have opened since the host started.
int hostDialogsOpened();
// Puts the dialogs' menu items, with the command numbers of the host year
// played, at the top of the main window's menus (again after a version change).
void buildHostDialogMenus();

}  // namespace zhost
