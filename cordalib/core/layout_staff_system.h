// The staff-system record in either layout, whatever the host stores: the old
// 20-byte layout (SOSS, native up to hosts of 2000) and the new 24-byte layout
// (0x4F025353, hosts from 2001 on), converted into each other where needed.
// Also the instrument list a system uses.  Portable.
//
// New layout, by byte: 0 S0 (top staff position; the old layout keeps it in
// the first entry of the system's instrument list), 2 S2, 4 S4, 6 S6, 8 first
// measure, 10 flags (0x0001, 0x0002, 0x4000 own instrument list), 12 first
// measure of the next system, 14 zero, 16, 18 percentage, 20 S20, 22 staff
// height (96 in the standard case).
// Old layout: 0 = new 20; 2..8 = new 2..8; 10 = new 12; 12-15 a 32-bit value
// = new 16; 16 = new 18; 18 = new 10.
#pragma once

#include <cstdint>

#include "layout_host.h"

namespace corda {

constexpr int16_t kSystemOwnList = 0x4000;

// Old layout from new.
void oldSystemFromNew(const uint8_t* newLayout, uint8_t* oldLayout);
// New layout from old; S0 and the staff height come from elsewhere.
void newSystemFromOld(const uint8_t* oldLayout, int16_t top, int16_t staffHeight, uint8_t* newLayout);

// Whether the parts list is in use: the part-list record (ot23, -2) has -8 at byte 8.
bool extractedPartIsUsed(DocumentHost& host);

// The list a system's staves come from: its own list when ownList, else the
// extracted-parts list (-8) when that is in use, else the score list (0).
// -1 when that list has no entry at position 0.
int16_t instrumentListOfSystem(DocumentHost& host, bool ownList, int16_t system);

// Loads the system record in the layout asked for: layoutVersion below
// kNewSystemLayout means the old layout (size 20), from it on the new one
// (size 24).  A null record only tests that the record can be had.  1 or 0.
int16_t loadStaffSystem(DocumentHost& host, int16_t system, uint8_t* record, int32_t size, uint32_t layoutVersion);
// Saves the system record given in either layout.  1 or 0.
int16_t saveStaffSystem(DocumentHost& host, int16_t system, const uint8_t* record, int32_t size,
                        uint32_t layoutVersion);

}  // namespace corda
