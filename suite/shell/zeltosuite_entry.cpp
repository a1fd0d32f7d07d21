// zeltosuite.fxt host entry points.  For now the suite announces its six tool
// items, shows its splash at start-up, binds cordalib at an invocation and
// answers it; the tools come later.  Win32.
#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "corda_binding.h"
#include "fx_host.h"
#include "plugin_entry.h"
#include "ui.h"
#include "vxtools_sharedframe.h"
#include "vxtools_splash.h"

const uint32_t hostapi::kCallerVersionWord = 0x0A010000;

namespace {

uint32_t g_hostVersionWord = 0;
HWND g_hostWindow = nullptr;

// This library's module, found from its own code.
HINSTANCE thisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&thisModule), &module);
  return module;
}

const char* const kToolNames[] = {"Dialog Enhancer",    "Razo VERI",    "Text Block Manager",
                                  "Rehearsal Figures", "Tempo Viewer", "Settings Transfer"};
const char* const kToolAccelerated[] = {"&Dialog Enhancer",    "&Razo VERI",    "&Text Block Manager",
                                        "&Rehearsal Figures", "Te&mpo Viewer", "&Settings Transfer"};

}  // namespace

#define ENTRY extern "C" __declspec(dllexport)

ENTRY int32_t WINAPI FinaleExtensionVersion(int32_t rawVersion) {
  g_hostVersionWord = static_cast<uint32_t>(rawVersion);
  return g_hostVersionWord < 0x0B000000u ? 0x05000005 : -1;
}

ENTRY int16_t WINAPI FinaleExtensionInit(HWND hostWindow, int32_t) {
  g_hostWindow = hostWindow;
  suite::ShowSplash(g_hostWindow, thisModule());
  return 1;
}

ENTRY int16_t WINAPI FinaleExtensionEnumerate(int32_t, int16_t index, hostapi::EnumerationRecord* record) {
  if (index < 0 || index >= 6 || !record) return 0;
  std::snprintf(record->caption, sizeof record->caption, "Zelto! Lite - %s [v 0.17c]...", kToolAccelerated[index]);
  hostapi::copyBounded(record->plainName, kToolNames[index]);
  return 1;
}

ENTRY int32_t WINAPI FinaleExtensionInvoke(HWND, int16_t index, int32_t, int32_t) {
  if (index < 0 || index >= 6) return 0;
  // Without the library and its handshake no tool opens; a failed binding
  // has told the user why.
  if (!suite::CordaHandshake(suite::kCordaRequestedMajor, suite::kCordaRequestedMinor)) return 0;
  suite::SharedFrame();  // made at the first served invocation, for the tool windows
  char text[128];
  std::snprintf(text, sizeof text, "%s is not available in this build.", kToolNames[index]);
  hostapi::FX_AlertMessage(text);
  return 1;
}

ENTRY void WINAPI FinaleExtensionTerminate(int32_t) {
  suite::RemoveSplash();
  // The shared frame goes last of the suite's windows; then the class
  // library's classes, fonts and hint window, before the host unloads us.
  suite::DestroySharedFrame();
  ui::Application::Shutdown();
}

ENTRY int16_t WINAPI FinaleExtensionGetMenuStatus(int32_t) { return 1; }
