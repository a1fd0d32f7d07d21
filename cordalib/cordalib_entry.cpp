// cordalib.fxt host entry points.  For now the library announces its menu
// item and answers the host's calls; its services come later.
#include <windows.h>

#include <cstdint>
#include <cstring>

#include "fx_host.h"
#include "library_state.h"

const uint32_t hostapi::kCallerVersionWord = 0x0B000000;

#define ENTRY extern "C" __declspec(dllexport)

ENTRY int32_t WINAPI FinaleExtensionVersion(int32_t rawVersion) {
  corda::state().rawHostVersion = static_cast<uint32_t>(rawVersion);
  return rawVersion;
}

ENTRY int16_t WINAPI FinaleExtensionInit(HWND hostWindow, int32_t) {
  corda::state().hostWindow = hostWindow;
  corda::state().initialised = 1;
  return 1;
}

ENTRY int16_t WINAPI FinaleExtensionEnumerate(int32_t, int16_t index, char* record) {
  if (index != 0 || !record) return 0;
  std::strcpy(record, "Corda...");
  return 1;
}

ENTRY int32_t WINAPI FinaleExtensionInvoke(HWND, int16_t, int32_t, int32_t) {
  hostapi::FX_AlertMessage("The Corda control panel is not available in this build.");
  return 1;
}

ENTRY void WINAPI FinaleExtensionTerminate(int32_t) { corda::state().initialised = 0; }

ENTRY int16_t WINAPI FinaleExtensionGetMenuStatus(int32_t) { return 1; }
