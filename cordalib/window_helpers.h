// Window, dialog, settings, console and shell helpers that cordalib exports
// to the tool windows of its client plug-ins.  The library's own code (entry
// points, panels, preferences) calls them through these declarations.  Win32.
#pragma once

#include <windows.h>

#include <cstdint>

// Collapse state of one tool window: owned by the caller, zeroed before its
// first use.  Packed to 14 bytes, the layout client plug-ins allocate.
#pragma pack(push, 2)
struct WindowState {
  uint32_t window;     // HWND of the collapsed window
  int16_t collapsed;   // non-zero while collapsed
  int32_t width;       // outer width before collapsing, pixels
  int32_t height;      // outer height before collapsing, pixels
};
#pragma pack(pop)
static_assert(sizeof(WindowState) == 14, "WindowState is a 14-byte record");

// Key state bits of pFTX_KeyPressed.
enum : int32_t {
  kKeyCtrlOnly = 0x01,
  kKeyShiftOnly = 0x12,  // 0x02 | 0x10
  kKeyAltOnly = 0x04,
  kKeyCtrlShift = 0x08,
  kKeyEscape = 0x20,
};

extern "C" {

// Dialog controls.
HWND WINAPI pFTX_GetControl(HWND window, int32_t control);
int32_t WINAPI pFTX_ShowControl(HWND window, int32_t control, int16_t show);  // previous visibility
int16_t WINAPI pFTX_ToggleCheckbox(HWND hostDialog, int32_t item);

// Dialog positions in screen coordinates; -32768 means "not stored".
int16_t WINAPI pFTX_GetDlgPos(HWND window, int16_t* x, int16_t* y);
int16_t WINAPI pFTX_SetDlgPos(HWND window, int16_t* x, int16_t* y);

// Keyboard, sound, focus.
int32_t WINAPI pFTX_KeyPressed();
int32_t WINAPI pFTX_ErrorBeep();
HWND WINAPI pFTX_SetFinaleInFocus(int16_t force);

// Collapsing a tool window to its caption while inactive.
int16_t WINAPI pFTX_ToggleWindowSize(HWND window, int16_t restore, WindowState* state, int16_t force);

// Binary settings under HKEY_CURRENT_USER\<subkey>, value <valueName>.
// Read: 1 when read (a shorter stored value zero-fills the rest), 0 otherwise
// with the buffer unchanged.  Write: 1 when stored, 0 when not.
int16_t WINAPI pFTXW_ReadSettings(void* buffer, int32_t size, const char* subkey, const char* valueName);
int16_t WINAPI pFTXW_WriteSettings(const void* buffer, int32_t size, const char* subkey, const char* valueName);

// Debug console: writes the text (the caller's text is not changed).
int16_t WINAPI pFTX_printfOutput(const char* text);

// Opens an address or file with its associated program.
int16_t WINAPI pFTX_LoadURL(const char* address);

// Gives the listed controls of a dialog keyboard accelerators not yet used
// by the dialog's other controls.
int16_t WINAPI pFTXW_ResolveShortcuts(HWND window, const int32_t* controls, int16_t count, int16_t releaseListed,
                                      int16_t upperCaseFirst);

}  // extern "C"

namespace corda {

// Frees the debug console when the library created one (for the library's
// terminate entry point).
void closeDebugConsole();

}  // namespace corda
