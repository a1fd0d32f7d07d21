// Every service cordalib.fxt exports to its client plug-ins, declared once:
// undecorated __stdcall names with C linkage, and the records and event
// numbers they share with their callers.  Each exports_*.cpp includes this
// header before it defines its exports, so the compiler checks each definition
// against its declaration (and the library builds with -Wmissing-declarations,
// so no export is defined without one).  A client binds the exports by name
// at run time and takes each pointer type from here: decltype(&pFTX_CountItems).
// Results are the library's codes (core/result_codes.h) unless an export
// returns a value.  The host entry points: hostapi/abi/plugin_entry.h.  Win32.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/corda_globals.h"
#include "core/duration.h"
#include "core/font_annotations.h"
#include "core/translation.h"
#include "core/window_helper_rules.h"  // the key-state bits of pFTX_KeyPressed

namespace corda {

// A client's notification callback (pCORDA_SetNotifyHook), and the events the
// library calls it with.
using EventCallback = void(WINAPI*)(int32_t event, int32_t size, const void* data);

enum CordaEvent : int32_t {
  // The control panel closed with OK and a preference changed; data: its new
  // value (16 bits).
  kEventLanguageChanged = 1,
  kEventUpdateLayoutChanged = 2,
  kEventSecondMonitorChanged = 3,
  kEventReturnFocusChanged = 4,
  kEventCollapseChanged = 5,
  kEventTransparentChanged = 6,
  // Seen by the hooks on the host's thread.
  kEventMeasurementUnit = 51,     // a Measurement Units command; data: the unit, 1..6
  kEventLastDocumentClosed = 52,  // no data
  kEventDocumentToFront = 53,     // no data
  kEventViewChanged = 54,         // data: 1 page view, 0 scroll view
  kEventHostActivated = 55,       // data: 1 activated, 0 deactivated
  // The debug panel's "Send Event".
  kEventDebugFirst = 101,  // 101..104: "Debug Event &1" .. "&4"; no data
  kEventDebugText = 151,   // data: the text and its terminating zero
};

}  // namespace corda

// Collapse state of one tool window (pFTX_ToggleWindowSize): owned by the
// caller, zeroed before its first use.  Packed to 14 bytes, the layout client
// plug-ins allocate.
#pragma pack(push, 2)
struct WindowState {
  uint32_t window;     // HWND of the collapsed window
  int16_t collapsed;   // non-zero while collapsed
  int32_t width;       // outer width before collapsing, pixels
  int32_t height;      // outer height before collapsing, pixels
};
#pragma pack(pop)
static_assert(sizeof(WindowState) == 14, "WindowState is a 14-byte record");

extern "C" {

// ---- The library: versions, handshake, preferences, notifications, panels
int16_t WINAPI pCORDA_InitByFinale();
int32_t WINAPI pCORDA_Version(int32_t* minor);
int32_t WINAPI pCORDA_RawFXTVersion();
int32_t WINAPI pFTX_FinaleVersion();
HWND WINAPI pFTX_FinaleWindow();
int16_t WINAPI pCORDA_HandShake(int32_t major, int32_t minor);
int16_t WINAPI pCORDA_GetGlobals(corda::CordaGlobals* globals);
int16_t WINAPI pFTX_Allow2ndMonitor();
int16_t WINAPI pFTX_ULWhenNeeded();
int16_t WINAPI pFTX_UserLanguage();
int16_t WINAPI pFTX_ReturnFocusToFinale();
int16_t WINAPI pFTX_NonFocusCollapse();
int16_t WINAPI pCORDA_SetNotifyHook(corda::EventCallback callback, int16_t add);
int16_t WINAPI pCORDA_DialogBox();
int16_t WINAPI pFTX_IsPageView();

// ---- Document queries
int16_t WINAPI pFTX_CountItems(int16_t kind);
int16_t WINAPI pFTX_SystemRangeOnPage(int16_t page, int16_t* first, int16_t* last);
int16_t WINAPI pFTX_GetLayoutInfo(int16_t system, void* record, int16_t withPage);
int16_t WINAPI pFTX_ChangeLayoutInfo(uint8_t selector, int32_t value, int16_t item, uint8_t mode, int32_t ignored);
int16_t WINAPI pFTX_LoadStaffSystemSpec(int16_t system, void* record, int32_t size, int32_t layoutVersion);
int16_t WINAPI pFTX_SaveStaffSystemSpec(int16_t system, const void* record, int32_t size, int32_t layoutVersion);
int16_t WINAPI pFTX_GetStaffEnduction(int16_t first, int16_t second);
int16_t WINAPI pFTX_ExtractedPartIsUsed();
int16_t WINAPI pFTX_MeasureToString(int16_t measure, char* text);
int32_t WINAPI pFTX_StringToMeasure(const char* text);
HWND WINAPI pFTX_GetDocumentWindow();
int16_t WINAPI pFTX_GetCurrentPage();
int16_t WINAPI pFTX_GetScrollViewMeasure();
int16_t WINAPI pFTX_LeftmostMeasure();

// ---- Record pass-throughs
int16_t WINAPI pFTX_LoadDetail(uint32_t tag, int16_t first, int16_t second, void* buffer, int32_t size);
int16_t WINAPI pFTX_SaveDetail(uint32_t tag, int16_t first, int16_t second, const void* buffer, int32_t size);
int16_t WINAPI pFTX_CreateDetail(uint32_t tag, int16_t* first, int16_t* second, const void* buffer, int32_t size);
int16_t WINAPI pFTX_DeleteDetail(uint32_t tag, int16_t first, int16_t second);
int16_t WINAPI pFTX_LoadEntryDetail(uint32_t tag, int32_t entry, int16_t second, void* buffer, int32_t size);
int16_t WINAPI pFTX_SaveEntryDetail(uint32_t tag, int32_t entry, int16_t second, const void* buffer, int32_t size);
int16_t WINAPI pFTX_CreateEntryDetail(uint32_t tag, int32_t* entry, int16_t* second, const void* buffer,
                                      int32_t size);
int16_t WINAPI pFTX_DeleteEntryDetail(uint32_t tag, int32_t entry, int16_t second);
int16_t WINAPI pFTX_LoadOther(uint32_t tag, int16_t first, int16_t second, void* buffer, int32_t size);
int16_t WINAPI pFTX_SaveOther(uint32_t tag, int16_t first, int16_t second, const void* buffer, int32_t size);
int16_t WINAPI pFTX_CreateOther(uint32_t tag, int16_t* first, int16_t* second, const void* buffer, int32_t size);
int16_t WINAPI pFTX_DeleteOther(uint32_t tag, int16_t first, int16_t second);
int16_t WINAPI pFTX_NextOther(uint32_t tag, int16_t* first, int16_t* second, void* buffer, int32_t size);
int16_t WINAPI pFTX_PreviousOther(uint32_t tag, int16_t* first, int16_t* second, void* buffer, int32_t size);
int16_t WINAPI pFTX_LoadGlobal(uint32_t tag, int16_t first, void* buffer, int32_t size);

// ---- Instrument lists and names; texts in the library's buffers, overwritten
// by the next call of the same kind
int16_t WINAPI pFTX_GetInstrumentList(int16_t kind, int16_t n);
int16_t WINAPI pFTX_CountInstruments(int16_t list, int16_t includeHidden);
int16_t WINAPI pFTX_NextInstrument(int16_t staff, int16_t list);
int16_t WINAPI pFTX_PrevInstrument(int16_t staff, int16_t list);
int16_t WINAPI pFTX_IsWithinInstRange(int16_t staff, int16_t first, int16_t last, int16_t list);
int16_t WINAPI pFTX_GetIUListForSystem(int16_t system);
const char* WINAPI pFTX_GetInstName(int16_t staff);
const char* WINAPI pFTX_GetInstNameInIUList(int16_t staff, int16_t useGroups, int16_t list, int16_t markHidden);
const char* WINAPI pFTX_GetGroupName(int16_t group, int16_t list, const void* record, int16_t* source);
const char* WINAPI pFTX_GetStaffsetName(int16_t set, int16_t flags, int16_t width, int16_t* code);
const char* WINAPI pFTX_GetSystemName(int16_t system, int16_t flags, int16_t width, int16_t* code);

// ---- Caret stripping, raw texts, text blocks
int16_t WINAPI pFTX_StripCarets(char* text, char* font, char* size, char* effects);
int16_t WINAPI pFTX_GetRawText(int16_t number, char* buffer, int32_t size, int32_t tag);
int16_t WINAPI pFTX_SetRawText(int16_t* number, const char* text, int32_t tag);
const char* WINAPI pFTX_GetTextBlock(int16_t block, int16_t strip, void* record);
int16_t WINAPI pFTX_SetTextBlock(int16_t* block, void* record, const char* text);

// ---- Translation and durations; texts in the library's buffers
const char* WINAPI pFTX_TranslateID(int16_t number, int16_t count, int16_t language, int16_t* code,
                                    int16_t occurrence, HWND window, int16_t numberIsRow);
const char* WINAPI pFTX_TranslateWord(const char* word, int16_t count, int16_t language, int16_t sourceLanguage,
                                      int16_t* code, HWND window);
const char* WINAPI pFTX_TranslateString(const char* text, int16_t language, int16_t sourceLanguage,
                                        int16_t englishOnly, int16_t* code, HWND window);
const char* WINAPI pFTX_TranslateFromTable(const corda::TranslationEntry* entries, int16_t count,
                                           const char* defaultText, int16_t language, int16_t* code, HWND window);
int16_t WINAPI pFTX_SplitEDU(int32_t edu, corda::DurationParts* parts, int32_t size);
int32_t WINAPI pFTX_MakeEDU(const corda::DurationParts* parts, int32_t size, int16_t* code);
const char* WINAPI pFTX_DurationString(int16_t type, int32_t edu, int16_t count, int16_t language, int16_t* code,
                                       HWND window);

// ---- Font annotations and the host's settings file
int32_t WINAPI pFTX_GetFANInfo(int16_t request, int16_t argument, int16_t* code);
int16_t WINAPI pFTX_GetFANSlotInfo(int16_t font, int16_t slot, corda::FontAnnotationSlot* record, int16_t size);
int16_t WINAPI pFTX_GetFANExtendedInfo(int16_t request, char* buffer, int32_t size, int16_t index);
int16_t WINAPI pFTXW_GetINIFileName(char* buffer /* 260 characters or more */);

// ---- Window and dialog helpers
HWND WINAPI pFTX_GetControl(HWND window, int32_t control);
int32_t WINAPI pFTX_ShowControl(HWND window, int32_t control, int16_t show);  // previous visibility
int16_t WINAPI pFTX_ToggleCheckbox(HWND hostDialog, int32_t item);
// Dialog positions in screen coordinates; -32768 means "not stored".
int16_t WINAPI pFTX_GetDlgPos(HWND window, int16_t* x, int16_t* y);
int16_t WINAPI pFTX_SetDlgPos(HWND window, int16_t* x, int16_t* y);
int32_t WINAPI pFTX_KeyPressed();  // corda::kKey* bits
int32_t WINAPI pFTX_ErrorBeep();
HWND WINAPI pFTX_SetFinaleInFocus(int16_t force);
// Collapsing a tool window to its caption while inactive.
int16_t WINAPI pFTX_ToggleWindowSize(HWND window, int16_t restore, WindowState* state, int16_t force);
// Gives the listed controls of a dialog keyboard accelerators not yet used by
// the dialog's other controls.
int16_t WINAPI pFTXW_ResolveShortcuts(HWND window, const int32_t* controls, int16_t count, int16_t releaseListed,
                                      int16_t upperCaseFirst);

// ---- Settings, console, shell
// Binary settings under HKEY_CURRENT_USER\<subkey>, value <valueName>.
// Read: 1 when read (a shorter stored value zero-fills the rest), 0 otherwise
// with the buffer unchanged.  Write: 1 when stored, 0 when not.
int16_t WINAPI pFTXW_ReadSettings(void* buffer, int32_t size, const char* subkey, const char* valueName);
int16_t WINAPI pFTXW_WriteSettings(const void* buffer, int32_t size, const char* subkey, const char* valueName);
// Debug console: writes the text (the caller's text is not changed).
int16_t WINAPI pFTX_printfOutput(const char* text);
// Opens an address or file with its associated program.
int16_t WINAPI pFTX_LoadURL(const char* address);

}  // extern "C"
