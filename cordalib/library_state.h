// Process-wide state of the library: what the host told it at start-up, the
// user preferences and the result codes every export shares.  Win32.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/corda_globals.h"
#include "core/result_codes.h"

namespace corda {

struct LibraryState {
  HINSTANCE module = nullptr;
  uint32_t rawHostVersion = 0;
  HWND hostWindow = nullptr;
  int16_t initialised = 0;
  CordaGlobals preferences = defaultCordaGlobals();
};

LibraryState& state();

// The host year of the raw version (2000, 2001, ... 2005).
inline int hostYear() { return hostYearOf(state().rawHostVersion); }

// The preferred language, clamped to 0..12.
inline int userLanguage() {
  const int language = state().preferences.UserLanguage;
  return language < 0 ? 0 : language > 12 ? 12 : language;
}

// Frees the debug console when the library created one (for the library's
// terminate entry point; exports_console.cpp).
void closeDebugConsole();

}  // namespace corda

// Exports: undecorated __stdcall names (the library links with --kill-at),
// each defined after its declaration in cordalib_exports.h or, for the host
// entry points, plugin_entry.h.
#define CORDA_EXPORT extern "C" __declspec(dllexport)
