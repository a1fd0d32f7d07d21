// The one instance of the library's state.
#include "library_state.h"

namespace corda {

LibraryState& state() {
  static LibraryState instance;
  return instance;
}

}  // namespace corda

// The system's entry point of the library (not declared by <windows.h>).
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID);

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) corda::state().module = instance;
  return TRUE;
}
