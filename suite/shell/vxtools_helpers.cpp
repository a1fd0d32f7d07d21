// The tool windows' shared helpers and the probes of other plug-ins.  Win32.
#include "vxtools_helpers.h"

#include <cstring>
#include <vector>

#include "corda_binding.h"
#include "fx_host.h"

namespace suite {

// ProbePartnerPlugin picks an entry by its position, so reordering the rows changes which plug-in
// an index asks for.
const PartnerPlugin kPartnerPlugins[kPartnerCount] = {
    {"lyrixmate", "LyrixMate", 0},   {"chordpal", "ChordPal", 0},     {"scanbridge", "ScanBridge", 0},
    {"tabwright", "TabWright", 0},   {"percussa", "Percussa", 1},     {"engravix", "Engravix", 0},
};

// Tag keeps the state for IsControlUsed; the looks follow from it. Used controls turn bold and
// unused ones italic. Edits and combo boxes also change their background, while buttons, static
// texts and group boxes change their text colour.
void SetControlUsed(ui::Control* control, bool used) {
  if (!control) return;
  control->Tag = used ? 1 : 0;
  ui::Font font = control->GetFont();
  // Both styles are cleared first, so switching back and forth never leaves a control bold and
  // italic at once.
  font.style &= ~static_cast<unsigned>(ui::fsBold | ui::fsItalic);
  font.style |= used ? ui::fsBold : ui::fsItalic;
  // A control of a type named in neither branch keeps its look; just its Tag changes.
  if (dynamic_cast<ui::Edit*>(control) || dynamic_cast<ui::ComboBox*>(control)) {
    control->SetFont(font);
    control->SetColor(GetSysColor(used ? COLOR_WINDOW : COLOR_BTNFACE));
  } else if (dynamic_cast<ui::Button*>(control) || dynamic_cast<ui::StaticText*>(control) ||
             dynamic_cast<ui::GroupBox*>(control)) {
    font.color = used ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT);
    control->SetFont(font);
  }
}

bool IsControlUsed(const ui::Control* control) { return control && control->Tag != 0; }

namespace {

bool HostGetItemUser(HWND dialog, int item, double* evpu) {
  return hostapi::FX_GetDlgItemUser(dialog, static_cast<int16_t>(item), evpu) != 0;
}
bool HostSetItemUser(HWND dialog, int item, double evpu) {
  return hostapi::FX_SetDlgItemUser(dialog, static_cast<int16_t>(item), evpu) != 0;
}
// The pair that ReadItemUser and SetItemUser go through; it starts with the host's own functions.
ItemUserConversion g_itemUser{HostGetItemUser, HostSetItemUser};

}  // namespace

void SetItemUserConversion(const ItemUserConversion& conversion) {
  // Half a pair is not accepted: if either function is missing, both return to the host's, so
  // neither pointer here is ever null.
  g_itemUser = conversion.get && conversion.set ? conversion : ItemUserConversion{HostGetItemUser, HostSetItemUser};
}

// The conversion works on a dialog and an item number, so the control is passed as its parent
// window and control ID. On failure *evpu keeps its old value.
bool ReadItemUser(const ui::Control* control, double* evpu) {
  double value = 0;
  if (!control || !control->Handle() || !g_itemUser.get(GetParent(control->Handle()), GetDlgCtrlID(control->Handle()), &value))
    return false;
  *evpu = value;
  return true;
}

// A failed read gives 0, the same as a real zero; a caller that must tell them apart uses
// ReadItemUser.
double GetItemUser(const ui::Control* control) {
  double evpu = 0;
  ReadItemUser(control, &evpu);
  return evpu;
}

void SetItemUser(ui::Control* control, double evpu) {
  if (control && control->Handle()) g_itemUser.set(GetParent(control->Handle()), GetDlgCtrlID(control->Handle()), evpu);
}

int32_t GetItemEfix(const ui::Control* control) { return EfixFromEvpu(GetItemUser(control)); }
void SetItemEfix(ui::Control* control, int32_t efix) { SetItemUser(control, EvpuFromEfix(efix)); }

// Moves the up-down to its edit's top and height, keeping its own left and width, and stores the
// edit's pointer in Tag (0 if there is none).
void DetachUpDown(ui::UpDown* upDown) {
  if (!upDown) return;
  // Asked before Detach ends the association. On a control detached earlier this gives nothing,
  // and DetachedEdit supplies the edit instead.
  ui::Edit* edit = upDown->Associate();
  upDown->Detach();
  if (!edit) edit = upDown->DetachedEdit();
  upDown->Tag = reinterpret_cast<INT_PTR>(edit);
  if (!edit) return;
  ui::Rect bounds = upDown->Bounds();
  const ui::Rect editBounds = edit->Bounds();
  bounds.top = editBounds.top;
  bounds.height = editBounds.height;
  upDown->SetBounds(bounds);
}

bool HasSelection() {
  // Zeroed so that a call which fills in nothing reads as no selection.
  unsigned char region[20] = {};
  hostapi::FX_GetCurERegions(region);
  int16_t endMeasure = 0;
  // Takes the 16-bit value at bytes 14 and 15; memcpy avoids an unaligned read.
  std::memcpy(&endMeasure, region + 14, sizeof endMeasure);
  return endMeasure != 0;
}

std::string FontDescription(int16_t fontNumber, unsigned effects, int size, bool withParentheses, bool withName,
                            bool withEffects, bool withSize) {
  char name[64] = {};
  if (withName) hostapi::FX_FontNumToName(fontNumber, name);
  // Ends the name within the 64 bytes even if the host filled them all. Without withName the
  // buffer stays an empty string.
  name[sizeof name - 1] = 0;
  return FontDescription(std::string(name), effects, size, withParentheses, withName, withEffects, withSize);
}

std::string UndoLabel(const std::string& text, HWND owner) {
  const UndoLabelResult result = MakeUndoLabel(text);
  if (result.tooLong)
    MessageBoxA(owner, UndoLabelErrorText(text + " [Zelto!]").c_str(), kUndoLabelErrorCaption, MB_OK | MB_ICONERROR);
  // The label is returned in the too-long case as well; the message box just comes first.
  return result.label;
}

bool LoadRecord(uint32_t tag, int16_t cmper, int16_t inci, void* buffer, uint32_t size) {
  const int16_t numbers[2] = {cmper, inci};
  // size is this function's own copy, so a length the host writes back does not reach the caller.
  return hostapi::FX_LoadEData(tag, numbers, buffer, &size) != 0;
}

bool SaveRecord(uint32_t tag, int16_t cmper, int16_t inci, const void* buffer, uint32_t size) {
  const int16_t numbers[2] = {cmper, inci};
  return hostapi::FX_SaveEData(tag, numbers, buffer, size) != 0;
}

void SendHostToggleTwice(HWND host) {
  // SendMessageA returns after the window has handled the command, so the second toggle starts
  // when the first is done.
  for (int i = 0; i < 2; ++i) SendMessageA(host, WM_COMMAND, kHostToggleCommand, 0);
}

bool IsWindows9x() {
  // GetVersion's top bit is set on the Windows 95 family.
  return (GetVersion() & 0x80000000u) != 0;
}

// A null page gives the address of the help folder itself.
std::string ToolHelpPage(const char* page) { return std::string(kHomePage) + "help/" + (page ? page : ""); }

bool OpenHelpLink(const std::string& address) { return cordalink::pFTX_LoadURL(address.c_str()) != 0; }

// Returns 0 for a null name, a block that does not exist or one that cannot be mapped, so a caller
// cannot tell these from a published 0.
uintptr_t ProbeSharedBlock(const char* name) {
  if (!name) return 0;
  HANDLE block = OpenFileMappingA(FILE_MAP_READ, FALSE, name);
  if (!block) return 0;
  uint64_t value = 0;
  if (const void* view = MapViewOfFile(block, FILE_MAP_READ, 0, 0, 8)) {
    unsigned char bytes[8];
    // Copied out before the view is unmapped, as the mapped address is invalid afterwards.
    std::memcpy(bytes, view, sizeof bytes);
    UnmapViewOfFile(view);
    // The pointer size, 4 or 8, tells PublishedValue which width this build uses.
    value = PublishedValue(bytes, sizeof(void*));
  }
  CloseHandle(block);
  return static_cast<uintptr_t>(value);
}

uintptr_t ProbeHarpkit(uint32_t hostVersionWord) {
  // The version word is appended in decimal: 2004 would give "harpkit2004".
  const std::string name = "harpkit" + std::to_string(hostVersionWord);
  return ProbeSharedBlock(name.c_str());
}

uintptr_t ProbePartnerPlugin(int index, uint32_t hostVersionWord) {
  if (index < 0 || index >= kPartnerCount) return 0;
  const std::string name = kPartnerPlugins[index].prefix + std::to_string(hostVersionWord);
  return ProbeSharedBlock(name.c_str());
}

namespace {

// The executable sections of a loaded module, from its own PE headers.
bool ModuleCodeHolds(HMODULE module, uintptr_t address) {
  // A module handle is the address the module is loaded at, where its DOS header begins.
  const auto* base = reinterpret_cast<const unsigned char*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  // e_lfanew is the offset of the NT headers, so it is checked before it is added to the base.
  if (dos->e_magic != IMAGE_DOS_SIGNATURE || dos->e_lfanew <= 0) return false;
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  if (nt->Signature != IMAGE_NT_SIGNATURE) return false;
  const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
  std::vector<ModuleSection> sections;
  for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section)
    sections.push_back({section->VirtualAddress, section->Misc.VirtualSize, section->Characteristics});
  // Section addresses in the headers are relative to the load address, so the base goes along with
  // them.
  return AddressInModuleCode(address, reinterpret_cast<uintptr_t>(module), nt->OptionalHeader.SizeOfImage,
                             sections.data(), sections.size());
}

constexpr DWORD kExecutable = PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;

}  // namespace

// Accepts an address only if its page is committed, executable and part of a mapped image, and the
// module's own headers place it in code. Heap or generated code fails at the MEM_IMAGE test.
bool AddressInLoadedCode(uintptr_t address) {
  if (!address) return false;
  MEMORY_BASIC_INFORMATION memory{};
  if (!VirtualQuery(reinterpret_cast<const void*>(address), &memory, sizeof memory)) return false;
  // Touching a guard page raises an exception, so such a page is refused even when it is
  // executable.
  if (memory.State != MEM_COMMIT || !(memory.Protect & kExecutable) || (memory.Protect & PAGE_GUARD)) return false;
  if (memory.Type != MEM_IMAGE || !memory.AllocationBase) return false;  // code of a loaded module only
  // For an image mapping, AllocationBase is the module's load address and so serves as its handle.
  return ModuleCodeHolds(static_cast<HMODULE>(memory.AllocationBase), address);
}

// The return value says whether the call completed and result carries its answer, so a query that
// answers 0 differs from one never made. Whenever this returns false, result is 0.
bool CallPublishedQuery(uintptr_t address, int32_t request, int32_t size, void* record, int32_t& result) {
  result = 0;
  if (!AddressInLoadedCode(address)) return false;
  // A reference of our own keeps the module loaded while its function runs.
  HMODULE module = nullptr;
  // Without the unchanged-refcount flag this call raises the module's reference count, which the
  // FreeLibrary below must balance.
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(address), &module))
    return false;
  using Query = int32_t(WINAPI*)(int32_t, int32_t, void*);
  bool called = false;
  try {
    result = reinterpret_cast<Query>(address)(request, size, record);
    called = true;
  } catch (...) {
    result = 0;
  }
  // Reached after a caught exception too, since the handler does not rethrow; an early return
  // above it would leave the module loaded.
  FreeLibrary(module);
  return called;
}

}  // namespace suite
