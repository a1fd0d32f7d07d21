// Where the host keeps its settings file: FINALE.INI beside the host's
// executable, or the file the command line names with -i.
#include <windows.h>

#include <cstdint>
#include <string_view>

#include "cordalib_exports.h"
#include "core/export_guard.h"
#include "core/settings_file.h"
#include "library_state.h"

// buffer: at least 260 characters.
CORDA_EXPORT int16_t WINAPI pFTXW_GetINIFileName(char* buffer) {
  if (!buffer) return corda::kNullPointer;
  char executable[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, executable, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    buffer[0] = '\0';
    return corda::kFailure;
  }
  const auto outOfMemory = [&] {
    buffer[0] = '\0';
    return int16_t{corda::kOutOfMemory};
  };
  return corda::guarded(outOfMemory, [&] {
    const char* commandLine = GetCommandLineA();
    return corda::settingsFilePath(commandLine ? commandLine : "", std::string_view(executable, length), buffer,
                                   corda::kSettingsPathSize);
  });
}
