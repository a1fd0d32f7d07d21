// A stand-in for cordalib.fxt that the suite binds in place of the real
// library, built in variants (CMakeLists.txt beside this file) for the paths
// the real library cannot show: a library the host did not initialise, a
// first-version library without the second export group, an export missing,
// and a recording library that logs the arguments its wrappers pass.  It is a
// host plug-in without menu items, so the host loads it from its folder and
// the suite finds it by name.  Win32.
//
// Variant settings (compile definitions):
//   FIXTURE_INITIALISED  what pCORDA_InitByFinale answers (0 or 1)
//   FIXTURE_MAJOR        the major version pCORDA_Version reports; group 2
//                        is exported only from 2 on
//   <export>=withheld_<export>  renames that export, so it is missing
//   FIXTURE_ENGLISH      table translation answers the English text
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/corda_export_list.h"
#include "log_export.h"
#include "plugin_entry.h"

#define ENTRY extern "C" __declspec(dllexport)

namespace {

std::vector<std::string> g_log;
int32_t g_year = 2005;

void note(const char* format, ...) __attribute__((format(printf, 1, 2)));
void note(const char* format, ...) {
  char line[300];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  g_log.push_back(line);
}

[[maybe_unused]] const char* shown(const char* text) { return text ? text : "null"; }

}  // namespace

ENTRY int32_t WINAPI FinaleExtensionVersion(int32_t rawVersion) { return rawVersion; }
ENTRY int16_t WINAPI FinaleExtensionInit(HWND, int32_t) { return 1; }
ENTRY int16_t WINAPI FinaleExtensionEnumerate(int32_t, int16_t, hostapi::EnumerationRecord*) { return 0; }
ENTRY int32_t WINAPI FinaleExtensionInvoke(HWND, int16_t, int32_t, int32_t) { return 0; }
ENTRY void WINAPI FinaleExtensionTerminate(int32_t) {}
ENTRY int16_t WINAPI FinaleExtensionGetMenuStatus(int32_t) { return 1; }

// The calls the fixture took since it was last asked, one a line (the form
// the script command `sequence cordalib.fxt FixtureLog` reads).
ENTRY int32_t WINAPI FixtureLog(char* buffer, int32_t size) { return zelto_test::takeLog(g_log, buffer, size); }

// The host year pFTX_FinaleVersion reports.
ENTRY void WINAPI FixtureSetYear(int32_t year) { g_year = year; }

// ---- The exports the suite calls in the fixtures' runs, by hand

ENTRY int16_t WINAPI pCORDA_InitByFinale() {
  note("pCORDA_InitByFinale -> %d", FIXTURE_INITIALISED);
  return FIXTURE_INITIALISED;
}

ENTRY int32_t WINAPI pCORDA_Version(int32_t* minor) {
  if (minor) *minor = 50;
  note("pCORDA_Version -> %d", FIXTURE_MAJOR);
  return FIXTURE_MAJOR;
}

// Accepts what its version satisfies, as the real library does, without the
// real library's message.
ENTRY int16_t WINAPI pCORDA_HandShake(int32_t major, int32_t minor) {
  const int16_t accepted = major < FIXTURE_MAJOR || (major == FIXTURE_MAJOR && minor <= 50);
  note("pCORDA_HandShake %d %d -> %d", major, minor, accepted);
  return accepted;
}

ENTRY int32_t WINAPI pFTX_FinaleVersion() {
  note("pFTX_FinaleVersion -> %d", g_year);
  return g_year;
}

ENTRY int16_t WINAPI pFTX_CountItems(int16_t kind) {
  note("pFTX_CountItems %d", kind);
  return 7;
}

#if FIXTURE_MAJOR >= 2
ENTRY int16_t WINAPI pFTX_printfOutput(const char* text) {
  note("pFTX_printfOutput \"%.40s\" length %u", shown(text), text ? unsigned(std::strlen(text)) : 0u);
  return 1;
}

ENTRY const char* WINAPI pFTX_TranslateID(int16_t number, int16_t count, int16_t language, int16_t* code,
                                          int16_t occurrence, HWND window, int16_t numberIsRow) {
  note("pFTX_TranslateID %d %d language %d code %s %d window %s %d", number, count, language, code ? "set" : "null",
       occurrence, window ? "set" : "null", numberIsRow);
  return "ID";
}

ENTRY const char* WINAPI pFTX_TranslateWord(const char* word, int16_t count, int16_t language, int16_t sourceLanguage,
                                            int16_t* code, HWND window) {
  note("pFTX_TranslateWord \"%s\" %d language %d from %d code %s window %s", shown(word), count, language,
       sourceLanguage, code ? "set" : "null", window ? "set" : "null");
  return "Word";
}

ENTRY const char* WINAPI pFTX_TranslateFromTable(const void* entries, int16_t count, const char* defaultText,
                                                 int16_t language, int16_t* code, HWND window) {
  note("pFTX_TranslateFromTable %s %d \"%s\" language %d code %s window %s", entries ? "table" : "null", count,
       shown(defaultText), language, code ? "set" : "null", window ? "set" : "null");
#ifdef FIXTURE_ENGLISH
  return defaultText;  // what the library answers a user of the base language
#else
  return "Table";
#endif
}

ENTRY const char* WINAPI pFTX_DurationString(int16_t type, int32_t edu, int16_t count, int16_t language, int16_t* code,
                                             HWND window) {
  note("pFTX_DurationString %d %d %d language %d code %s window %s", type, edu, count, language, code ? "set" : "null",
       window ? "set" : "null");
  return "Duration";
}

ENTRY int16_t WINAPI pFTXW_ResolveShortcuts(HWND window, const int32_t* controls, int16_t count, int16_t releaseListed,
                                            int16_t upperCaseFirst) {
  std::string ids;
  for (int i = 0; controls && i < count; ++i) ids += " " + std::to_string(controls[i]);
  note("pFTXW_ResolveShortcuts %s count %d%s flags %d %d", window ? "window" : "null", count, ids.c_str(),
       releaseListed, upperCaseFirst);
  return 0;
}
#endif

#if FIXTURE_MAJOR >= 2
// The tool window base collapses and restores its windows through this.
ENTRY int16_t WINAPI pFTX_ToggleWindowSize(HWND window, int16_t restore, void* state, int16_t force) {
  note("pFTX_ToggleWindowSize %s restore %d state %s force %d", window ? "window" : "null", restore,
       state ? "set" : "null", force);
  return 1;
}

// The suite registers its notification callback at a served invocation and
// unregisters it at termination.
ENTRY int16_t WINAPI pCORDA_SetNotifyHook(void* callback, int16_t add) {
  note("pCORDA_SetNotifyHook %s %d", callback ? "callback" : "null", add);
  return 1;
}
#endif

ENTRY int16_t WINAPI pFTX_LoadURL(const char* address) {
  note("pFTX_LoadURL %s", shown(address));
  return 1;
}

// ---- Every other export of the list: a stand-in that is bound, never called.
// The ones written above are renamed out of the way first.
#define pCORDA_InitByFinale written_pCORDA_InitByFinale
#define pCORDA_Version written_pCORDA_Version
#define pCORDA_HandShake written_pCORDA_HandShake
#define pFTX_FinaleVersion written_pFTX_FinaleVersion
#define pFTX_CountItems written_pFTX_CountItems
#define pFTX_printfOutput written_pFTX_printfOutput
#define pFTX_TranslateID written_pFTX_TranslateID
#define pFTX_TranslateWord written_pFTX_TranslateWord
#define pFTX_TranslateFromTable written_pFTX_TranslateFromTable
#define pFTX_DurationString written_pFTX_DurationString
#define pFTXW_ResolveShortcuts written_pFTXW_ResolveShortcuts
#define pFTX_ToggleWindowSize written_pFTX_ToggleWindowSize
#define pCORDA_SetNotifyHook written_pCORDA_SetNotifyHook
#define pFTX_LoadURL written_pFTX_LoadURL

#define FIXTURE_STUB_0(name)
#define FIXTURE_STUB_1(name) \
  ENTRY int32_t WINAPI name() { return 0; }
#if FIXTURE_MAJOR >= 2
#define FIXTURE_STUB_2 FIXTURE_STUB_1
#else
#define FIXTURE_STUB_2(name)
#endif
#define FIXTURE_STUB(name, group, kind) FIXTURE_STUB_##group(name)
CORDA_EXPORTS(FIXTURE_STUB)
