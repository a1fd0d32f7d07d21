// cordalib.fxt host entry points.  For now the library announces its menu
// item and answers the host's calls; its services come later.
#include <windows.h>

#include <cstdint>
#include <cstring>

namespace {

uint32_t g_rawHostVersion = 0;
HWND g_hostWindow = nullptr;

// The host's FX_AlertMessage, bound by name on the host module.
void hostAlert(const char* text) {
  HMODULE host = GetModuleHandleA("FINALE.EXE");
  if (!host) host = GetModuleHandleA("FINDEMO.EXE");
  using AlertFn = int16_t(WINAPI*)(int32_t, int32_t, int32_t, const char*, uint32_t);
  auto alert = host ? reinterpret_cast<AlertFn>(reinterpret_cast<void*>(GetProcAddress(host, "FX_AlertMessage"))) : nullptr;
  if (alert) alert(0, 0, 0, text, 0x0B000000);
}

}  // namespace

#define ENTRY extern "C" __declspec(dllexport)

ENTRY int32_t WINAPI FinaleExtensionVersion(int32_t rawVersion) {
  g_rawHostVersion = static_cast<uint32_t>(rawVersion);
  return rawVersion;
}

ENTRY int16_t WINAPI FinaleExtensionInit(HWND hostWindow, int32_t) {
  g_hostWindow = hostWindow;
  return 1;
}

ENTRY int16_t WINAPI FinaleExtensionEnumerate(int32_t, int16_t index, char* record) {
  if (index != 0 || !record) return 0;
  std::strcpy(record, "Corda...");
  return 1;
}

ENTRY int32_t WINAPI FinaleExtensionInvoke(HWND, int16_t, int32_t, int32_t) {
  hostAlert("The Corda control panel is not available in this build.");
  return 1;
}

ENTRY void WINAPI FinaleExtensionTerminate(int32_t) { g_hostWindow = nullptr; }

ENTRY int16_t WINAPI FinaleExtensionGetMenuStatus(int32_t) { return 1; }
