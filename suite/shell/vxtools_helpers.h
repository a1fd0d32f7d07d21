// The small helpers the tool windows share: used/unused controls, values in
// the user's unit, detached up-downs, the selection, font descriptions, undo
// labels with their message, records, host commands, the operating system's
// family, and the probes of other plug-ins' shared-memory blocks with the
// guarded call of a published query function.  Win32.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "core/baseform_rules.h"
#include "ui.h"

namespace suite {

// Tag 1 / 0; edits and combo boxes bold on the window colour, or italic on the
// button face; buttons, statics and group boxes bold, or italic in grey.
void SetControlUsed(ui::Control* control, bool used);
bool IsControlUsed(const ui::Control* control);

// The control's value in EVPU, written and read in the user's unit by the host
// (FX_GetDlgItemUser / FX_SetDlgItemUser on its number in its parent window).
double GetItemUser(const ui::Control* control);
void SetItemUser(ui::Control* control, double evpu);
int32_t GetItemEfix(const ui::Control* control);  // x 64, rounded
// GetItemUser that tells whether the host could read the text as a length in
// the user's unit (false, *evpu untouched, when it could not).
bool ReadItemUser(const ui::Control* control, double* evpu);
// The host's conversion of an item's text (FX_GetDlgItemUser and
// FX_SetDlgItemUser by default); Win32 tests that run without the host set
// their own.  An empty one restores the host's.
struct ItemUserConversion {
  bool (*get)(HWND dialog, int item, double* evpu) = nullptr;
  bool (*set)(HWND dialog, int item, double evpu) = nullptr;
};
void SetItemUserConversion(const ItemUserConversion& conversion);
void SetItemEfix(ui::Control* control, int32_t efix);

// Detaches the up-down from its edit, keeps the edit in the up-down's Tag and
// aligns the up-down's top and height with the edit.
void DetachUpDown(ui::UpDown* upDown);

// Whether the host reports a selected region.
bool HasSelection();

// FontDescription (core/baseform_rules.h) for a font number of the current document.
std::string FontDescription(int16_t fontNumber, unsigned effects, int size, bool withParentheses, bool withName,
                            bool withEffects, bool withSize);

// text + " [Zelto!]"; a label too long for the host's undo is reported
// ("Zelto! Undo String Error", owned by `owner`) and cut.
std::string UndoLabel(const std::string& text, HWND owner);

// FX_LoadEData / FX_SaveEData with the numbers (cmper, inci), as bool.
bool LoadRecord(uint32_t tag, int16_t cmper, int16_t inci, void* buffer, uint32_t size);
bool SaveRecord(uint32_t tag, int16_t cmper, int16_t inci, const void* buffer, uint32_t size);

// WM_COMMAND 10703 sent twice to the host's main window.
void SendHostToggleTwice(HWND host);

bool IsWindows9x();

// The help links of each tool window's "Zelto!" submenu ("Home", "Support",
// the tool's own item), opened in the user's browser by cordalib.
constexpr const char* kHomePage = "https://www.razorezaz.example/zelto/";
constexpr const char* kSupportPage = "https://www.razorezaz.example/zelto/support/";
// The tool's help page: kHomePage + "help/" + page (e.g. "tempoviewer.html").
std::string ToolHelpPage(const char* page);
bool OpenHelpLink(const std::string& address);

// The other plug-ins that publish themselves: block name prefix, name shown,
// and the flag the Quick Navigator reads for the command kind.
struct PartnerPlugin {
  const char* prefix;
  const char* displayName;
  uint8_t flag;
};
constexpr int kPartnerCount = 6;
extern const PartnerPlugin kPartnerPlugins[kPartnerCount];

// The value published in "harpkit<hostVersionWord>" (the address of the harp
// plug-in's query function), 0 when the block does not exist.  A 32-bit
// process reads the block's first int32, a 64-bit one all 8 bytes.
uintptr_t ProbeHarpkit(uint32_t hostVersionWord);
// The same for partner `index` (0..5; else 0): "<prefix><hostVersionWord>".
uintptr_t ProbePartnerPlugin(int index, uint32_t hostVersionWord);
// The value of any published block by its full name; 0 when absent.
uintptr_t ProbeSharedBlock(const char* name);

// Whether the address lies inside an executable section of a module loaded in
// this process, in committed executable memory.
bool AddressInLoadedCode(uintptr_t address);
// Calls a published query function int32 __stdcall (request, size, record)
// only when its address passes AddressInLoadedCode, with its module held
// loaded during the call and no C++ exception let through.  False when not
// called (result then 0).
bool CallPublishedQuery(uintptr_t address, int32_t request, int32_t size, void* record, int32_t& result);

}  // namespace suite
