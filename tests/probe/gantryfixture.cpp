// Gantry.fxt: a test plug-in that plays the Gantry loader.  At
// FinaleExtensionVersion it loads "Loaded\zeltosuite.fxt" from its own folder
// and from then on answers every entry point by calling the loaded plug-in's;
// QueryGantryDLL tells which module it loaded.  With it the suite runs the
// route it takes when the loader, not the host, loaded it.  Win32.
#include <windows.h>

#include <cstdint>
#include <string>

#include "plugin_entry.h"

#define ENTRY extern "C" __declspec(dllexport)

namespace {

HMODULE g_loaded = nullptr;

template <class F>
F entry(const char* name) {
  return g_loaded ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(g_loaded, name))) : nullptr;
}

std::string ownFolder() {
  HMODULE self = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ownFolder), &self);
  char path[MAX_PATH] = {};
  GetModuleFileNameA(self, path, MAX_PATH);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

}  // namespace

ENTRY HMODULE WINAPI QueryGantryDLL() { return g_loaded; }

ENTRY int32_t WINAPI FinaleExtensionVersion(int32_t rawVersion) {
  if (!g_loaded) g_loaded = LoadLibraryA((ownFolder() + "Loaded\\zeltosuite.fxt").c_str());
  auto fn = entry<decltype(&FinaleExtensionVersion)>("FinaleExtensionVersion");
  return fn ? fn(rawVersion) : 0;
}

ENTRY int16_t WINAPI FinaleExtensionInit(HWND host, int32_t unused) {
  auto fn = entry<decltype(&FinaleExtensionInit)>("FinaleExtensionInit");
  return fn ? fn(host, unused) : 0;
}

ENTRY int16_t WINAPI FinaleExtensionEnumerate(int32_t unused, int16_t index, hostapi::EnumerationRecord* record) {
  auto fn = entry<decltype(&FinaleExtensionEnumerate)>("FinaleExtensionEnumerate");
  return fn ? fn(unused, index, record) : 0;
}

ENTRY int32_t WINAPI FinaleExtensionInvoke(HWND parent, int16_t index, int32_t a, int32_t b) {
  auto fn = entry<decltype(&FinaleExtensionInvoke)>("FinaleExtensionInvoke");
  return fn ? fn(parent, index, a, b) : 0;
}

ENTRY void WINAPI FinaleExtensionTerminate(int32_t unused) {
  if (auto fn = entry<decltype(&FinaleExtensionTerminate)>("FinaleExtensionTerminate")) fn(unused);
  if (g_loaded) FreeLibrary(g_loaded);
  g_loaded = nullptr;
}

ENTRY int16_t WINAPI FinaleExtensionGetMenuStatus(int32_t unused) {
  auto fn = entry<decltype(&FinaleExtensionGetMenuStatus)>("FinaleExtensionGetMenuStatus");
  return fn ? fn(unused) : 0;
}
