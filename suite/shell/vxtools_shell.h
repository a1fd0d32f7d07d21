// The shell's state and the operations the tool windows call: the host's
// windows and version, TriggerReentry with the five host-context requests,
// OpenToolAt, NudgeHost, ExecuteHostFontCommand, CloseAllTools, the Gantry
// probe, and the serving of an invocation.  All of it runs on the host's
// user-interface thread.  Win32.
//
// A tool window asks for a host chooser from one of its handlers:
//   int32_t style = suite::RequestSelectionDialog(3);   // 0: cancelled or not served
// The request returns after the host has re-entered the suite and the
// invocation has served it; nothing of it is left pending afterwards.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/shell_requests.h"

namespace suite {

// Start-up: FinaleExtensionVersion and FinaleExtensionInit store these.
void SetHostVersionWord(uint32_t versionWord);
void SetHostMainWindow(HWND hostWindow);

HWND HostMainWindow();
uint32_t HostVersionWord();
int HostYear();          // from cordalib, refreshed at every served invocation; 0 before the first
HINSTANCE ShellModule();  // this library
ShellState& Shell();      // the shared state (hooks, grouping, notifications)

bool ShellTerminating();
void SetShellTerminating();

// Whether the Gantry loader plug-in loaded this library: a "Gantry.fxt"
// already in the process, else the one in this library's folder by its full
// path, is asked for the module it loaded (QueryGantryDLL).  Asked at every use.
bool LoadedByGantry();

// FinaleExtensionInvoke's work (core/shell_requests.h ServeInvocation).
int32_t ServeShellInvocation(HWND parent, int16_t itemIndex);

// The operations the tool windows call (core/shell_operations.h).
int TriggerReentry();
int32_t RequestSelectionDialog(int16_t kind);
int32_t RequestExpressionDialog(void* callerRecord);
// The host's font dialog on a 6-byte font entry with a sample text (FX_FontDialog).
int32_t RequestFontDialog(HWND window, void* font, const char* sample, int16_t minimumSize, int16_t maximumSize);
void RequestDefaultFonts(bool open);
int32_t RequestTransfer(int16_t action);
int OpenToolAt(int16_t toolIndex, int16_t subItem);
int NudgeHost();
int ExecuteHostFontCommand();
// Closes (hides) every open tool window in the fixed order, clearing each
// one's close safety check; keepDialogEnhancer leaves that one open.
void CloseAllTools(bool keepDialogEnhancer);

}  // namespace suite
