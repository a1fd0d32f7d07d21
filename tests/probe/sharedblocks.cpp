// harpkitfixture.fxt and strayfixture.fxt: test plug-ins that play the other
// plug-ins whose shared-memory blocks the suite probes.  Each block is a named
// file mapping "<prefix><raw host version in decimal>" of 8 bytes holding one
// value, little-endian (a 32-bit process's address fills the low half, the
// block's first int32): a query function's address or a host command number.
//
// harpkitfixture.fxt publishes "harpkit%d" at Init with the address of its
// query function HarpkitQuery, and has three menu items the query reports.
// strayfixture.fxt (built with ZELTO_STRAY_BLOCK) publishes "harpkit%d" with
// an address outside every module, for the guard that must not call it.
// Both export PublishQuery / PublishCommand / PublishStray / PublishData to
// publish further blocks under prefixes a script chooses.  Win32.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "plugin_entry.h"

#define ENTRY extern "C" __declspec(dllexport)

namespace {

uint32_t g_rawVersion = 0;
HWND g_host = nullptr;
std::vector<HANDLE> g_blocks;  // open until Terminate, so the blocks live as long as the plug-in
void* g_stray = nullptr;       // a page of its own: an address inside no module
std::string g_log;             // what FixtureLog hands out
volatile int32_t g_dataObject = 0x5A5A;  // an address inside the module, but not code

#ifndef ZELTO_STRAY_BLOCK
// The menu items this plug-in enumerates; the query functions report them
// with the command numbers the host gave them.
const char* const kItems[] = {"Harp Tuner...", "Harp Pedals...", "Harp Notes..."};
constexpr int16_t kItemCount = 3;
#else
const char* const kItems[] = {nullptr};
constexpr int16_t kItemCount = 0;
#endif

bool publish(const char* prefix, uint64_t value) {
  if (!prefix) return false;
  const std::string name = prefix + std::to_string(g_rawVersion);
  HANDLE block = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, name.c_str());
  if (!block) return false;
  void* view = MapViewOfFile(block, FILE_MAP_WRITE, 0, 0, 8);
  if (!view) {
    CloseHandle(block);
    return false;
  }
  std::memcpy(view, &value, 8);
  UnmapViewOfFile(view);
  g_blocks.push_back(block);
  return true;
}

// The command number the host gave a menu item of this plug-in, found by its
// caption in the host's menus; 0 when it has none.
UINT commandOf(HMENU menu, const char* caption) {
  const int count = menu ? GetMenuItemCount(menu) : 0;
  for (int i = 0; i < count; ++i) {
    if (HMENU sub = GetSubMenu(menu, i)) {
      if (UINT found = commandOf(sub, caption)) return found;
      continue;
    }
    char text[128] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    if (std::strcmp(text, caption) == 0) return GetMenuItemID(menu, i);
  }
  return 0;
}

void putDword(uint8_t* at, int32_t v) { std::memcpy(at, &v, 4); }
void putWord(uint8_t* at, int16_t v) { std::memcpy(at, &v, 2); }

void logLine(const std::string& line) { g_log += line + "\n"; }

}  // namespace

ENTRY int32_t WINAPI HarpkitQuery(int32_t request, int32_t size, void* record);

ENTRY int32_t WINAPI FinaleExtensionVersion(int32_t raw) {
  g_rawVersion = static_cast<uint32_t>(raw);
  return raw;
}

ENTRY int16_t WINAPI FinaleExtensionInit(HWND host, int32_t) {
  g_host = host;
#ifdef ZELTO_STRAY_BLOCK
  g_stray = VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  publish("harpkit", reinterpret_cast<uintptr_t>(g_stray));
#else
  publish("harpkit", reinterpret_cast<uintptr_t>(&HarpkitQuery));
#endif
  return 1;
}

ENTRY int16_t WINAPI FinaleExtensionEnumerate(int32_t, int16_t index, hostapi::EnumerationRecord* record) {
  if (index < 0 || index >= kItemCount) return 0;
  std::snprintf(record->caption, sizeof record->caption, "%s", kItems[index]);
  return 1;
}

ENTRY int32_t WINAPI FinaleExtensionInvoke(HWND, int16_t index, int32_t, int32_t) {
  logLine("invoked " + std::to_string(index));
  return 0;
}
ENTRY int16_t WINAPI FinaleExtensionGetMenuStatus(int32_t) { return 1; }

ENTRY void WINAPI FinaleExtensionTerminate(int32_t) {
  for (HANDLE block : g_blocks) CloseHandle(block);
  g_blocks.clear();
  if (g_stray) VirtualFree(g_stray, 0, MEM_RELEASE);
  g_stray = nullptr;
}

// The other vendor's query function: request 1 → the item count; request 4
// with a 68-byte record whose first int32 is the item (1..n) → fills caption
// (0..59), host command number (int32 @60), command id (word @64), hidden
// flag (word @66) and returns 1.  Anything else → 0.  Items: 1 visible,
// 2 hidden, 3 with id 0.
ENTRY int32_t WINAPI HarpkitQuery(int32_t request, int32_t size, void* record) {
  logLine("harpkit " + std::to_string(request) + " " + std::to_string(size));
  if (request == 1) return kItemCount;
  if (request != 4 || size != 68 || !record) return 0;
  auto* r = static_cast<uint8_t*>(record);
  int32_t item = 0;
  std::memcpy(&item, r, 4);
  if (item < 1 || item > kItemCount) return 0;
  std::memset(r, 0, 68);
  std::snprintf(reinterpret_cast<char*>(r), 60, "&%s", kItems[item - 1]);
  putDword(r + 60, static_cast<int32_t>(commandOf(GetMenu(g_host), kItems[item - 1])));
  putWord(r + 64, static_cast<int16_t>(item == 3 ? 0 : item));
  putWord(r + 66, static_cast<int16_t>(item == 2));
  return 1;
}

// The other developer's query function: request 1 → the item count (2);
// request 2 with a 62-byte record whose first int32 is the item → fills the
// needs-selection word (@4), caption (6..55), host command number (int32
// @56), id word (@60) and returns 1.  Item 1 runs the first menu item; item
// 2 needs a selection and has no host command (0).
ENTRY int32_t WINAPI PartnerQuery(int32_t request, int32_t size, void* record) {
  logLine("partner " + std::to_string(request) + " " + std::to_string(size));
  if (request == 1) return 2;
  if (request != 2 || size != 62 || !record) return 0;
  auto* r = static_cast<uint8_t*>(record);
  int32_t item = 0;
  std::memcpy(&item, r, 4);
  if (item < 1 || item > 2) return 0;
  std::memset(r + 4, 0, 58);
  putWord(r + 4, static_cast<int16_t>(item == 2));
  std::snprintf(reinterpret_cast<char*>(r + 6), 50, item == 1 ? "Partner &Tuner" : "Partner Check");
  putDword(r + 56, item == 1 && kItemCount > 0 ? static_cast<int32_t>(commandOf(GetMenu(g_host), kItems[0])) : 0);
  putWord(r + 60, static_cast<int16_t>(item + 10));
  return 1;
}

// Further blocks "<prefix><raw version>": the address of PartnerQuery, a host
// command number, an address inside no module, an address of this module's
// data.  Each returns 1 when the block exists.
ENTRY int32_t WINAPI PublishQuery(const char* prefix) {
  return publish(prefix, reinterpret_cast<uintptr_t>(&PartnerQuery));
}
ENTRY int32_t WINAPI PublishCommand(const char* prefix, int32_t command) {
  return publish(prefix, static_cast<uint32_t>(command));
}
ENTRY int32_t WINAPI PublishStray(const char* prefix) {
  if (!g_stray) g_stray = VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  return publish(prefix, reinterpret_cast<uintptr_t>(g_stray));
}
ENTRY int32_t WINAPI PublishData(const char* prefix) {
  return publish(prefix, reinterpret_cast<uintptr_t>(&g_dataObject));
}

// The calls of the query functions and invocations since last asked, one a
// line (for the scripts' "sequence" tables).
ENTRY int32_t WINAPI FixtureLog(char* buffer, int32_t size) {
  const int32_t length = static_cast<int32_t>(g_log.size());
  if (buffer && size > length) std::memcpy(buffer, g_log.c_str(), g_log.size() + 1);
  g_log.clear();
  return length;
}
