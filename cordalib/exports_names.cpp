// Instrument lists and the names the tools show for staves, groups, staff
// sets and systems.  Everything is read again from the current document on
// each call.  Texts come back in the library's buffers (names_win32.h): the
// next call that returns a text of the same kind overwrites them.
#include <windows.h>

#include <cstdint>
#include <string>

#include "cordalib_exports.h"
#include "core/export_guard.h"
#include "library_state.h"
#include "names_win32.h"

namespace corda {
namespace {

// Used as the failure handler of the guarded text exports, so a failed call answers with an empty
// text through the same buffer path as a successful one.
const char* emptyText() { return deliverText(ResultBuffer::Text, {}); }

// Shared last step of the staff set and system names. The list decides which instruments are
// meant, while number is the set or system number that goes along with it into the lookup.
const char* listText(int16_t list, int number, int flags, int width, int16_t* code) {
  int16_t local = 0;
  // Callers may pass a null code, so the result is bound to a local in that case and the code
  // below can write it unconditionally.
  int16_t& out = code ? *code : local;
  const InstrumentNames::ListText text = instrumentNames().listText(list, number, flags, width);
  out = text.code;
  return deliverText(ResultBuffer::ListName, text.text);
}

// Counterpart of listText for refused or failed calls: the empty text goes into the same ListName
// buffer, so it also replaces the last list name delivered.
const char* listFailure(int16_t* code, int16_t failure) {
  if (code) *code = failure;
  return deliverText(ResultBuffer::ListName, {});
}

}  // namespace
}  // namespace corda

using namespace corda;

CORDA_EXPORT int16_t WINAPI pFTX_GetInstrumentList(int16_t kind, int16_t n) {
  return guarded(kNoList, [&] { return instrumentNames().instrumentList(kind, n); });
}

CORDA_EXPORT int16_t WINAPI pFTX_CountInstruments(int16_t list, int16_t includeHidden) {
  // Failure is -1, which keeps 0 free as a real count for a list without instruments.
  return guarded(int16_t{-1}, [&] { return instrumentNames().countInstruments(list, includeHidden != 0); });
}

CORDA_EXPORT int16_t WINAPI pFTX_NextInstrument(int16_t staff, int16_t list) {
  return guarded(int16_t{-1}, [&] { return instrumentNames().nextInstrument(staff, list); });
}

CORDA_EXPORT int16_t WINAPI pFTX_PrevInstrument(int16_t staff, int16_t list) {
  return guarded(int16_t{-1}, [&] { return instrumentNames().previousInstrument(staff, list); });
}

CORDA_EXPORT int16_t WINAPI pFTX_IsWithinInstRange(int16_t staff, int16_t first, int16_t last, int16_t list) {
  return guarded(int16_t{0},
                 [&] { return static_cast<int16_t>(instrumentNames().isWithinRange(staff, first, last, list)); });
}

CORDA_EXPORT int16_t WINAPI pFTX_GetIUListForSystem(int16_t system) {
  return guarded(kNoList, [&] { return listOfSystem(system); });
}

CORDA_EXPORT const char* WINAPI pFTX_GetInstName(int16_t staff) {
  return guarded(emptyText, [&] { return deliverText(ResultBuffer::Text, instrumentNames().instName(staff)); });
}

CORDA_EXPORT const char* WINAPI pFTX_GetInstNameInIUList(int16_t staff, int16_t useGroups, int16_t list,
                                                         int16_t markHidden) {
  return guarded(emptyText, [&] {
    const auto name = instrumentNames().instNameInList(staff, useGroups != 0, list, markHidden != 0);
    // A composed name has a buffer of its own, so it survives later calls that only deliver into
    // the Text buffer; a name that was not composed does not.
    return deliverText(name.composed ? ResultBuffer::StaffName : ResultBuffer::Text, name.text);
  });
}

CORDA_EXPORT const char* WINAPI pFTX_GetGroupName(int16_t group, int16_t list, const void* record, int16_t* source) {
  int16_t local = 0;
  int16_t& out = source ? *source : local;
  // Cleared before the lookup, so the caller reads 0 and not a stale value when the guarded part
  // fails before setting it.
  out = 0;
  return guarded(emptyText, [&] {
    const auto name = instrumentNames().groupName(group, list, static_cast<const uint8_t*>(record));
    out = name.source;
    return deliverText(ResultBuffer::Text, name.text);
  });
}

// Staff set 0 is the score list, 1..8 the staff sets.
CORDA_EXPORT const char* WINAPI pFTX_GetStaffsetName(int16_t set, int16_t flags, int16_t width, int16_t* code) {
  // The handler is a lambda here, not emptyText, because a failure must also set the caller's
  // code.
  return guarded([&] { return listFailure(code, kOutOfMemory); }, [&] {
    // The range is checked before staffSetList sees the number: 8 is accepted, while 9 and -1 give
    // kOutOfRange with an empty text.
    if (set < 0 || set > 8) return listFailure(code, kOutOfRange);
    return listText(set == 0 ? kScoreList : staffSetList(set), set, flags, width, code);
  });
}

CORDA_EXPORT const char* WINAPI pFTX_GetSystemName(int16_t system, int16_t flags, int16_t width, int16_t* code) {
  return guarded([&] { return listFailure(code, kOutOfMemory); }, [&] {
    // Systems count from 1, so with 12 systems 1 and 12 pass while 0 and 13 are refused.
    if (system < 1 || system > systemCount()) return listFailure(code, kOutOfRange);
    const int16_t list = listOfSystem(system);
    // A system number can be in range and still yield no list; kRecordError lets the caller tell
    // this from a bad number.
    if (list == kNoList) return listFailure(code, kRecordError);
    return listText(list, system, flags, width, code);
  });
}
