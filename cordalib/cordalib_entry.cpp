// cordalib.fxt host entry points and the library's lifecycle: one copy per
// host process, preferences kept in the registry, hooks on the host's thread.
#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "cordalib_exports.h"
#include "font_annotations_win32.h"
#include "fx_host.h"
#include "host_events.h"
#include "library_state.h"
#include "panels.h"
#include "plugin_entry.h"

const uint32_t hostapi::kCallerVersionWord = 0x0B000000;

namespace {

HANDLE g_singleCopyMutex = nullptr;
constexpr const char* kSettingsKey = "Software\\Corda";
constexpr const char* kPreferencesValue = "Preferences";

// A missing value keeps the defaults; a shorter one is zero-filled past its end.
void readPreferences() {
  corda::CordaGlobals stored{};
  corda::state().preferences =
      pFTXW_ReadSettings(&stored, sizeof stored, kSettingsKey, kPreferencesValue) ? stored : corda::defaultCordaGlobals();
}

}  // namespace

CORDA_EXPORT int32_t WINAPI FinaleExtensionVersion(int32_t rawVersion) {
  corda::state().rawHostVersion = static_cast<uint32_t>(rawVersion);
  return rawVersion;
}

CORDA_EXPORT int16_t WINAPI FinaleExtensionInit(HWND hostWindow, int32_t) {
  corda::LibraryState& s = corda::state();
  s.hostWindow = hostWindow;
  char name[32];
  std::snprintf(name, sizeof name, "FinCorda%d", corda::hostYear());
  HANDLE mutex = CreateMutexA(nullptr, TRUE, name);
  if (!mutex || GetLastError() == ERROR_ALREADY_EXISTS) {
    if (mutex) CloseHandle(mutex);
    MessageBoxA(hostWindow,
                "Different versions/copies of the Corda plug-in\nhave been found.\nThis copy will not be loaded.\n\n"
                "To cure this error, please remove all but one copy\nof the Corda plug-in.",
                "Corda Plug-in Error", MB_OK | MB_ICONERROR);
    return 0;
  }
  g_singleCopyMutex = mutex;
  readPreferences();
  corda::clearNotifyHooks();
  corda::loadFontAnnotationFiles();
  corda::installHostHooks();
  s.initialised = 1;
  return 1;
}

CORDA_EXPORT int16_t WINAPI FinaleExtensionEnumerate(int32_t, int16_t index, hostapi::EnumerationRecord* record) {
  if (index >= 1 || !record) return 0;
  hostapi::copyBounded(record->caption, "Corda...");
  hostapi::copyBounded(record->description, "Corda");
  hostapi::copyBounded(record->plainName, "Corda");
  record->word192 = 0;
  record->word194 = 0;
  return 1;
}

CORDA_EXPORT int32_t WINAPI FinaleExtensionInvoke(HWND, int16_t, int32_t, int32_t) {
  corda::runPanel();
  return 1;
}

CORDA_EXPORT void WINAPI FinaleExtensionTerminate(int32_t) {
  corda::LibraryState& s = corda::state();
  // A copy that refused to start never read the preferences: it must not
  // write its defaults over the stored ones.
  if (!s.initialised) return;
  pFTXW_WriteSettings(&s.preferences, sizeof s.preferences, kSettingsKey, kPreferencesValue);
  corda::freeFontAnnotationFiles();
  corda::clearNotifyHooks();
  corda::removeHostHooks();
  if (g_singleCopyMutex) {
    ReleaseMutex(g_singleCopyMutex);
    CloseHandle(g_singleCopyMutex);
    g_singleCopyMutex = nullptr;
  }
  corda::closeDebugConsole();
  s.initialised = 0;
}

CORDA_EXPORT int16_t WINAPI FinaleExtensionGetMenuStatus(int32_t) { return 1; }
