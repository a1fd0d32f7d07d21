// The Win32 side of the names: the name rules over the current document's
// records, and the library-owned buffers their texts are returned in.  Win32.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/names.h"

namespace corda {

// The name rules over the current document (documentRecords()), in the
// user's language.
InstrumentNames instrumentNames();

// Result buffers.  Each call of an export that returns a text overwrites its
// buffer; callers copy what they keep.
enum class ResultBuffer {
  Text,       // 1000 bytes: text blocks, own names, group names
  StaffName,  // 1000 bytes: names composed for a staff in a list
  ListName,   // 200 bytes: staff-set and system list texts
};
// Copies the text into the buffer, cut to fit and terminated.
const char* deliverText(ResultBuffer buffer, const std::string& text);

// pFTX_GetIUListForSystem: the system's own list, else the list of systems
// without one; -1 when the system's record cannot be read.
int16_t listOfSystem(int16_t system);
// pFTX_CountItems (3): the number of staff systems.
int16_t systemCount();

}  // namespace corda
