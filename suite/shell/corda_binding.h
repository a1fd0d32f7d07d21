// The suite's binding of cordalib: the library the host loaded from its
// plug-in folder, found by name at run time, its exports bound from the one
// list (core/corda_export_list.h) with each pointer typed from the library's
// own declaration (cordalib_exports.h), so a binding can never disagree with
// the export it calls.  The handshake, a wrapper per export and the wrappers
// with extra work (DebugPrintf, ResolveShortcuts, HostFontCount).  Win32.
//
// Callers run CordaHandshake(2, 14) first, then call the exports through the
// wrappers, by the export's name in namespace cordalink:
//   if (!suite::CordaHandshake(2, 14)) return 0;            // opens nothing
//   int16_t count = suite::cordalink::pFTX_CountItems(3);
// An export that is not bound (a library without group 2) answers 0 or null.
// Texts the library returns live in its buffers: copy what you keep.
#pragma once

#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "cordalib_exports.h"
#include "core/corda_binding_rules.h"
#include "core/corda_export_list.h"

namespace suite {

// A bound export, named as exported and typed as declared; null until bound.
#define CORDA_BOUND(name) decltype(&::name) name = nullptr

// Looks the export up by name in the loaded library; false when it is missing.
template <class Pointer>
bool bindExport(HMODULE library, const char* name, Pointer& pointer) {
  pointer = reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  return pointer != nullptr;
}

// bindExport for a member of a table of CORDA_BOUND pointers, by the member's
// (the export's) name.
#define CORDA_BIND(library, binding, name) ::suite::bindExport(library, #name, (binding).name)

// One pointer per export of the list.
struct CordaBinding {
#define CORDA_TABLE_ENTRY(name, group, kind) CORDA_BOUND(name);
  CORDA_EXPORTS(CORDA_TABLE_ENTRY)
#undef CORDA_TABLE_ENTRY
};

// The bound pointers (all null until the binding succeeded) and the state.
const CordaBinding& cordaExports();
const CordaBindingState& cordaBindingState();

// Binds the library when not yet bound, then asks its handshake for
// (requestedMajor, requestedMinor): true when bound and accepted.  A failed
// binding shows its "Corda Load Error" message only to an invocation, once
// (core/corda_binding_rules.h); hooks pass BindCaller::kHook and stay silent.
bool CordaHandshake(int requestedMajor, int requestedMinor, BindCaller caller = BindCaller::kInvocation);

// One binding attempt: the failure (kNone when the table is bound), and the
// missing export's name.  The suite's own load reference is released in every
// case.  CordaHandshake runs it and marks the binding done.
BindFailure BindCorda(const char** missingExport);

namespace detail {
void warnHandShake();  // the "Corda HandShake Error" message

template <class Pointer, class... Args>
auto callBound(Pointer export_, int group, Args&&... args) -> decltype(export_(std::forward<Args>(args)...)) {
  using Result = decltype(export_(std::forward<Args>(args)...));
  if (needsHandShakeWarning(group, cordaBindingState().requestedVersion())) warnHandShake();
  if (!export_) return Result{};
  return export_(std::forward<Args>(args)...);
}
}  // namespace detail

namespace cordalink {

// One wrapper per export, with the export's arguments, except the
// translation exports (below).
#define CORDA_WRAPPER_B(name, group)                                                                     \
  template <class... Args>                                                                               \
  auto name(Args&&... args)->decltype(::suite::cordaExports().name(std::forward<Args>(args)...)) {       \
    return ::suite::detail::callBound(::suite::cordaExports().name, group, std::forward<Args>(args)...); \
  }
#define CORDA_WRAPPER_W CORDA_WRAPPER_B
#define CORDA_WRAPPER_T(name, group)
#define CORDA_WRAPPER(name, group, kind) CORDA_WRAPPER_##kind(name, group)
CORDA_EXPORTS(CORDA_WRAPPER)
#undef CORDA_WRAPPER
#undef CORDA_WRAPPER_T
#undef CORDA_WRAPPER_W
#undef CORDA_WRAPPER_B

// The translation wrappers pass 0 for the language, so the user's language
// (the library's preferences) applies; the other arguments pass through.
const char* pFTX_TranslateID(int16_t number, int16_t count, int16_t* code, int16_t occurrence, HWND window,
                             int16_t numberIsRow);
const char* pFTX_TranslateWord(const char* word, int16_t count, int16_t sourceLanguage, int16_t* code, HWND window);
const char* pFTX_TranslateFromTable(const corda::TranslationEntry* entries, int16_t count, const char* defaultText,
                                    int16_t* code, HWND window);
const char* pFTX_DurationString(int16_t type, int32_t edu, int16_t count, int16_t* code, HWND window);
// The table translation into the user's language as the library names it
// (10000): the library reads 0 as English [American].
const char* pFTX_TranslateFromTableForUser(const corda::TranslationEntry* entries, int16_t count,
                                           const char* defaultText, int16_t* code, HWND window);

}  // namespace cordalink

// Formats printf-style (at most kDebugTextSize bytes) into the library's
// debug console.
void DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Gives the listed controls of a dialog keyboard accelerators
// (pFTXW_ResolveShortcuts): the list ends at its first null or after
// kMaxShortcutControls controls.  Returns the library's code.
int16_t ResolveShortcuts(HWND window, int16_t releaseListed, int16_t upperCaseFirst,
                         std::initializer_list<HWND> controls);

// 9 when the host is of 2002 or later, else 4.
int HostFontCount();

}  // namespace suite
