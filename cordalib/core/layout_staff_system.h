// The staff-system record in either layout, whatever the host stores: the old
// 20-byte layout (SOSS, native up to hosts of 2000) and the new 24-byte layout
// (0x4F025353, hosts from 2001 on), converted into each other where needed.
// Also the instrument list a system uses.  Portable.
//
// Fields of both layouts: hostapi/record_layouts.h (NewSystemRecord,
// OldSystemRecord).  The old layout keeps S0 in the first entry of the
// system's instrument list and has no staff height.
#pragma once

#include <cstdint>

#include "record_access.h"
#include "record_layouts.h"

namespace corda {

using hostapi::NewSystemRecord;
using hostapi::OldSystemRecord;
using hostapi::RecordAccess;

// Layout versions of the staff-system record, and the compatibility versions
// the old and new records are read with.
constexpr uint32_t kNewSystemLayout = 0x06000200;
constexpr uint32_t kOldSystemVersion = 0x05000005;

// Old layout from new.
OldSystemRecord oldSystemFromNew(const NewSystemRecord& system);
// New layout from old; S0 and the staff height come from elsewhere.
NewSystemRecord newSystemFromOld(const OldSystemRecord& system, int16_t top, int16_t staffHeight);

// Whether the parts list is in use (the part-list option record, ot23 -2).
bool extractedPartIsUsed(RecordAccess& records);

// The list a system's staves come from: its own list when ownList, else the
// extracted-parts list (-8) when that is in use, else the score list (0).
// -1 when that list has no entry at position 0.
int16_t instrumentListOfSystem(RecordAccess& records, bool ownList, int16_t system);

// Loads the system record in the layout asked for: layoutVersion below
// kNewSystemLayout means the old layout (size 20), from it on the new one
// (size 24).  A null record only tests that the record can be had.  1 or 0.
int16_t loadStaffSystem(RecordAccess& records, int16_t system, uint8_t* record, int32_t size, uint32_t layoutVersion);
// Saves the system record given in either layout.  1 or 0.
int16_t saveStaffSystem(RecordAccess& records, int16_t system, const uint8_t* record, int32_t size,
                        uint32_t layoutVersion);

}  // namespace corda
