// The host's FX_ functions as plug-ins call them (Win32).  Each is bound by
// name on the loaded host module ("FINALE.EXE", else "FINDEMO.EXE") at its
// first use, once per process; a function the host lacks makes its wrapper
// return 0 (FX_GetMaxLayers: 4).  Record calls pass through the record
// compatibility layer.  Every call passes the caller's version word last.
// The host's own prototypes: abi/fx_functions.h (declared only; a plug-in that
// called one directly would not link, as it links no host library).
#pragma once

#include <windows.h>

#include <cstdint>

#include "fx_functions.h"

namespace hostapi {

// Defined once by each deliverable: 0x0A010000 for zeltosuite, 0x0B000000 for cordalib.
extern const uint32_t kCallerVersionWord;

// Records (through the compatibility layer; Delete and Previous go straight to the host).
int16_t FX_LoadEData(uint32_t tag, const void* numbers, void* buffer, uint32_t* size,
                     uint32_t version = kCallerVersionWord);
int16_t FX_SaveEData(uint32_t tag, const void* numbers, const void* buffer, uint32_t size,
                     uint32_t version = kCallerVersionWord);
int16_t FX_CreateEData(uint32_t tag, void* numbers, const void* buffer, uint32_t size,
                       uint32_t version = kCallerVersionWord);
int16_t FX_DeleteEData(uint32_t tag, const void* numbers, uint32_t version = kCallerVersionWord);
int16_t FX_NextEData(uint32_t tag, void* numbers, void* buffer, uint32_t* size, uint32_t version = kCallerVersionWord);
int16_t FX_PreviousEData(uint32_t tag, void* numbers, void* buffer, uint32_t* size,
                         uint32_t version = kCallerVersionWord);

// Documents.
int32_t FX_GetCurrentEnigmaDocument();
int16_t FX_SetCurrentEnigmaDocument(int32_t document);
int32_t FX_GetNextEnigmaDocument(int32_t document);
int16_t FX_GetDocumentPath(int32_t document, char* buffer /* MAX_PATH bytes */);

// Edits.
int16_t FX_StartFinaleEdit(const char* label);
int16_t FX_EndFinaleEdit(int32_t keep = 1);
int16_t FX_CancelFinaleEdit();

// Alerts, redraw, commands, layers.
int16_t FX_AlertMessage(const char* text);
int16_t FX_RedrawMusic();
int16_t FX_ExecuteMenuItem(int32_t command);
int16_t FX_GetMaxLayers();

// Fonts of the current document.
int16_t FX_FontNumToName(int16_t number, char* buffer /* 64 bytes */);
int16_t FX_FontNameToNum(const char* name);

// Layout and the document window.
int16_t FX_UpdateLayout(int16_t page);
int16_t FX_GetCurrentWindowInfo(void* record /* 276 bytes */);

// The current selection's region record (20 bytes: docs/host-abi.md); end
// measure (word 14) 0 when nothing is selected.
int16_t FX_GetCurERegions(void* region);
// The staff in a slot (from 1) of the score; 0 when there is none.
int16_t FX_SlotToInst(int16_t slot);
// Scrolls the current document's view to the measure, on the staff.
int16_t FX_ScrollTo(int16_t measure, int16_t staff);
// A length in EVPU written into / read from a control, in the user's unit.
int16_t FX_GetDlgItemUser(HWND window, int16_t item, double* evpu);
int16_t FX_SetDlgItemUser(HWND window, int16_t item, double evpu);

// Host-run modal dialogs over the caller's own dialog resources.
int32_t FX_Dialog(int32_t resource, DLGPROC procedure);
int16_t FX_EndDialog(HWND dialog, int32_t result);
int16_t FX_EnableDlgItem(HWND dialog, int16_t item, int16_t enable);
int16_t FX_SetDlgFocus(HWND dialog, int16_t item);
int16_t FX_GetDlgString(HWND dialog, int16_t item, char* buffer, int32_t bufferSize);
int16_t FX_SetDlgString(HWND dialog, int16_t item, const char* text);
int32_t FX_GetDlgItemVal(HWND dialog, int16_t item, DialogItemKind kind);
int16_t FX_SetDlgItemVal(HWND dialog, int16_t item, DialogItemKind kind, int32_t value);

// Music.  The frame of (staff, measure, layer 0..3) or null; the host owns it
// until FX_FreeTGF.  `first` is the call's first word (0 in every use).
const void* FX_LoadTGF(int16_t staff, int16_t measure, int16_t layer, int16_t first = 0);
int16_t FX_FreeTGF(const void* frame);
int32_t FX_GetMeasureDuration(int16_t staff, int16_t measure);
// Whether the host shows layer 1..4.
int16_t FX_GetShowLayer(int16_t layer);
// The host's progress display of a bulk edit of `steps` steps; Progress
// returns 0 once the user cancelled.
int16_t FX_StartMassEdit(int32_t steps);
int16_t FX_MassEditProgress(int32_t step);
int16_t FX_EndMassEdit();

// Whether the host exports the function (for tests and diagnostics).
bool hostHasFunction(const char* name);

}  // namespace hostapi
