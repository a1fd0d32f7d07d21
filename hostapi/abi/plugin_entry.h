// The six entry points every plug-in exports to the host (undecorated
// __stdcall names), and the enumeration record FinaleExtensionEnumerate fills.
// Each plug-in includes this header before defining its entry points, so the
// compiler checks every definition against these prototypes; the test host
// takes its pointer types from them.  The record is portable; the prototypes
// are Win32.  docs/host-abi.md.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hostapi {

// One menu item.  The host hands over a zeroed buffer at least this large; a
// plug-in writes only the fields it means to set.
#pragma pack(push, 1)
struct EnumerationRecord {
  char caption[64];        // 0: the menu caption, zero-terminated
  char description[64];    // 64: bounded copy (zero-padded, no terminator when 64 or longer)
  char plainName[64];      // 128: the same
  int16_t word192;         // 192
  int16_t word194;         // 194
  uint8_t hostBytes[6];    // 196: the host's; no plug-in writes them
  int32_t dword202;        // 202
};
#pragma pack(pop)
static_assert(offsetof(EnumerationRecord, description) == 64, "description at 64");
static_assert(offsetof(EnumerationRecord, plainName) == 128, "plain name at 128");
static_assert(offsetof(EnumerationRecord, word192) == 192, "first word at 192");
static_assert(offsetof(EnumerationRecord, word194) == 194, "second word at 194");
static_assert(offsetof(EnumerationRecord, dword202) == 202, "32-bit value at 202");
static_assert(sizeof(EnumerationRecord) == 206, "the enumeration record is 206 bytes");

// A bounded copy into one of the record's text fields: zero-padded, and
// without a terminator when the text fills the field.
template <size_t N>
void copyBounded(char (&field)[N], const char* text) {
  size_t i = 0;
  for (; i < N && text[i] != '\0'; ++i) field[i] = text[i];
  for (; i < N; ++i) field[i] = '\0';
}

}  // namespace hostapi

#ifdef _WIN32
#include <windows.h>

extern "C" {

// The raw version word of the host; -1 or 0: do not load this plug-in.
int32_t WINAPI FinaleExtensionVersion(int32_t rawHostVersion);
// 0: refused (the host unloads the plug-in without Terminate).
int16_t WINAPI FinaleExtensionInit(HWND hostMainWindow, int32_t unused);
// Called with index 0, 1, ... until it returns 0; each 1 adds one menu item.
int16_t WINAPI FinaleExtensionEnumerate(int32_t unused, int16_t index, hostapi::EnumerationRecord* record);
int32_t WINAPI FinaleExtensionInvoke(HWND parent, int16_t index, int32_t unused1, int32_t unused2);
void WINAPI FinaleExtensionTerminate(int32_t unused);
// 0: the plug-in's items are disabled.
int16_t WINAPI FinaleExtensionGetMenuStatus(int32_t unused);

}  // extern "C"
#endif
