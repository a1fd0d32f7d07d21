// Export table access of the host's own image (PE headers of the running EXE).
#include "export_table.h"

#include <windows.h>

#include <cstring>

namespace zhost {

namespace {

// Takes one named function out of the running program's export table in memory. exportView turns
// the table's relative addresses into pointers by adding the module base, and withholdExport
// searches the names and clears the address that belongs to the match.
struct ExportView {
  BYTE* base = nullptr;
  IMAGE_EXPORT_DIRECTORY* dir = nullptr;
  DWORD* functions = nullptr;
  DWORD* names = nullptr;
  WORD* ordinals = nullptr;
};

bool exportView(ExportView* view) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (entry.VirtualAddress == 0) return false;
  view->base = base;
  view->dir = reinterpret_cast<IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
  view->functions = reinterpret_cast<DWORD*>(base + view->dir->AddressOfFunctions);
  view->names = reinterpret_cast<DWORD*>(base + view->dir->AddressOfNames);
  view->ordinals = reinterpret_cast<WORD*>(base + view->dir->AddressOfNameOrdinals);
  return true;
}

}  // namespace

bool withholdExport(const std::string& name) {
  ExportView v;
  if (!exportView(&v)) return false;
  for (DWORD i = 0; i < v.dir->NumberOfNames; ++i) {
    if (std::strcmp(reinterpret_cast<const char*>(v.base + v.names[i]), name.c_str()) != 0) continue;
    // names and ordinals run in parallel, but functions has its own order: if ordinals[2] is 7,
    // the address of name 2 is functions[7]. The page is made writable just for the store, then
    // gets its old protection back.
    DWORD* slot = &v.functions[v.ordinals[i]];
    DWORD old = 0;
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old)) return false;
    *slot = 0;  // the loader reports a zero address as "no such export"
    VirtualProtect(slot, sizeof *slot, old, &old);
    return true;
  }
  return false;
}

}  // namespace zhost
