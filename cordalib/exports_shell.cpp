// Opens a web address or a file with the program the system associates
// with it.
#include <windows.h>
#include <shellapi.h>

#include <cstdint>

#include "cordalib_exports.h"
#include "core/window_helper_rules.h"
#include "library_state.h"

CORDA_EXPORT int16_t WINAPI pFTX_LoadURL(const char* address) {
  if (!address) return corda::kNullPointer;
  const HINSTANCE result = ShellExecuteA(corda::state().hostWindow, "open", address, nullptr, nullptr, SW_SHOWDEFAULT);
  return corda::shellOpenResultCode(reinterpret_cast<intptr_t>(result));
}
