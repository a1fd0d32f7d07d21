// The four thread hooks the suite keeps on the host's user-interface thread
// while it is loaded: send-message (WH_CALLWNDPROC), keyboard (WH_KEYBOARD),
// get-message (WH_GETMESSAGE) and message-filter (WH_MSGFILTER).  Through
// them the Dialog Enhancer sees the host's commands and dialogs, the suite's
// modeless tool windows get their dialog keys, the Quick Navigator shortcut is
// recognised, the host's "Select Default Fonts" becomes the suite's Default
// Fonts window on old hosts, the first document window groups the menu, and
// every command the host takes binds cordalib.  Every hook passes everything
// on while the shell terminates.  Win32.
#pragma once

#include <windows.h>

namespace suite {

// FinaleExtensionInit, right after storing the host window: the four hooks
// for the thread that owns hostFrame, in the order send-message, keyboard,
// get-message, message-filter.  A hook that cannot be installed keeps handle
// 0; false when none could be (no thread found).
bool InstallDialogHooks(HWND hostFrame, HINSTANCE module);
// FinaleExtensionTerminate, after the Dialog Enhancer saved its settings.
void RemoveDialogHooks();

}  // namespace suite
