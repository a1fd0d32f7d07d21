// Exports that make the library a library: versions, the handshake, the
// preferences block, notification hooks and the panels.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "cordalib_exports.h"
#include "core/export_guard.h"
#include "core/handshake.h"
#include "core/layout_staff_system.h"
#include "document_queries_win32.h"
#include "fx_host.h"
#include "host_events.h"
#include "library_state.h"
#include "panels.h"
#include "record_layouts.h"
#include "record_tags.h"

namespace corda {
namespace {

// Counts the calls of warnAboutFaulty2001, not the boxes shown: from the third call on it still
// rises, but nothing appears.
uint32_t g_warningCount = 0;
// Goes from 0 to 1 once and is never reset while the library stays loaded.
uint8_t g_hostVerified = 0;

// The first 2001 release damages documents; its system records show it.
void warnAboutFaulty2001() {
  if (++g_warningCount > 2) return;
  MessageBoxA(state().hostWindow,
              "IMPORTANT NOTE!\nYou're using the initial release of Finale 2001 for Windows.\n"
              "This version has a major bug that may corrupt your documents.\n\n"
              "Coda has provided a fix, which is available for download from\ntheir Web site.\n"
              "It is STRONGLY recommended that you install this fix.",
              "Finale Version Warning!!!", MB_OK | MB_ICONERROR);
}

// Host years other than 2001 pass without a look at the document. For 2001 the answer depends on
// system 1 of the document, so it can change from one handshake to the next.
void verifyHost() {
  if (hostYear() != 2001) {
    g_hostVerified = 1;
    return;
  }
  // System 1 in the old layout, read into the room the library has always offered.
  uint8_t room[22] = {};
  // A failed load settles nothing: the flag stays 0 without a warning, and the next accepted
  // handshake tries again.
  if (!documentRecords().load(hostapi::kOldSystemTag, 1, 0, room, sizeof room, kOldSystemVersion)) return;
  using hostapi::OldSystemRecord;
  const auto system = hostapi::recordFrom<OldSystemRecord>(room);
  // One non-zero field among these six is enough for the host to pass.
  const bool allZero = system.get(OldSystemRecord::distance) == 0 && system.get(OldSystemRecord::left) == 0 &&
                       system.get(OldSystemRecord::right) == 0 && system.get(OldSystemRecord::bottom) == 0 &&
                       system.get(OldSystemRecord::firstMeasure) == 0 && system.get(OldSystemRecord::flags) == 0;
  // After a warning the flag also stays 0, so later handshakes repeat the test, and the box can
  // appear a second time.
  if (allZero) warnAboutFaulty2001();
  else g_hostVerified = 1;
}

// Returns a copy, so callers read one snapshot and can't change the library's state through it.
CordaGlobals currentPreferences() { return state().preferences; }

}  // namespace

uint8_t hostVerified() { return g_hostVerified; }

}  // namespace corda

using namespace corda;

CORDA_EXPORT int16_t WINAPI pCORDA_InitByFinale() { return state().initialised; }

CORDA_EXPORT int32_t WINAPI pCORDA_Version(int32_t* minor) {
  if (minor) *minor = kLibraryMinor;
  return kLibraryMajor;
}

CORDA_EXPORT int32_t WINAPI pCORDA_RawFXTVersion() { return static_cast<int32_t>(state().rawHostVersion); }
CORDA_EXPORT int32_t WINAPI pFTX_FinaleVersion() { return hostYear(); }
CORDA_EXPORT HWND WINAPI pFTX_FinaleWindow() { return state().hostWindow; }

// The result tells only whether the versions fit. A host that fails verifyHost still gets 1; that
// outcome is kept apart and read through hostVerified().
CORDA_EXPORT int16_t WINAPI pCORDA_HandShake(int32_t major, int32_t minor) {
  if (!handshakeAcceptable(major, minor)) {
    // Building the message needs memory. If that fails the box is skipped, but the caller still
    // gets 0.
    guarded([] {}, [&] {
      MessageBoxA(state().hostWindow, mismatchMessage(major, minor).c_str(), "Corda Version Mismatch",
                  MB_OK | MB_ICONERROR);
    });
    return 0;
  }
  // Runs after the version check, so a refused caller never triggers the host test, and it stops
  // running once the host has passed.
  if (!g_hostVerified) verifyHost();
  return 1;
}

// The caller must set size before the call, as it selects which fields are written.
CORDA_EXPORT int16_t WINAPI pCORDA_GetGlobals(CordaGlobals* globals) {
  if (!globals) return kNullPointer;
  const CordaGlobals p = currentPreferences();
  // Larger sizes fall through to the smaller ones, so each adds its fields to theirs. Size 12
  // fills the two focus fields and the three basic ones and leaves the transparency fields
  // untouched; a size other than 8, 12 or 16 writes nothing.
  switch (globals->size) {
    case 16:
      globals->Transparent = p.Transparent;
      globals->TransparencyPercent = p.TransparencyPercent;
      [[fallthrough]];
    case 12:
      globals->ReturnFocusToFinale = p.ReturnFocusToFinale;
      globals->NonFocusCollapse = p.NonFocusCollapse;
      [[fallthrough]];
    case 8:
      globals->Allow2ndMonitor = p.Allow2ndMonitor;
      globals->ULWhenNeeded = p.ULWhenNeeded;
      globals->UserLanguage = p.UserLanguage;
      return kOk;
    default:
      return kBadSize;
  }
}

CORDA_EXPORT int16_t WINAPI pFTX_Allow2ndMonitor() { return currentPreferences().Allow2ndMonitor; }
CORDA_EXPORT int16_t WINAPI pFTX_ULWhenNeeded() { return currentPreferences().ULWhenNeeded; }
// Goes through userLanguage(), whereas pCORDA_GetGlobals copies the stored UserLanguage field.
CORDA_EXPORT int16_t WINAPI pFTX_UserLanguage() { return static_cast<int16_t>(userLanguage()); }
CORDA_EXPORT int16_t WINAPI pFTX_ReturnFocusToFinale() { return currentPreferences().ReturnFocusToFinale; }
CORDA_EXPORT int16_t WINAPI pFTX_NonFocusCollapse() { return currentPreferences().NonFocusCollapse; }

// Any non-zero add means adding, and 0 is also the result when memory runs out.
CORDA_EXPORT int16_t WINAPI pCORDA_SetNotifyHook(EventCallback callback, int16_t add) {
  return guarded(int16_t{0}, [&] { return changeNotifyHook(callback, add != 0); });
}

CORDA_EXPORT int16_t WINAPI pCORDA_DialogBox() { return runPanel(); }

// The active document's view: 1 page view, 0 scroll view.
CORDA_EXPORT int16_t WINAPI pFTX_IsPageView() { return isPageView(); }
