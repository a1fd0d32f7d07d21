// The one list of cordalib's exports that the suite binds, in binding order,
// with the group each belongs to.  Portable: names only; the Win32 binding
// (corda_binding.h) takes each pointer's type from cordalib_exports.h, and the
// test fixtures of tests/corda_fixtures export stand-ins from the same list.
//
// CORDA_EXPORTS(X) calls X(name, group, kind) for every export:
//   group 0  bound first: the binding calls them to check and version the library
//   group 1  always bound
//   group 2  bound only from a library of major version 2 or more; their
//            wrappers warn when used before the suite's handshake
//   kind B   the binding itself calls it; its wrapper is generated
//   kind W   its wrapper is generated: the export's arguments, passed through
//   kind T   a translation export: its wrapper is written by hand and passes
//            0 for the language, so the user's language applies
#pragma once

// clang-format off
#define CORDA_EXPORTS(X) \
  X(pCORDA_InitByFinale, 0, B) \
  X(pCORDA_Version, 0, B) \
  \
  X(pFTX_FinaleVersion, 1, W) \
  X(pFTX_FinaleWindow, 1, W) \
  X(pCORDA_HandShake, 1, B) \
  X(pCORDA_RawFXTVersion, 1, W) \
  X(pCORDA_DialogBox, 1, W) \
  X(pFTX_CountItems, 1, W) \
  X(pFTX_GetLayoutInfo, 1, W) \
  X(pFTX_SystemRangeOnPage, 1, W) \
  X(pFTX_GetInstrumentList, 1, W) \
  X(pFTX_CountInstruments, 1, W) \
  X(pFTX_GetStaffEnduction, 1, W) \
  X(pFTX_ExtractedPartIsUsed, 1, W) \
  X(pFTX_LoadStaffSystemSpec, 1, W) \
  X(pFTX_SaveStaffSystemSpec, 1, W) \
  X(pFTX_ChangeLayoutInfo, 1, W) \
  X(pFTX_LoadURL, 1, W) \
  X(pFTX_GetDocumentWindow, 1, W) \
  X(pFTX_IsPageView, 1, W) \
  X(pFTX_GetCurrentPage, 1, W) \
  X(pFTX_GetControl, 1, W) \
  X(pFTX_ShowControl, 1, W) \
  X(pFTX_GetDlgPos, 1, W) \
  X(pFTX_SetDlgPos, 1, W) \
  X(pFTX_KeyPressed, 1, W) \
  X(pFTX_ToggleCheckbox, 1, W) \
  X(pFTX_StripCarets, 1, W) \
  X(pFTX_GetRawText, 1, W) \
  X(pFTX_SetRawText, 1, W) \
  X(pFTX_GetTextBlock, 1, W) \
  X(pFTX_SetTextBlock, 1, W) \
  X(pFTX_GetInstName, 1, W) \
  X(pCORDA_GetGlobals, 1, W) \
  X(pFTX_Allow2ndMonitor, 1, W) \
  X(pFTX_ULWhenNeeded, 1, W) \
  X(pFTXW_ReadSettings, 1, W) \
  X(pFTXW_WriteSettings, 1, W) \
  X(pFTX_LoadDetail, 1, W) \
  X(pFTX_SaveDetail, 1, W) \
  X(pFTX_CreateDetail, 1, W) \
  X(pFTX_DeleteDetail, 1, W) \
  X(pFTX_LoadEntryDetail, 1, W) \
  X(pFTX_SaveEntryDetail, 1, W) \
  X(pFTX_CreateEntryDetail, 1, W) \
  X(pFTX_DeleteEntryDetail, 1, W) \
  X(pFTX_LoadOther, 1, W) \
  X(pFTX_SaveOther, 1, W) \
  X(pFTX_CreateOther, 1, W) \
  X(pFTX_DeleteOther, 1, W) \
  X(pFTX_PreviousOther, 1, W) \
  X(pFTX_NextOther, 1, W) \
  X(pFTX_LoadGlobal, 1, W) \
  \
  X(pFTXW_GetINIFileName, 2, W) \
  X(pFTX_printfOutput, 2, W) \
  X(pFTX_SplitEDU, 2, W) \
  X(pFTX_MakeEDU, 2, W) \
  X(pFTX_ErrorBeep, 2, W) \
  X(pFTX_GetScrollViewMeasure, 2, W) \
  X(pFTX_LeftmostMeasure, 2, W) \
  X(pFTX_SetFinaleInFocus, 2, W) \
  X(pFTX_ToggleWindowSize, 2, W) \
  X(pFTX_StringToMeasure, 2, W) \
  X(pFTX_MeasureToString, 2, W) \
  X(pFTX_GetGroupName, 2, W) \
  X(pFTX_GetStaffsetName, 2, W) \
  X(pFTX_GetSystemName, 2, W) \
  X(pFTX_GetInstNameInIUList, 2, W) \
  X(pFTX_NextInstrument, 2, W) \
  X(pFTX_PrevInstrument, 2, W) \
  X(pFTX_GetIUListForSystem, 2, W) \
  X(pFTX_IsWithinInstRange, 2, W) \
  X(pFTX_UserLanguage, 2, W) \
  X(pCORDA_SetNotifyHook, 2, W) \
  X(pFTX_ReturnFocusToFinale, 2, W) \
  X(pFTX_NonFocusCollapse, 2, W) \
  X(pFTX_GetFANSlotInfo, 2, W) \
  X(pFTX_GetFANInfo, 2, W) \
  X(pFTX_GetFANExtendedInfo, 2, W) \
  X(pFTX_TranslateID, 2, T) \
  X(pFTX_TranslateWord, 2, T) \
  X(pFTX_TranslateFromTable, 2, T) \
  X(pFTX_DurationString, 2, T) \
  X(pFTXW_ResolveShortcuts, 2, W) \
  X(pFTX_TranslateString, 2, W)
// clang-format on
