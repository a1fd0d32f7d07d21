// The FX_ functions the host exports to plug-ins, as the host exports them:
// undecorated __stdcall names, the caller's version word last.  One prototype
// each: the test host includes this header before defining them, and the
// plug-ins' wrappers (hostapi/fx_host.cpp) take their pointer types from it
// with decltype, so both sides are checked against the same declaration.
// Win32.  docs/host-abi.md.
#pragma once

#include <windows.h>

#include <cstdint>

namespace hostapi {

// What FX_GetDlgItemVal and FX_SetDlgItemVal read or set.
enum DialogItemKind : int32_t {
  kComboBoxEntry = 0,  // the selected entry, numbered from 1 (0: none)
  kCheckBox = 1,       // 1 checked, 0 not
  kRadioButton = 2,    // the same
  kEditNumber = 3,     // the number in an edit control
};

}  // namespace hostapi

extern "C" {

// Records.
int16_t WINAPI FX_LoadEData(uint32_t tag, const void* numbers, void* buffer, uint32_t* size, uint32_t version);
int16_t WINAPI FX_SaveEData(uint32_t tag, const void* numbers, const void* buffer, uint32_t size, uint32_t version);
int16_t WINAPI FX_CreateEData(uint32_t tag, void* numbers, const void* buffer, uint32_t size, uint32_t version);
int16_t WINAPI FX_DeleteEData(uint32_t tag, const void* numbers, uint32_t version);
int16_t WINAPI FX_NextEData(uint32_t tag, void* numbers, void* buffer, uint32_t* size, uint32_t version);
int16_t WINAPI FX_PreviousEData(uint32_t tag, void* numbers, void* buffer, uint32_t* size, uint32_t version);

// Documents.
int32_t WINAPI FX_GetCurrentEnigmaDocument(uint32_t version);
int16_t WINAPI FX_SetCurrentEnigmaDocument(int32_t document, uint32_t version);
int32_t WINAPI FX_GetNextEnigmaDocument(int32_t document, uint32_t version);
int16_t WINAPI FX_GetDocumentPath(int32_t document, char* buffer /* MAX_PATH bytes */, uint32_t version);

// Edits.
int16_t WINAPI FX_StartFinaleEdit(const char* label, uint32_t version);
int16_t WINAPI FX_EndFinaleEdit(int32_t keep, uint32_t version);
int16_t WINAPI FX_CancelFinaleEdit(uint32_t version);

// Alerts, redraw, commands.
int16_t WINAPI FX_AlertMessage(int32_t zero1, int32_t zero2, int32_t zero3, const char* text, uint32_t version);
int16_t WINAPI FX_RedrawMusic(int32_t zero, uint32_t version);
int16_t WINAPI FX_ExecuteMenuItem(int32_t command, uint32_t version);

// Fonts of the current document.
int16_t WINAPI FX_FontNumToName(int32_t number, char* name /* 64 bytes */, uint32_t version);
int16_t WINAPI FX_FontNameToNum(const char* name, uint32_t version);

// View and layers.
int16_t WINAPI FX_GetCurrentWindowInfo(void* record /* 276 bytes */, uint32_t version);
int16_t WINAPI FX_GetMaxLayers(uint32_t version);

// The dialog service.
int32_t WINAPI FX_Dialog(int32_t resource, DLGPROC procedure, uint32_t version);
int16_t WINAPI FX_EndDialog(HWND dialog, int32_t result, uint32_t version);
int16_t WINAPI FX_EnableDlgItem(HWND dialog, int32_t item, int32_t enable, uint32_t version);
int16_t WINAPI FX_SetDlgFocus(HWND dialog, int32_t item, uint32_t version);
int16_t WINAPI FX_GetDlgString(HWND dialog, int32_t item, char* buffer, int32_t bufferSize, uint32_t version);
int16_t WINAPI FX_SetDlgString(HWND dialog, int32_t item, const char* text, uint32_t version);
int32_t WINAPI FX_GetDlgItemVal(HWND dialog, int32_t item, int32_t kind, uint32_t version);
int16_t WINAPI FX_SetDlgItemVal(HWND dialog, int32_t item, int32_t kind, int32_t value, uint32_t version);

// Layout.
int16_t WINAPI FX_UpdateLayout(int32_t page, int32_t zero, uint32_t version);

// Selection, staff slots and scrolling.
int16_t WINAPI FX_GetCurERegions(void* first /* not written */, void* region /* 20 bytes */,
                                 void* third /* not written */, uint32_t version);
int16_t WINAPI FX_SlotToInst(int32_t list /* 0: the score */, int32_t slot, uint32_t version);
int16_t WINAPI FX_ScrollTo(int32_t measure, int32_t staff, uint32_t version);

// Lengths in the user's measurement unit: the length crosses as a pointer to
// a double in EVPU, so both builds pass it alike (unit 0: the user's unit).
int16_t WINAPI FX_GetDlgItemUser(HWND window, int32_t item, int32_t unit, double* evpu, uint32_t version);
int16_t WINAPI FX_SetDlgItemUser(HWND window, int32_t item, int32_t unit, const double* evpu, uint32_t version);

// Music: note-entry frames, measure durations, layer visibility
// (docs/host-abi.md "Music").  FX_LoadTGF (0, staff, measure, layer 0..3, 0):
// the frame or null; the host owns it until FX_FreeTGF.
void* WINAPI FX_LoadTGF(int32_t first /* 0 */, int32_t staff, int32_t measure, int32_t layer, int32_t zero,
                        uint32_t version);
int16_t WINAPI FX_FreeTGF(void* frame, uint32_t version);
int32_t WINAPI FX_GetMeasureDuration(int32_t staff, int32_t measure, uint32_t version);
int16_t WINAPI FX_GetShowLayer(int32_t layer /* 1..4 */, uint32_t version);

// The host's progress display of a bulk edit: Progress returns 0 once the
// user pressed Cancel.
int16_t WINAPI FX_StartMassEdit(int32_t steps, uint32_t version);
int16_t WINAPI FX_MassEditProgress(int32_t step, uint32_t version);
int16_t WINAPI FX_EndMassEdit(uint32_t version);

}  // extern "C"
