// The suite's binding of cordalib's exports, which it looks up by name at run
// time.  Each bound pointer takes its type from the library's own declaration
// (cordalib_exports.h), so a binding can never disagree with the export it
// calls: a changed export fails to compile here.  So far the table holds the
// exports bound first; the others join it with the binding itself.  Win32.
#pragma once

#include <windows.h>

#include "cordalib_exports.h"

namespace suite {

// A bound export, named as exported and typed as declared; null until bound.
#define CORDA_BOUND(name) decltype(&::name) name = nullptr

struct CordaBinding {
  CORDA_BOUND(pCORDA_InitByFinale);
  CORDA_BOUND(pCORDA_Version);
  CORDA_BOUND(pCORDA_HandShake);
};

// Looks the export up by name in the loaded library; false when it is missing.
template <class Pointer>
bool bindExport(HMODULE library, const char* name, Pointer& pointer) {
  pointer = reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  return pointer != nullptr;
}

// bindExport for a member of CordaBinding, by the member's (the export's) name.
#define CORDA_BIND(library, binding, name) ::suite::bindExport(library, #name, (binding).name)

}  // namespace suite
