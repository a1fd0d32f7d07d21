// The suite's binding of cordalib: loading, binding the list, the handshake
// and the wrappers with extra work.  Win32.
#include "corda_binding.h"

#include <cstdarg>
#include <string>

#include "core/export_guard.h"

namespace suite {

namespace {

// Loads cordalib by name, fills a local table of its exports and publishes it in g_exports, which
// the wrappers read. CordaHandshake drives this: while g_state is not bound it runs BindCorda,
// then asks the library to accept the requested version and notes the answer. The cordalink
// functions go through detail::callBound, which checks the requested version held in g_state and
// answers a null pointer with an empty result, so the handshake has to come first.
CordaBinding g_exports;
CordaBindingState g_state;

void showMessage(const char* text, const char* caption) {
  MessageBoxA(GetActiveWindow(), text, caption, MB_OK | MB_ICONERROR);
}

// The suite's own load reference, released however the binding ends: the
// host keeps its instance of the library loaded, so the pointers stay valid.
struct LoadReference {
  // Must be non-null and held by one object only, since each destructor gives back one load count.
  HMODULE module;
  ~LoadReference() { FreeLibrary(module); }
};

}  // namespace

const CordaBinding& cordaExports() { return g_exports; }
const CordaBindingState& cordaBindingState() { return g_state; }

BindFailure BindCorda(const char** missingExport) {
  *missingExport = "";
  // For a library already in the process this raises its load count, which the reference below
  // lowers again on every later return, success included.
  HMODULE library = LoadLibraryA(kCordaLibraryName);
  if (!library) return BindFailure::kNotFound;
  LoadReference reference{library};
  // A table filled in full before it is used: a failed binding leaves no
  // half-bound pointers behind.
  CordaBinding table;
  if (!CORDA_BIND(library, table, pCORDA_InitByFinale)) {
    *missingExport = "pCORDA_InitByFinale";
    return BindFailure::kMissingExport;
  }
  if (table.pCORDA_InitByFinale() == 0) return BindFailure::kNotInitialised;
  if (!CORDA_BIND(library, table, pCORDA_Version)) {
    *missingExport = "pCORDA_Version";
    return BindFailure::kMissingExport;
  }
  int32_t minor = 0;
  const int32_t major = table.pCORDA_Version(&minor);
// Expands to one check per listed export; a failed one returns from BindCorda. Group 2 is looked
// up only from major 2 on: with major 1 its names are skipped and their pointers stay null.
#define CORDA_BIND_GROUP(name, group, kind)                                              \
  if ((group == 1 || (group == 2 && major >= 2)) && !CORDA_BIND(library, table, name)) { \
    *missingExport = #name;                                                              \
    return BindFailure::kMissingExport;                                                  \
  }
  CORDA_EXPORTS(CORDA_BIND_GROUP)
#undef CORDA_BIND_GROUP
  g_exports = table;
  g_state.noteLibrary(major, minor);
  return BindFailure::kNone;
}

bool CordaHandshake(int requestedMajor, int requestedMinor, BindCaller caller) {
  return corda::guarded(false, [&] {
    if (!g_state.bound()) {
      const char* missing = "";
      const BindFailure failure = BindCorda(&missing);
      if (failure != BindFailure::kNone) {
        if (g_state.shouldTell(caller, failure, missing))
          showMessage(bindFailureText(failure, missing).c_str(), kCordaLoadErrorCaption);
        return false;
      }
      // Reached only after a successful binding, so a failed attempt is repeated on the next call.
      g_state.markBound(requestedMajor);
    }
    // A silent refusal returns before the library is asked, and no result is noted.
    if (g_state.handshakeStep(caller, requestedMajor, requestedMinor) == HandshakeStep::kRefuseSilent) return false;
    const bool accepted = g_exports.pCORDA_HandShake(requestedMajor, requestedMinor) != 0;
    g_state.noteHandshake(requestedMajor, requestedMinor, accepted);
    return accepted;
  });
}

namespace detail {
void warnHandShake() { showMessage(kCordaHandShakeErrorText, kCordaHandShakeErrorCaption); }
}  // namespace detail

namespace cordalink {

const char* pFTX_TranslateID(int16_t number, int16_t count, int16_t* code, int16_t occurrence, HWND window,
                             int16_t numberIsRow) {
  // Group 2 makes callBound check for the handshake warning before it tests the pointer, so the
  // warning can appear even when the result is null.
  return detail::callBound(g_exports.pFTX_TranslateID, 2, number, count, int16_t{0}, code, occurrence, window,
                           numberIsRow);
}

const char* pFTX_TranslateWord(const char* word, int16_t count, int16_t sourceLanguage, int16_t* code, HWND window) {
  return detail::callBound(g_exports.pFTX_TranslateWord, 2, word, count, int16_t{0}, sourceLanguage, code, window);
}

const char* pFTX_TranslateFromTable(const corda::TranslationEntry* entries, int16_t count, const char* defaultText,
                                    int16_t* code, HWND window) {
  return detail::callBound(g_exports.pFTX_TranslateFromTable, 2, entries, count, defaultText, int16_t{0}, code, window);
}

const char* pFTX_TranslateFromTableForUser(const corda::TranslationEntry* entries, int16_t count,
                                           const char* defaultText, int16_t* code, HWND window) {
  return detail::callBound(g_exports.pFTX_TranslateFromTable, 2, entries, count, defaultText, int16_t{10000}, code,
                           window);
}

const char* pFTX_DurationString(int16_t type, int32_t edu, int16_t count, int16_t* code, HWND window) {
  return detail::callBound(g_exports.pFTX_DurationString, 2, type, edu, count, int16_t{0}, code, window);
}

}  // namespace cordalink

void DebugPrintf(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // Declared outside the try: if formatting throws, it stays empty, va_end still runs and an empty
  // text is sent.
  std::string text;
  try {
    text = formatDebugText(format, arguments);
  } catch (...) {
  }
  va_end(arguments);
  cordalink::pFTX_printfOutput(text.c_str());
}

int16_t ResolveShortcuts(HWND window, int16_t releaseListed, int16_t upperCaseFirst,
                         std::initializer_list<HWND> controls) {
  int32_t identifiers[kMaxShortcutControls];
  int16_t count = 0;
  for (HWND control : controls) {
    // Testing the capacity before the store keeps identifiers within bounds. A null drops whatever
    // follows it: {a, null, b} gives count 1.
    if (!control || count == kMaxShortcutControls) break;
    identifiers[count++] = GetDlgCtrlID(control);
  }
  return cordalink::pFTXW_ResolveShortcuts(window, identifiers, count, releaseListed, upperCaseFirst);
}

int HostFontCount() { return hostFontCount(cordalink::pFTX_FinaleVersion()); }

}  // namespace suite
